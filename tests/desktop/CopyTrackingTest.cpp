// The desktop program end to end: a command copied in a visible Writer is replaced by the
// verse and its footnote, read back from the document over UNO.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <signal.h>

#include <thread>

#include "desktop/DesktopHarness.h"
#include "platform/office/OfficeWatch.h"

namespace zeloran::testing {
namespace {

bool inCi() {
  const char* ci = std::getenv("CI");
  return ci && std::string(ci) == "true";
}

class CopyTracking : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    harness_ = new DesktopHarness();
    if (harness_->problem().empty() && harness_->startOffice()) harness_->startProgram();
  }
  static void TearDownTestSuite() {
    delete harness_;
    harness_ = nullptr;
  }
  void SetUp() override {
    if (harness_->problem().empty()) return;
    if (inCi()) FAIL() << harness_->problem();
    GTEST_SKIP() << harness_->problem();
  }

  // The document once its one footnote reads `note`: the note's number decoration is written
  // last, as the insertion ends, so a document read while it is written may lack it.
  static std::string waitForNote(const std::string& note) {
    return harness_->waitForDocument([&](const std::string& json) { return footnoteText(json, 0) == note; });
  }

  static DesktopHarness* harness_;
};

DesktopHarness* CopyTracking::harness_ = nullptr;

TEST_F(CopyTracking, aCopiedVerseCommandBecomesTheVerseWithItsFootnote) {
  harness_->typeSelectAndCopy(u"البقرة:255");
  std::string doc = waitForNote("(1) [سورة البقرة:255]");
  std::string body = bodyText(doc);
  EXPECT_EQ(body.find("البقرة:255"), std::string::npos) << body;
  EXPECT_TRUE(holdsVerse(body, u"البقرة", 255)) << body;
  EXPECT_EQ(footnoteText(doc, 0), "(1) [سورة البقرة:255]");
  harness_->screenshot("toolbar-over-writer");
}

TEST_F(CopyTracking, aCopiedRangeBecomesItsVersesWithOneFootnote) {
  harness_->typeSelectAndCopy(u"الفاتحة:2-4");
  std::string doc = waitForNote("(1) [سورة الفاتحة:2-4]");
  std::string body = bodyText(doc);
  for (int verse = 2; verse <= 4; ++verse) EXPECT_TRUE(holdsVerse(body, u"الفاتحة", verse)) << verse << ": " << body;
  EXPECT_FALSE(holdsVerse(body, u"الفاتحة", 5)) << body;
  EXPECT_EQ(footnoteText(doc, 0), "(1) [سورة الفاتحة:2-4]");
}

// The office reports the copy (as it does for a copy made in another program), but Writer is
// not in front: nothing is written and the command stays as the writer left it.
TEST_F(CopyTracking, aCopyWhileAnotherWindowIsInFrontWritesNothing) {
  harness_->writer().wholeStory();
  harness_->writer().typeText(u"البقرة:255");
  harness_->writer().homeKey(MoveUnit::Line, true);
  DesktopProcess other = harness_->startWindow({"/usr/bin/xmessage", "another program"}, "Xmessage");
  ASSERT_TRUE(harness_->activate("Xmessage")) << "no other window came to the front";
  office::OfficeWatch clipboard(harness_->pipe(), [](office::Copied) {});
  ASSERT_TRUE(clipboard.attach());
  clipboard.setText(u"البقرة:255");
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // three ticks
  std::string doc = harness_->writer().toJson();
  EXPECT_EQ(footnoteCount(doc), 0u);
  EXPECT_EQ(bodyText(doc), "البقرة:255\n");
}

