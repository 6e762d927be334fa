// The desktop program in a GNOME Shell session on Wayland, the default desktop of Debian 12
// and Ubuntu, with Qt's Wayland plugin installed: Writer a native Wayland client, the program
// left to choose its platform, real keys and clicks through the shell, the stacking order and
// the focus read from the shell.
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "desktop/DesktopHarness.h"
#include "gnome/GnomeHarness.h"
#include "support/Shell.h"
#include "support/WindowNames.h"

namespace zeloran::testing {
namespace {

using namespace std::chrono_literals;
using Window = GnomeHarness::Window;

bool inCi() {
  const char* ci = std::getenv("CI");
  return ci && std::string(ci) == "true";
}

std::string describe(const std::vector<Window>& windows) {
  std::string text;
  for (const Window& w : windows)
    text += w.wmClass + " \"" + w.title + "\" " + std::to_string(w.x) + "," + std::to_string(w.y) + " " +
            std::to_string(w.width) + "x" + std::to_string(w.height) + (w.focused ? " focused" : "") +
            (w.above ? " above" : "") + (w.x11 ? " X11" : " Wayland") + "\n";
  return text;
}

class Gnome : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { harness_ = new GnomeHarness(); }
  static void TearDownTestSuite() {
    delete harness_;
    harness_ = nullptr;
  }
  void SetUp() override {
    if (harness_->problem().empty()) return;
    if (inCi()) FAIL() << harness_->problem();
    GTEST_SKIP() << harness_->problem();
  }

  // Writer with a document and the program's toolbar over it.
  static bool running() {
    if (!harness_->officeRunning() && !harness_->startOffice()) return false;
    if (!harness_->programRunning() && !harness_->startProgram()) return false;
    return true;
  }

  // Where a window stands in the stacking order, bottom first; -1 when it is not there.
  static int place(const std::vector<Window>& windows, const std::string& wmClass, const std::string& title = {}) {
    for (size_t i = 0; i < windows.size(); ++i)
      if (windows[i].wmClass == wmClass && (title.empty() || windows[i].title == shownTitle(title)))
        return static_cast<int>(i);
    return -1;
  }

  // The window is seen whole, above Writer.
  static void expectSeenOverWriter(const std::string& title) {
    const std::vector<Window> windows = harness_->session().windows();
    const int mine = place(windows, "zeloran", title), writer = place(windows, "libreoffice-writer");
    ASSERT_GE(mine, 0) << title << " is not on screen:\n" << describe(windows);
    EXPECT_GT(mine, writer) << title << " is below Writer:\n" << describe(windows);
    EXPECT_TRUE(harness_->session().workArea().holds(windows[mine])) << title << " is not seen whole:\n"
                                                                     << describe(windows);
  }

  static std::string waitForNote(const std::string& note) {
    return harness_->waitForDocument([&](const std::string& json) { return footnoteText(json, 0) == note; });
  }

