// A writer's real day around the program: copies made in other programs, a second start, the
// program and Writer started in either order, the program ended from outside, an office whose
// main thread is held. Each test has a private screen, a visible Writer and the program.
#include <gtest/gtest.h>

#include <signal.h>

#include <com/sun/star/awt/AsyncCallback.hpp>
#include <com/sun/star/awt/XCallback.hpp>
#include <cppuhelper/implbase1.hxx>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "desktop/DesktopHarness.h"
#include "support/Shell.h"
#include "support/WindowNames.h"
#include "word/writer/OfficeConnection.h"
#include "word/writer/OfficeProcess.h"

namespace zeloran::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

bool inCi() {
  const char* ci = std::getenv("CI");
  return ci && std::string(ci) == "true";
}

#define REQUIRE_HARNESS(harness)                          \
  if (!(harness).problem().empty()) {                     \
    if (inCi()) FAIL() << (harness).problem();            \
    GTEST_SKIP() << (harness).problem();                  \
  }

const std::string kNote1 = "(1) [سورة الكوثر:1]";

std::string noteIs(DesktopHarness& harness, const std::string& note) {
  return harness.waitForDocument([&](const std::string& json) { return footnoteText(json, 0) == note; });
}

// The writer's own text, with part of it selected, as Writer shows it in front.
void writersSentence(DesktopHarness& harness, int selectedFromEnd) {
  WriterSession& w = harness.writer();
  w.wholeStory();
  w.typeText(u"هذه جملة الكاتب");
  if (selectedFromEnd) w.moveLeft(MoveUnit::Character, selectedFromEnd, true);
  harness.activate("libreoffice-writer");
}

class WithProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_HARNESS(harness);
    ASSERT_TRUE(harness.startOffice()) << harness.problem();
    ASSERT_TRUE(harness.startProgram()) << harness.problem();
  }
  DesktopHarness harness;
};

// Another program's copy, with Writer in front: whatever the writer has selected stays, and
// nothing goes in at the cursor; the copy is not taken up later either.
TEST_F(WithProgram, aCopyMadeInAnotherProgramChangesNothing) {
  writersSentence(harness, 6);
  const Text selected = harness.writer().selectionText();
  harness.copyInAnotherProgram(u"الإخلاص:1");
  std::this_thread::sleep_for(1500ms);
  std::string doc = harness.writer().toJson();
  EXPECT_EQ(bodyText(doc), "هذه جملة الكاتب\n");
  EXPECT_EQ(footnoteCount(doc), 0u);
  EXPECT_EQ(harness.writer().selectionText(), selected) << "the writer's selection was lost";

  // Nothing selected: nothing inserted at the cursor.
  writersSentence(harness, 0);
  harness.copyInAnotherProgram(u"الكوثر:1");
  std::this_thread::sleep_for(1500ms);
  doc = harness.writer().toJson();
  EXPECT_EQ(bodyText(doc), "هذه جملة الكاتب\n");
  EXPECT_EQ(footnoteCount(doc), 0u);

  // A command copied in Writer is written once; the same text announced again from another
  // program (a clipboard manager taking it over) writes nothing more.
  harness.typeSelectAndCopy(u"الكوثر:1");
  doc = noteIs(harness, kNote1);
  ASSERT_EQ(footnoteText(doc, 0), kNote1);
  const std::string written = bodyText(doc);
  harness.copyInAnotherProgram(u"الكوثر:1");
  harness.activate("libreoffice-writer");
  std::this_thread::sleep_for(1500ms);
  doc = harness.writer().toJson();
  EXPECT_EQ(footnoteCount(doc), 1u);
  EXPECT_EQ(bodyText(doc), written);
  EXPECT_TRUE(harness.officeAnswers());
}