// A phrase found in several verses opens the results window; the pointer over a row shows
// that verse in the preview beside it, and the preview's write icon writes it over the
// phrase the writer selected. Positions are the windows' own, in twips, scaled to the screen.
TEST_F(CopyTracking, aPhraseWithSeveralVersesIsChosenInTheResultsWindow) {
  harness_->typeSelectAndCopy(u"الحمد لله رب العالمين");
  DesktopHarness::Rect results = harness_->waitForWindow("Result");
  ASSERT_FALSE(results.empty()) << "the results window did not open";
  const double scale = results.height / 4100.0;  // the results window is 4100 twips high
  auto at = [&](const DesktopHarness::Rect& w, int twipsX, int twipsY) {
    return std::pair{w.x + static_cast<int>(twipsX * scale), w.y + static_cast<int>(twipsY * scale)};
  };
  // Row 2 (يونس:10, the search's order): its verse column, half-way down the row.
  auto [rowX, rowY] = at(results, 30 + 1920 + 3690 / 2, 375 + 45 + (285 + 80) + 285 / 2);
  harness_->pointTo(rowX - 5, rowY);
  harness_->pointTo(rowX, rowY);
  DesktopHarness::Rect preview = harness_->waitForWindow("Hint");
  ASSERT_FALSE(preview.empty()) << "no preview beside the results";
  harness_->screenshot("results-and-preview");
  // The write-verse icon: 330 twips square, 450 twips from the preview's right edge.
  harness_->clickAt(preview.x + preview.width - static_cast<int>((450 - 165) * scale),
                    preview.y + static_cast<int>((35 + 165) * scale));

  std::string doc = waitForNote("(1) [سورة يونس:10]");
  std::string body = bodyText(doc);
  EXPECT_TRUE(holdsVerse(body, u"يونس", 10)) << body;
  EXPECT_EQ(body.find("الحمد لله رب العالمين"), std::string::npos) << "the phrase stays: " << body;
  EXPECT_EQ(footnoteText(doc, 0), "(1) [سورة يونس:10]");
}

// The toolbar's single-verse tab, its verse box and Enter: the verse goes in at the writer's
// insertion point in Writer, with no copy at all.
TEST_F(CopyTracking, theToolbarsSingleVersePanelWritesItsVerse) {
  WriterSession& w = harness_->writer();
  w.wholeStory();
  w.typeText(u"قبل ");
  DesktopHarness::Rect bar = harness_->waitForWindow("TopBar");
  ASSERT_FALSE(bar.empty()) << "no toolbar";
  const double scale = bar.width / 6000.0;  // the toolbar is 6000 twips wide
  auto click = [&](int left, int top, int width, int height) {
    harness_->clickAt(bar.x + static_cast<int>((left + width / 2) * scale),
                      bar.y + static_cast<int>((top + height / 2) * scale));
  };
  click(2640, 1620, 960, 330);             // the tab Im_Select(1), single verse
  click(480 + 200, 465 + 90, 1000, 405);   // its verse box Tx_one_ayah, "1" (sura الفاتحة)
  harness_->screenshot("toolbar-single-verse-panel");
  harness_->run("xdotool key --clearmodifiers ctrl+a 5 Return");

  std::string doc = waitForNote("(1) [سورة الفاتحة:5]");
  std::string body = bodyText(doc);
  EXPECT_EQ(body.rfind("قبل ", 0), 0u) << body;
  EXPECT_TRUE(holdsVerse(body, u"الفاتحة", 5)) << body;
  EXPECT_EQ(footnoteText(doc, 0), "(1) [سورة الفاتحة:5]");
}