  static GnomeHarness* harness_;
};

GnomeHarness* Gnome::harness_ = nullptr;

// With no document in Writer (here, no office at all) the start window opens in the middle of
// the screen, over everything.
TEST_F(Gnome, theStartWindowOpensInTheMiddleOfTheScreen) {
  harness_->endProgram();
  harness_->endOffice();
  ASSERT_TRUE(harness_->startProgram("RecentFiles")) << harness_->problem();
  const std::vector<Window> windows = harness_->session().windows();
  const int start = place(windows, "zeloran", "RecentFiles");
  ASSERT_GE(start, 0) << describe(windows);
  const Window& w = windows[start];
  EXPECT_TRUE(w.x11) << "the program did not go through Xwayland";
  EXPECT_TRUE(harness_->session().workArea().holds(w)) << describe(windows);
  EXPECT_NEAR(w.x + w.width / 2, GnomeSession::kWidth / 2, 40) << describe(windows);
  EXPECT_NEAR(w.y + w.height / 2, GnomeSession::kHeight / 2, 60) << describe(windows);
  EXPECT_EQ(start, place(windows, "zeloran")) << "another window is over it:\n" << describe(windows);
  harness_->screenshot("start-window");
  harness_->endProgram();
}

// Started while the writer works in Writer, the toolbar shows over Writer, through Xwayland
// (Qt would take Wayland, where nothing keeps a window above), and Writer keeps the keyboard.
TEST_F(Gnome, theToolbarShowsOverWriterWithoutTakingTheKeyboard) {
  harness_->endProgram();
  ASSERT_TRUE(harness_->officeRunning() || harness_->startOffice()) << harness_->problem();
  ASSERT_TRUE(harness_->activateWriter());
  ASSERT_TRUE(harness_->startProgram()) << harness_->problem();
  std::this_thread::sleep_for(1s);
  const auto focused = harness_->session().focused();
  ASSERT_TRUE(focused.has_value());
  EXPECT_EQ(focused->wmClass, "libreoffice-writer") << "the toolbar took the keyboard:\n"
                                                    << describe(harness_->session().windows());
  const auto bar = harness_->waitForWindow("TopBar");
  ASSERT_TRUE(bar.has_value());
  EXPECT_TRUE(bar->x11) << "the toolbar is a Wayland window: nothing keeps it above Writer";
  EXPECT_TRUE(bar->above);
  expectSeenOverWriter("TopBar");
  harness_->screenshot("toolbar-at-start");
}

// Writer activated and clicked, again and again: the toolbar stays above it.
TEST_F(Gnome, theToolbarStaysAboveWriterAfterWriterIsActivatedAndClicked) {
  ASSERT_TRUE(running()) << harness_->problem();
  const auto writer = harness_->writerWindow();
  const auto bar = harness_->waitForWindow("TopBar");
  ASSERT_TRUE(writer && bar);
  // A point of the document page that the toolbar does not cover.
  const int x = writer->x + writer->width / 2, y = writer->y + writer->height * 3 / 4;
  ASSERT_FALSE(x >= bar->x && x < bar->x + bar->width && y >= bar->y && y < bar->y + bar->height);
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(harness_->activateWriter());
    harness_->session().click(x, y + round * 10);
    std::this_thread::sleep_for(400ms);
    const auto focused = harness_->session().focused();
    EXPECT_TRUE(focused && focused->wmClass == "libreoffice-writer") << "the click did not reach Writer";
    expectSeenOverWriter("TopBar");
  }
  harness_->screenshot("toolbar-over-writer-after-click");
}

// A command selected in Writer and copied with a real Ctrl+C becomes the verse and its note;
// one Ctrl+Z in Writer brings the command back.
TEST_F(Gnome, aCommandCopiedInWriterIsWrittenWithItsNoteInOneUndoStep) {
  ASSERT_TRUE(running()) << harness_->problem();
  harness_->typeSelectAndCopy(u"البقرة:255");
  std::string doc = waitForNote("(1) [سورة البقرة:255]");
  EXPECT_EQ(footnoteText(doc, 0), "(1) [سورة البقرة:255]") << harness_->programLog();
  EXPECT_TRUE(holdsVerse(bodyText(doc), u"البقرة", 255)) << bodyText(doc);
  EXPECT_EQ(bodyText(doc).find("البقرة:255"), std::string::npos) << "the command stays";
  expectSeenOverWriter("TopBar");
  harness_->screenshot("verse-written");

  ASSERT_TRUE(harness_->activateWriter());
  harness_->session().key("ctrl+z");
  doc = harness_->waitForDocument([](const std::string& json) { return footnoteCount(json) == 0; });
  EXPECT_EQ(footnoteCount(doc), 0u) << "one undo left the note";
  EXPECT_EQ(bodyText(doc), "البقرة:255\n") << "one undo did not bring the command back";
}