// Started again (the menu clicked twice, or the session's start and the menu): the second
// start ends at once and the first program alone writes each verse.
TEST_F(WithProgram, aSecondStartLeavesOneProgramAndOneVersePerCopy) {
  EXPECT_EQ(harness.startProgramAgain(), 0) << "the second start did not end with status 0";
  EXPECT_TRUE(harness.programRunning());
  const std::string toolbars = harness.run("xdotool search --onlyvisible --name '^" + shownTitle("TopBar") + "$' | wc -l");
  EXPECT_EQ(toolbars, "1");
  harness.typeSelectAndCopy(u"الكوثر:1");
  std::string doc = noteIs(harness, kNote1);
  std::this_thread::sleep_for(1000ms);  // a second program would write its verse by now
  doc = harness.writer().toJson();
  EXPECT_EQ(footnoteCount(doc), 1u);
  const std::string body = bodyText(doc);
  EXPECT_EQ(std::count(body.begin(), body.end(), '\n'), 1) << body;
}

// Ended from outside (a logout, kill, a task manager): it lets go of the office, which then
// survives a copy made in another program.
TEST_F(WithProgram, anEndedProgramLeavesTheOfficeSafe) {
  const auto asked = Clock::now();
  ASSERT_TRUE(harness.signalProgram(SIGTERM, 5s)) << "the program did not end on SIGTERM";
  EXPECT_LT(Clock::now() - asked, 2500ms);
  harness.copyInAnotherProgram(u"الإخلاص:1");
  std::this_thread::sleep_for(1500ms);
  EXPECT_TRUE(office::processAlive(harness.officePid())) << "the office ended after the copy";
  EXPECT_TRUE(harness.officeAnswers(3s)) << "the office stopped answering after the copy";
}

// The office's main thread is held (as by a long save or a deadlock) while its process runs
// and its bridge answers: the program sees it, keeps its toolbar free, says so, and still
// ends within two seconds.
class MainThreadHold : public cppu::WeakImplHelper1<com::sun::star::awt::XCallback> {
 public:
  struct State {
    std::mutex lock;
    std::condition_variable changed;
    bool held = false, released = false;
  };
  explicit MainThreadHold(std::shared_ptr<State> state) : state_(std::move(state)) {}
  void SAL_CALL notify(const com::sun::star::uno::Any&) override {
    std::unique_lock<std::mutex> hold(state_->lock);
    state_->held = true;
    state_->changed.notify_all();
    state_->changed.wait_for(hold, 60s, [&] { return state_->released; });
  }

 private:
  std::shared_ptr<State> state_;
};

TEST_F(WithProgram, anOfficeWhoseMainThreadIsHeldIsSeenAndNeverHoldsTheProgram) {
  DesktopHarness::Rect bar = harness.waitForWindow("TopBar");
  ASSERT_FALSE(bar.empty());
  const size_t windowsBefore = harness.visibleProgramWindows();
  office::OfficeConnection connection(office::ConnectionOptions{harness.pipe(), false, false});
  auto state = std::make_shared<MainThreadHold::State>();
  namespace awt = com::sun::star::awt;
  awt::AsyncCallback::create(connection.context())
      ->addCallback(com::sun::star::uno::Reference<awt::XCallback>(new MainThreadHold(state)),
                    com::sun::star::uno::Any());
  auto release = [&] {
    std::lock_guard<std::mutex> hold(state->lock);
    state->released = true;
    state->changed.notify_all();
  };
  {
    std::unique_lock<std::mutex> hold(state->lock);
    ASSERT_TRUE(state->changed.wait_for(hold, 10s, [&] { return state->held; })) << "the office never ran the hold";
  }
  EXPECT_TRUE(office::processAlive(harness.officePid()));
  // The toolbar answers a click within a second all the same.
  std::this_thread::sleep_for(1500ms);
  const auto clicked = Clock::now();
  harness.run("xdotool mousemove " + std::to_string(bar.x + bar.width / 2) + " " + std::to_string(bar.y + 10) +
              " click 3");
  const bool menuShown = harness.waitForProgramWindows(windowsBefore + 1);
  const auto answeredIn = Clock::now() - clicked;
  harness.run("xdotool key Escape");
  EXPECT_TRUE(menuShown) << "the toolbar did not answer while the office's main thread was held";
  EXPECT_LT(answeredIn, 1500ms);
  // Held for longer than the program waits: the connection message.
  std::this_thread::sleep_for(11s);
  harness.screenshot("office-main-thread-held");
  EXPECT_GT(harness.visibleProgramWindows(), windowsBefore) << "no connection message";
  const auto asked = Clock::now();
  const bool ended = harness.signalProgram(SIGTERM, 5s);
  const auto endedIn = Clock::now() - asked;
  release();
  EXPECT_TRUE(ended) << "the program did not end while the office was held";
  EXPECT_LT(endedIn, 2500ms);
  EXPECT_TRUE(harness.officeAnswers(5s)) << "the office did not go on once released";
}