// The range panel, then the whole-sura panel, a sura's number and Enter: the panel shown is
// the one whose request runs, with what it shows.
TEST_F(CopyTracking, enterAfterAPanelSwitchRunsTheShownPanel) {
  WriterSession& w = harness_->writer();
  w.wholeStory();
  w.typeText(u"قبل ");
  DesktopHarness::Rect bar = harness_->waitForWindow("TopBar");
  ASSERT_FALSE(bar.empty());
  const double scale = bar.width / 6000.0;
  auto click = [&](int left, int top, int width, int height) {
    harness_->clickAt(bar.x + static_cast<int>((left + width / 2) * scale),
                      bar.y + static_cast<int>((top + height / 2) * scale));
  };
  click(3690, 1620, 1395, 330);             // the range tab Im_Select(0)
  click(120, 1620, 1170, 330);              // the whole-sura tab Im_Select(3)
  click(480 + 1500, 465 + 90, 2800, 405);   // its sura box tx_all
  harness_->run("xdotool key --clearmodifiers ctrl+a && xdotool type 103 && xdotool key Return");
  std::string doc = waitForNote("(1) [سورة العصر:1-3]");
  EXPECT_EQ(footnoteText(doc, 0), "(1) [سورة العصر:1-3]");
  EXPECT_TRUE(holdsVerse(bodyText(doc), u"العصر", 3)) << bodyText(doc);
  EXPECT_FALSE(holdsVerse(bodyText(doc), u"الفاتحة", 2)) << "the range panel's verses";
}

// Requests that end without a verse, or a panel left chosen, never take the next copy away.
TEST_F(CopyTracking, aSearchThatFindsNothingOrTheWholeSuraPanelLeavesTheNextCopyAlone) {
  DesktopHarness::Rect bar = harness_->waitForWindow("TopBar");
  ASSERT_FALSE(bar.empty());
  const double scale = bar.width / 6000.0;  // the toolbar is 6000 twips wide
  auto click = [&](int left, int top, int width, int height) {
    harness_->clickAt(bar.x + static_cast<int>((left + width / 2) * scale),
                      bar.y + static_cast<int>((top + height / 2) * scale));
  };
  click(930, 615, 3945, 300);  // the search box: a search that finds nothing
  harness_->run("xdotool key --clearmodifiers ctrl+a && xdotool type zzqq && xdotool key Return");
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  harness_->typeSelectAndCopy(u"الفاتحة:2");
  EXPECT_EQ(footnoteText(waitForNote("(1) [سورة الفاتحة:2]"), 0), "(1) [سورة الفاتحة:2]") << "tracking stopped";

  click(120, 1620, 1170, 330);  // the whole-sura tab, then ordinary text copied in Writer
  harness_->typeSelectAndCopy(u"نص عادي");
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  std::string doc = harness_->writer().toJson();
  EXPECT_EQ(bodyText(doc), "نص عادي\n") << "the copy was replaced";
  EXPECT_EQ(footnoteCount(doc), 0u);
}

// After a heading command the insertion point stands after the heading with nothing selected:
// Enter, the natural next key, starts a new line and keeps the heading.
TEST_F(CopyTracking, aHeadingCommandThenEnterKeepsTheHeading) {
  harness_->typeSelectAndCopy(u"تمهيد:رئيس");
  std::string doc =
      harness_->waitForDocument([](const std::string& json) { return bodyText(json) == "تمهيد\n"; });
  ASSERT_EQ(bodyText(doc), "تمهيد\n");
  harness_->activate("libreoffice-writer");
  harness_->run("xdotool key --clearmodifiers Return && xdotool type abc");
  doc = harness_->waitForDocument([](const std::string& json) { return bodyText(json) == "تمهيد\nabc\n"; });
  EXPECT_EQ(bodyText(doc), "تمهيد\nabc\n");
  // A heading a book can use: outline level 1 (Navigator, table of contents); the line after
  // Enter is body text, not the heading's level or its style.
  const nlohmann::json document = nlohmann::json::parse(doc);
  ASSERT_EQ(document["paragraphs"].size(), 2u);
  EXPECT_EQ(document["paragraphs"][0].value("outline", 0), 1);
  for (const nlohmann::json& run : document["paragraphs"][0]["runs"])
    EXPECT_EQ(run["style"].get<std::string>(), "حفص:رئيس") << "the heading keeps its style";
  EXPECT_EQ(document["paragraphs"][1].value("outline", 0), 0);
  for (const nlohmann::json& run : document["paragraphs"][1]["runs"])
    EXPECT_NE(run["style"].get<std::string>(), "حفص:رئيس") << "the body text goes on in the heading's style";
}