// A command copied in another program (a GTK window, then wl-copy) while Writer holds another
// selection, then Writer activated again, several times: the document stays as it was. Each
// copy reached Writer all the same (pasted there at the end of its round), and a copy made in
// Writer afterwards is written.
TEST_F(Gnome, aCommandCopiedInAnotherProgramChangesNothingInWriter) {
  ASSERT_TRUE(running()) << harness_->problem();
  pid_t other = harness_->startTextWindow(u"البقرة:255");
  ASSERT_TRUE(harness_->session().window(GnomeHarness::kTextWindowClass)) << "the GTK window did not show";
  const Text mine = u"نص الكاتب";
  auto unchanged = [&](const std::string& how) {
    std::this_thread::sleep_for(1500ms);  // three ticks of the program's loop
    const std::string doc = harness_->writer().toJson();
    EXPECT_TRUE(bodyText(doc) == toUtf8(mine) + "\n" && footnoteCount(doc) == 0)
        << how << ": the document became " << footnoteCount(doc) << " notes and " << bodyText(doc).size()
        << " bytes: " << bodyText(doc).substr(0, 120);
  };
  auto pastedInWriter = [&](const std::string& copied) {
    harness_->session().key("ctrl+v");
    const std::string doc = harness_->waitForDocument(
        [&](const std::string& json) { return bodyText(json).find(copied) != std::string::npos; }, 5s);
    EXPECT_NE(bodyText(doc).find(copied), std::string::npos) << "the other program's copy never reached Writer";
  };
  for (int round = 0; round < 3; ++round) {
    harness_->select(mine);
    ASSERT_TRUE(harness_->session().activate(GnomeHarness::kTextWindowClass));
    std::this_thread::sleep_for(300ms);
    harness_->session().key("ctrl+c");
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(harness_->activateWriter());
    unchanged("copied in the GTK window, round " + std::to_string(round + 1));
    if (round == 0) pastedInWriter("البقرة:255");

    harness_->select(mine);
    ASSERT_TRUE(harness_->session().activate(GnomeHarness::kTextWindowClass));
    pid_t copier = harness_->copyInAnotherProgram(u"الفاتحة:2");
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(harness_->activateWriter());
    unchanged("copied by wl-copy, round " + std::to_string(round + 1));
    if (round == 0) pastedInWriter("الفاتحة:2");
    harness_->end(copier);
  }
  harness_->end(other);
  harness_->typeSelectAndCopy(u"الفاتحة:3");
  EXPECT_EQ(footnoteText(waitForNote("(1) [سورة الفاتحة:3]"), 0), "(1) [سورة الفاتحة:3]") << "tracking stopped";
}

// An unknown sura: the program's message opens over Writer, seen whole, and its OK closes it.
TEST_F(Gnome, aMessageOpensWhereTheWriterSeesIt) {
  ASSERT_TRUE(running()) << harness_->problem();
  const size_t before = harness_->programWindows().size();
  harness_->typeSelectAndCopy(u"الفلانية:3");
  std::optional<Window> message;
  waitFor(
      [&] {
        for (const Window& w : harness_->programWindows())
          if (w.title != shownTitle("TopBar")) message = w;
        return message.has_value();
      },
      10s, 100ms);
  ASSERT_TRUE(message) << "no message for an unknown sura:\n" << describe(harness_->session().windows());
  expectSeenOverWriter(message->title);
  harness_->screenshot("message");
  // Its one button, centred 27 pixels above its foot.
  harness_->session().click(message->x + message->width / 2, message->y + message->height - 27);
  EXPECT_TRUE(waitFor([&] { return harness_->programWindows().size() == before; }, 5s))
      << "the message stayed:\n" << describe(harness_->session().windows());
  EXPECT_TRUE(harness_->programRunning());
}

// A phrase found in several verses: the results window opens over Writer, seen whole.
TEST_F(Gnome, theResultsWindowOpensWhereTheWriterSeesIt) {
  ASSERT_TRUE(running()) << harness_->problem();
  harness_->typeSelectAndCopy(u"الرحمن الرحيم");
  ASSERT_TRUE(harness_->waitForWindow("Result")) << "no results window:\n" << describe(harness_->session().windows());
  expectSeenOverWriter("Result");
  expectSeenOverWriter("TopBar");
  harness_->screenshot("results");
}

// Dragged by its title strip, the toolbar follows the pointer (a Wayland window could not be
// moved by the program), and the program started again opens it where it was left.
TEST_F(Gnome, theToolbarIsDraggedAndOpensWhereItWasLeft) {
  ASSERT_TRUE(running()) << harness_->problem();
  const auto bar = harness_->waitForWindow("TopBar");
  ASSERT_TRUE(bar);
  const int dx = -250, dy = 300;
  harness_->session().drag(bar->x + bar->width * 3 / 10, bar->y + 12, dx, dy);
  auto near = [](const Window& w, int x, int y) { return std::abs(w.x - x) <= 3 && std::abs(w.y - y) <= 3; };
  std::optional<Window> moved;
  EXPECT_TRUE(waitFor([&] { return (moved = harness_->waitForWindow("TopBar")) && near(*moved, bar->x + dx, bar->y + dy); },
                      3s, 100ms))
      << "the toolbar did not follow the pointer:\n" << describe(harness_->programWindows());
  harness_->endProgram();
  ASSERT_TRUE(harness_->startProgram()) << harness_->problem();
  const auto again = harness_->waitForWindow("TopBar");
  ASSERT_TRUE(again && moved);
  EXPECT_TRUE(near(*again, moved->x, moved->y)) << "the toolbar did not open where it was left:\n"
                                                << describe(harness_->programWindows());
  expectSeenOverWriter("TopBar");
  harness_->screenshot("toolbar-dragged");
}

}  // namespace
}  // namespace zeloran::testing