// Started the moment Writer's window appears, or before Writer: the program takes up the
// writer's document as soon as it answers, with no click, and a copy is written. The time
// from the document answering to the toolbar is printed for each start, and for starts after
// Writer as a yardstick.
double secondsFrom(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

struct StartFigures {
  const char* order;
  std::vector<double> seconds;
  ~StartFigures() {
    std::sort(seconds.begin(), seconds.end());
    std::printf("start order '%s' (%s): document answering -> toolbar, seconds:", order,
                DesktopHarness::vclPlugin().c_str());
    for (double s : seconds) std::printf(" %.2f", s);
    std::printf("\n");
  }
};

// When a client first reaches the document in the office just launched.
Clock::time_point documentAnswers(DesktopHarness& harness) {
  WriterSession probe(WriterOptions{harness.pipe(), false, false});
  waitFor(
      [&] {
        try {
          probe.requireActiveDocument();
          return true;
        } catch (const WordError&) {
          return false;
        }
      },
      60s, 20ms);
  return Clock::now();
}

TEST(StartOrder, startedWithWriterOrBeforeItTheProgramTakesUpTheDocument) {
  const int starts = std::getenv("ZELORAN_START_ORDER_RUNS") ? std::atoi(std::getenv("ZELORAN_START_ORDER_RUNS")) : 5;
  StartFigures withWriter{"with Writer", {}}, beforeWriter{"before Writer", {}}, afterWriter{"after Writer", {}};
  for (int i = 0; i < starts; ++i) {
    {
      DesktopHarness harness;
      REQUIRE_HARNESS(harness);
      ASSERT_TRUE(harness.startOffice()) << harness.problem();
      const Clock::time_point answered = Clock::now();
      harness.launchProgram();
      ASSERT_FALSE(harness.waitForWindow("TopBar", 30s).empty()) << "start " << i << " after Writer: no toolbar";
      afterWriter.seconds.push_back(secondsFrom(answered, Clock::now()));
    }
    {
      DesktopHarness harness;
      REQUIRE_HARNESS(harness);
      harness.launchOffice();
      ASSERT_FALSE(harness.run("for i in $(seq 300); do xdotool search --onlyvisible --class libreoffice-writer "
                               "&& break; sleep 0.1; done")
                       .empty())
          << "Writer's window never appeared";
      harness.launchProgram();
      const Clock::time_point answered = documentAnswers(harness);
      ASSERT_FALSE(harness.waitForWindow("TopBar", 30s).empty()) << "start " << i << " with Writer: no toolbar";
      withWriter.seconds.push_back(std::max(0.0, secondsFrom(answered, Clock::now())));
      ASSERT_TRUE(harness.startOffice()) << harness.problem();
      harness.typeSelectAndCopy(u"الكوثر:1");
      EXPECT_EQ(footnoteText(noteIs(harness, kNote1), 0), kNote1) << "start " << i << " with Writer";
    }
    {
      DesktopHarness harness;
      REQUIRE_HARNESS(harness);
      ASSERT_TRUE(harness.startProgram("RecentFiles")) << harness.problem();
      harness.launchOffice();
      const Clock::time_point answered = documentAnswers(harness);
      ASSERT_FALSE(harness.waitForWindow("TopBar", 30s).empty()) << "start " << i << " before Writer: no toolbar";
      beforeWriter.seconds.push_back(std::max(0.0, secondsFrom(answered, Clock::now())));
      EXPECT_TRUE(harness.waitForWindow("RecentFiles", 500ms).empty()) << "the start window stayed";
      ASSERT_TRUE(harness.startOffice()) << harness.problem();
      harness.typeSelectAndCopy(u"الكوثر:1");
      EXPECT_EQ(footnoteText(noteIs(harness, kNote1), 0), kNote1) << "start " << i << " before Writer";
    }
  }
}

}  // namespace
}  // namespace zeloran::testing