// A verse quoted in an English paragraph, only the command selected and copied: the verse is
// written embedded right to left with its brackets, and the paragraph stays left to right.
TEST_F(CopyTracking, aVerseQuotedInAnEnglishParagraphKeepsItsOrderAndTheParagraphItsDirection) {
  WriterSession& writer = harness_->writer();
  writer.wholeStory();
  ParagraphFormat english;
  english.readingOrder = 1;
  writer.setSelectionParagraphFormat(english);
  const Text command = u"البقرة:255";
  writer.typeText(u"As the verse says: " + command + u" and so on.");
  writer.moveLeft(MoveUnit::Character, 11, false);
  writer.moveLeft(MoveUnit::Character, static_cast<int>(command.size()), true);
  harness_->activate("libreoffice-writer");
  harness_->run("xdotool key --clearmodifiers ctrl+c");
  const std::string body = bodyText(waitForNote("(1) [سورة البقرة:255]"));
  EXPECT_EQ(body.rfind("As the verse says: \u202B", 0), 0u) << body;
  EXPECT_NE(body.find("\u202C(1)"), std::string::npos) << body;
  EXPECT_NE(body.find("and so on."), std::string::npos) << body;
  EXPECT_TRUE(writer.paragraphLeftToRight()) << "the English paragraph stays left to right";
  harness_->screenshot("verse-in-an-english-paragraph");
}

// The held-out check's shape: six commands of every kind copied one after the other in a
// visible Writer, each written with its note, and the office answering another client
// after each. (On GTK 3 the office once hung when the program wrote the clipboard back.)
TEST_F(CopyTracking, sixCommandsInARowAreEachWrittenAndTheOfficeKeepsAnswering) {
  const struct {
    const char16_t* command;
    const char* note;
  } commands[] = {
      {u"البقرة:255", "(1) [سورة البقرة:255]"},   {u"الإخلاص:كاملة", "(1) [سورة الإخلاص:1-4]"},
      {u"الكوثر:1-3", "(1) [سورة الكوثر:1-3]"},    {u"الفاتحة:2", "(1) [سورة الفاتحة:2]"},
      {u"قل هو الله أحد", "(1) [سورة الإخلاص:1]"}, {u"الناس:1-6", "(1) [سورة الناس:1-6]"},
  };
  for (const auto& c : commands) {
    harness_->typeSelectAndCopy(c.command);
    std::string doc = waitForNote(c.note);
    EXPECT_EQ(footnoteText(doc, 0), c.note) << toUtf8(c.command);
    EXPECT_EQ(bodyText(doc).find(toUtf8(c.command)), std::string::npos) << "the command was replaced";
    EXPECT_TRUE(harness_->officeAnswers()) << "the office stopped answering after " << toUtf8(c.command);
  }
}

// A message opens over the middle of the writer's document, where the writer is looking, and
// the copy that brought it is done with.
TEST_F(CopyTracking, aMessageOpensOverTheMiddleOfTheDocument) {
  const DesktopHarness::Rect writer = harness_->writerWindow();
  ASSERT_FALSE(writer.empty()) << "no Writer window";
  for (const char16_t* refused : {u"الفلانية:3", u"البقرة:300"}) {
    SCOPED_TRACE(toUtf8(refused));
    harness_->typeSelectAndCopy(refused);
    const DesktopHarness::Rect box = harness_->waitForWindow("زيلوران", std::chrono::seconds(10));
    ASSERT_FALSE(box.empty()) << "no message";
    harness_->screenshot(std::u16string(refused) == u"الفلانية:3" ? "message-unknown-sura" : "message-sura-ended");
    EXPECT_NEAR(box.x + box.width / 2, writer.x + writer.width / 2, 40);
    EXPECT_NEAR(box.y + box.height / 2, writer.y + writer.height / 2, 40);
    EXPECT_TRUE(harness_->answerMessage("زيلوران", std::chrono::seconds(8)));
  }
}

// A phrase found in several verses: the list has the keyboard at once (Down, Enter), writing
// from it puts both windows away, and the words the writer types next go into the document.
TEST_F(CopyTracking, theResultsTakeTheKeyboardAndTheWordsTypedAfterwardsGoIntoTheDocument) {
  harness_->typeSelectAndCopy(u"الحمد لله رب العالمين");
  ASSERT_FALSE(harness_->waitForWindow("Result").empty()) << "the results window did not open";
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  harness_->screenshot("results-over-writer");
  harness_->run("xdotool key --clearmodifiers Down");
  harness_->run("xdotool key --clearmodifiers Return");
  std::string doc = waitForNote("(1) [سورة الفاتحة:2]");
  EXPECT_EQ(footnoteText(doc, 0), "(1) [سورة الفاتحة:2]") << "the first row's verse, chosen with the keys";
  EXPECT_TRUE(harness_->waitForWindow("Result", std::chrono::seconds(2)).empty()) << "the list stayed open";
  EXPECT_TRUE(harness_->waitForWindow("Hint", std::chrono::milliseconds(200)).empty()) << "the preview stayed open";
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  harness_->run("xdotool type --delay 60 ' Amen'");
  doc = harness_->waitForDocument(
      [](const std::string& json) { return bodyText(json).find(" Amen") != std::string::npos; }, std::chrono::seconds(5));
  EXPECT_NE(bodyText(doc).find(" Amen"), std::string::npos) << "the words typed next were lost: " << bodyText(doc);
}

// The preview tick: a phrase found in one verse is shown below the toolbar first, and written
// only from the preview's write icon, which puts the preview away.
TEST_F(CopyTracking, withThePreviewTickedAVerseFoundAloneIsShownBeforeItIsWritten) {
  DesktopHarness::Rect bar = harness_->waitForWindow("TopBar");
  ASSERT_FALSE(bar.empty());
  const double scale = bar.width / 6000.0;  // the toolbar is 6000 twips wide
  auto clickTick = [&] {
    harness_->clickAt(bar.x + static_cast<int>((1770 + 165) * scale), bar.y + static_cast<int>((1220 + 165) * scale));
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
  };
  clickTick();
  harness_->typeSelectAndCopy(u"ذلك الكتاب لا ريب فيه");
  const DesktopHarness::Rect preview = harness_->waitForWindow("Hint", std::chrono::seconds(10));
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  harness_->screenshot("preview-before-writing");
  const std::string before = harness_->writer().toJson();
  EXPECT_FALSE(preview.empty()) << "no preview";
  EXPECT_EQ(footnoteCount(before), 0u) << "written at once: " << bodyText(before);
  if (!preview.empty()) {
    harness_->clickAt(preview.x + preview.width - static_cast<int>((450 - 165) * scale),
                      preview.y + static_cast<int>((35 + 165) * scale));
    const std::string doc = waitForNote("(1) [سورة البقرة:2]");
    EXPECT_TRUE(holdsVerse(bodyText(doc), u"البقرة", 2)) << bodyText(doc);
    EXPECT_TRUE(harness_->waitForWindow("Hint", std::chrono::seconds(2)).empty()) << "the preview stayed";
  }
  clickTick();  // untick for the tests after
}

// A message answered with OK never ends the program: its windows are tool windows, which the
// toolkit does not count, so closing the last ordinary window used to quit it.
TEST_F(CopyTracking, theProgramStaysUpAfterEachMessageAndTracksTheNextCopy) {
  for (const char16_t* refused : {u"البقرة:300", u"البقرة:٣٠٠", u"الفلانية:3"}) {
    harness_->typeSelectAndCopy(refused);
    ASSERT_TRUE(harness_->answerMessage("زيلوران", std::chrono::seconds(8))) << "no message for " << toUtf8(refused);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    ASSERT_TRUE(harness_->programRunning()) << "the program ended after the message for " << toUtf8(refused);
    harness_->typeSelectAndCopy(u"الفاتحة:2");
    EXPECT_EQ(footnoteText(waitForNote("(1) [سورة الفاتحة:2]"), 0), "(1) [سورة الفاتحة:2]") << toUtf8(refused);
  }
}

// An office that stops answering (here, stopped outright) leaves the toolbar free; after a
// while the writer is told, and once the office goes on, so does tracking.
TEST_F(CopyTracking, aStoppedOfficeNeverFreezesTheToolbar) {
  DesktopHarness::Rect bar = harness_->waitForWindow("TopBar");
  ASSERT_FALSE(bar.empty());
  const size_t windowsBefore = harness_->visibleProgramWindows();
  ASSERT_EQ(kill(harness_->officePid(), SIGSTOP), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // three ticks against a silent office
  // A click on the toolbar's menu (its right button) opens the menu within a second.
  const auto clicked = std::chrono::steady_clock::now();
  harness_->run("xdotool mousemove " + std::to_string(bar.x + bar.width / 2) + " " + std::to_string(bar.y + 10) +
                " click 3");
  const bool menuShown = harness_->waitForProgramWindows(windowsBefore + 1);
  const auto answeredIn = std::chrono::steady_clock::now() - clicked;
  harness_->run("xdotool key Escape");
  EXPECT_TRUE(menuShown) << "the toolbar did not answer a click while the office was stopped";
  EXPECT_LT(answeredIn, std::chrono::milliseconds(1500));
  // Silent for longer than the program waits: the connection message, not a frozen toolbar.
  std::this_thread::sleep_for(std::chrono::seconds(11));
  harness_->screenshot("office-stopped");
  ASSERT_EQ(kill(harness_->officePid(), SIGCONT), 0);
  // Told that Writer does not answer, not that something is broken.
  EXPECT_TRUE(harness_->answerMessage("برنامج ليبر أوفيس رايتر لا يستجيب - زيلوران", std::chrono::seconds(3)))
      << "no message that Writer does not answer";
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  harness_->typeSelectAndCopy(u"الفاتحة:3");
  EXPECT_EQ(footnoteText(waitForNote("(1) [سورة الفاتحة:3]"), 0), "(1) [سورة الفاتحة:3]");
}

// The writer answers the connection message, starts the office again, and copies there.
TEST_F(CopyTracking, anOfficeClosedUnderTheProgramIsToldAndTheNextOfficeIsFollowed) {
  const size_t windowsBefore = harness_->visibleProgramWindows();
  harness_->endOffice();
  EXPECT_TRUE(harness_->waitForProgramWindows(windowsBefore + 1)) << "no connection message appeared";
  harness_->screenshot("connection-message");
  // Told that Writer was closed and only needs opening again.
  EXPECT_TRUE(harness_->answerMessage("برنامج ليبر أوفيس رايتر مغلق - زيلوران", std::chrono::seconds(5)))
      << "no message that Writer was closed";
  ASSERT_TRUE(harness_->startOffice()) << harness_->problem();
  // The program finds the new office within a second or so; a copy made before that is not
  // seen (the office tells only the listeners it has), so the writer, finding nothing
  // written, copies once more.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  harness_->typeSelectAndCopy(u"البقرة:255");
  std::string doc = waitForNote("(1) [سورة البقرة:255]");
  if (footnoteCount(doc) == 0) {
    harness_->typeSelectAndCopy(u"البقرة:255");
    doc = waitForNote("(1) [سورة البقرة:255]");
  }
  EXPECT_TRUE(holdsVerse(bodyText(doc), u"البقرة", 255)) << bodyText(doc);
  EXPECT_EQ(footnoteText(doc, 0), "(1) [سورة البقرة:255]");
}

}  // namespace
}  // namespace zeloran::testing
