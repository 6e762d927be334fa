// The copy-tracking loop over a whole engine: text typed and copied in the in-memory
// document, ticks run by hand.
#include <gtest/gtest.h>

#include <functional>

#include "core/Urls.h"
#include "support/TestEngine.h"
#include "tracking/CommandText.h"
#include "verses/VerseDatabase.h"
#include "settings/Styles.h"

namespace zeloran {
namespace {

using testing::TestEngine;
using testing::printedVerse;

// Plain substring test, code unit by code unit: a missing vowel mark or a different hamza makes it
// fail. An empty part is found in any text, so a positive check means something only when the
// expected text is not empty.
bool holds(TextView text, TextView part) { return text.find(part) != TextView::npos; }

// googletest builds a new fixture object for each TEST_F, so no engine state passes from one test
// to the next. Tests that run several cases in a loop build a TestEngine of their own for each
// case, because modes, flags and document text would otherwise carry over.
class LoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.withDefaultSettings();
    t.messageBox.shown.clear();  // what the set-up showed
    // Ticks take up copies only while the loop is tracking; a test that pauses it through
    // TrackingState calls StartIt again to resume.
    t.engine.main.StartIt();
  }
  // The writer types the command in the document, selects it and copies it.
  void copyInEditor(const Text& command) { t.copyInEditor(command); }
  // Timer2 is called directly, so a test decides exactly how many ticks pass and when. A count
  // above one is used to show that the ticks after the first change nothing more.
  void tick(int count = 1) {
    for (int i = 0; i < count; ++i) t.engine.main.Timer2();
  }
  // Only the first paragraph is read. Tests that go on with typeParagraph look at
  // paragraphs().back() for the later answers, while this text stays what the first command left.
  Text body() const { return t.doc.paragraphs().at(0).text(); }
  // The brackets come from the current settings rather than from literals. As the result is
  // matched in one piece, a check with it also proves that nothing stands between the brackets and
  // the verse: a verse cut short or followed by more words fails.
  Text bracketed(const Text& verse) const { return t.engine.styles.OpenItOth + verse + t.engine.styles.CloseItOth; }
  // The character styles of the first paragraph's runs, with their texts.
  std::vector<std::pair<Text, Text>> styledRuns() const {
    // Runs are kept in document order and are not merged, so comparing the whole vector checks
    // where the styles change as well as which ones are used.
    std::vector<std::pair<Text, Text>> runs;
    for (const zeloran::Run& r : t.doc.paragraphs().at(0).runs) runs.emplace_back(r.text, r.style);
    return runs;
  }

  TestEngine t;
  // Both references point into t, so t has to stay declared before them: members are initialised
  // in the order of their declaration.
  MainForm& m = t.engine.main;
  TopBar& bar = t.engine.topBar;
};

TEST_F(LoopTest, AVerseCopiedInTheEditorReplacesTheCommandAndIsTakenUpOnce) {
  copyInEditor(u"البقرة:255");
  tick();
  Text written = body();
  EXPECT_TRUE(holds(written, bracketed(printedVerse(u"البقرة", 255)))) << toUtf8(written);
  EXPECT_FALSE(holds(written, u"البقرة:255"));
  EXPECT_EQ(t.doc.noteText(NoteKind::Footnote, 1), u"(1) [سورة البقرة:255]");
  EXPECT_EQ(t.clipboard.text, u"البقرة:255") << "the clipboard stays the writer's";
  EXPECT_EQ(m.CommandsHandled, 1u);
  // The clipboard still holds the command during these ticks, so what stops a second verse is the
  // loop's knowledge that this copy was already handled, not a change in the clipboard's text.
  tick(3);
  EXPECT_EQ(body(), written) << "a copy is taken up once";
  EXPECT_EQ(m.CommandsHandled, 1u);
}

// Each copy is an event: the same text copied again is taken up again, and what the writer
// copies that is no command (a formatted paragraph, say) is never touched.
TEST_F(LoopTest, EveryCopyIsTakenOnceAndTheClipboardIsNeverWritten) {
  copyInEditor(u"الفاتحة:2");
  tick(2);
  // The second command gets a paragraph of its own, so that two paragraphs holding one verse each
  // prove two separate answers.
  t.doc.typeParagraph();
  copyInEditor(u"الفاتحة:2");
  tick(2);
  EXPECT_EQ(m.CommandsHandled, 2u) << "the same command copied twice is two copies";
  ASSERT_EQ(t.doc.paragraphs().size(), 2u);
  for (const auto& paragraph : t.doc.paragraphs())
    EXPECT_TRUE(holds(paragraph.text(), printedVerse(u"الفاتحة", 2))) << toUtf8(paragraph.text());

  // The count is read before the writer's next copy. That copy adds one, so any total above copies
  // + 1 would mean that the engine had put something on the clipboard itself.
  const uint64_t copies = t.clipboard.copies;
  copyInEditor(u"نص عادي منسق");
  tick(3);
  EXPECT_EQ(t.clipboard.text, u"نص عادي منسق") << "pasted back as it was copied";
  EXPECT_EQ(t.clipboard.copies, copies + 1) << "the program made no copy of its own";
}

TEST_F(LoopTest, ATextCopiedInAnotherProgramIsNotACommand) {
  // The text is typed, selected and copied as in the other tests; only the title of the window in
  // front differs, so the title alone decides the refusal here.
  t.foreground.windowTitle = u"Untitled - Notepad";
  copyInEditor(u"البقرة:255");
  tick();
  EXPECT_EQ(m.OldClipBoard, u"") << "a copy that is no command is not taken up";
  // The editor comes to the front with no new copy made. The text on the clipboard and the
  // selection would both pass now, yet the copy was already judged when it was first seen.
  t.foreground.windowTitle = u"Document1 - Word";
  tick(2);
  EXPECT_EQ(t.clipboard.text, u"البقرة:255");
  EXPECT_EQ(body(), u"البقرة:255") << "the copy made elsewhere is not taken up once the editor is in front";
  // Copied again later, in the editor: taken up again.
  t.foreground.windowTitle = u"Document1 - Word";
  // Only the copy is repeated: the command is still selected in the document, since nothing was
  // written over it. A new copy event is enough for the same text to be judged afresh.
  t.clipboard.copy(u"البقرة:255");
  tick();
  EXPECT_TRUE(holds(body(), printedVerse(u"البقرة", 255)));
}

// With the word processor in front, a copy is a command only when it was made there, of the
// text selected there; anything else writes nothing, now or on a later tick.
TEST_F(LoopTest, OnlyACopyOfTheSelectionMadeInTheWordProcessorIsACommand) {
  struct Case {
    const char* why;
    const char16_t* typed;      // the paragraph the writer has
    int selectedFromEnd;        // characters selected back from its end (0: nothing selected)
    const char16_t* copied;
    bool madeInWord;
    bool taken;
  };
  // Two conditions are varied: where the copy was made, and whether it equals the selection. Only
  // the last row meets both. The second row has matching text but a foreign copy; the fourth and
  // fifth are copies made in Word whose text is not what is selected. The 9 covers the whole of
  // الإخلاص:1, seven letters, the colon and the digit.
  const Case cases[] = {
      {"another program's copy while the writer has a sentence selected", u"جملة الكاتب", 5, u"الإخلاص:1", false, false},
      {"another program's copy of the very text selected", u"الإخلاص:1", 9, u"الإخلاص:1", false, false},
      {"another program's copy with nothing selected", u"نص الكاتب", 0, u"الإخلاص:1", false, false},
      {"a copy in the word processor of other text than the selection", u"جملة الكاتب", 5, u"الإخلاص:1", true, false},
      {"a copy in the word processor with nothing selected", u"الإخلاص:1", 0, u"الإخلاص:1", true, false},
      {"the selected command copied in the word processor", u"الإخلاص:1", 9, u"الإخلاص:1", true, true},
  };
  for (const Case& c : cases) {
    TestEngine e;
    e.withDefaultSettings();
    e.engine.main.StartIt();
    e.doc.typeText(c.typed);
    // The last argument extends the selection while moving. With 0 the insertion point simply
    // stays after the typed text, which is the case of nothing selected.
    if (c.selectedFromEnd) e.doc.moveLeft(MoveUnit::Character, c.selectedFromEnd, true);
    const Text selected = c.selectedFromEnd ? e.doc.selectionText() : Text();
    e.clipboard.madeInWord = c.madeInWord;
    e.clipboard.copy(c.copied);
    // One tick would show only that the copy is refused at first sight; the other two show that it
    // is not kept back and taken up later.
    for (int i = 0; i < 3; ++i) e.engine.main.Timer2();
    const Text body = e.doc.paragraphs().at(0).text();
    EXPECT_EQ(holds(body, printedVerse(u"الإخلاص", 1)), c.taken) << c.why << ": " << toUtf8(body);
    // The remaining checks describe an untouched document, so they fit only the refused copies:
    // the same text, no notes and the same selection.
    if (c.taken) continue;
    EXPECT_EQ(body, c.typed) << c.why;
    EXPECT_EQ(e.doc.footnotes().size() + e.doc.endnotes().size(), 0u) << c.why;
    if (c.selectedFromEnd) EXPECT_EQ(e.doc.selectionText(), selected) << c.why << ": the selection is left as it was";
  }
}

// The copy and the selection as two platforms give them: Word's selection ends in its paragraph
// mark (CR), a copied paragraph in CR LF or LF.
TEST(CopiedText, IsTheSelectionWhateverTheLineEndsAndTheBlanksAtItsEnds) {
  struct Case {
    const char16_t *copied, *selected;
    bool same;
  };
  // Line ends count as equal in all their forms, and blanks or line ends at the two ends of the
  // text are ignored. Inside the text a blank is not a line end, so the sixth row differs. In the
  // last row both sides shrink to nothing, which is still not a match.
  const Case cases[] = {
      {u"الإخلاص:1", u"الإخلاص:1", true},
      {u"سطر أول\r\nسطر ثان\r\n", u"سطر أول\rسطر ثان\r", true},
      {u"سطر أول\nسطر ثان\n", u"سطر أول\nسطر ثان", true},
      {u" الإخلاص:1 ", u"الإخلاص:1", true},
      {u"الإخلاص:1", u"الإخلاص:2", false},
      {u"سطر أول سطر ثان", u"سطر أول\nسطر ثان", false},
      {u"الإخلاص:1", u"", false},
      {u"\r\n", u"\r", false},  // nothing copied is no command, whatever is selected
  };
  for (const Case& c : cases)
    EXPECT_EQ(sameCopiedText(c.copied, c.selected), c.same) << toUtf8(c.copied) << " / " << toUtf8(c.selected);
}

TEST_F(LoopTest, TheIndicatorAlternatesAndAPausedLoopReadsNothing) {
  // A value of 2 pauses the loop. The ticks still run, but they blank the indicator and leave the
  // copy unread, so OldClipBoard stays empty.
  t.engine.state.TrackingState = 2;
  copyInEditor(u"البقرة:255");
  tick(2);
  EXPECT_EQ(bar.Searching, Indicator::Blank);
  EXPECT_EQ(m.OldClipBoard, u"");
  EXPECT_EQ(body(), u"البقرة:255");

  t.engine.main.StartIt();
  // The indicator is read after each single tick, because only the sequence shows the alternation:
  // the first tick after StartIt turns it on, the second off, the third on again.
  std::vector<Indicator> seen;
  for (int i = 0; i < 3; ++i) {
    tick();
    seen.push_back(bar.Searching);
  }
  EXPECT_EQ(seen, (std::vector<Indicator>{Indicator::On, Indicator::Off, Indicator::On}));
}

TEST_F(LoopTest, AHeadingShortcutIsDeletedAndItsStyleApplied) {
  copyInEditor(u"عنوان:رئيس");
  tick();
  EXPECT_EQ(body(), u"عنوان");
  EXPECT_EQ(t.engine.state.StyleToApply, 6);
  // The loop covers all the runs left in the paragraph, so no piece of the heading may keep
  // another style once the command behind it is deleted.
  for (const auto& [text, style] : styledRuns()) EXPECT_EQ(style, u"حفص:رئيس") << toUtf8(text);
  EXPECT_TRUE(m.LSorah.empty()) << "nothing is searched";
}

TEST_F(LoopTest, TheReferenceStyleCommandStylesTheWholeSelectionAndDeletesNothing) {
  copyInEditor(u"عنوان:ح");
  tick();
  EXPECT_EQ(body(), u"عنوان:ح");
  // One run holding the whole text, command included: this command styles what is selected as it
  // stands, whereas the heading command first deletes its own letters.
  EXPECT_EQ(styledRuns(), (std::vector<std::pair<Text, Text>>{{u"عنوان:ح", u"حفص:توثيق مع النص"}}));
}

TEST_F(LoopTest, TheUnassignedCommandRunsNoActionAndIsNotSearched) {
  copyInEditor(u"الرحمن:ر");
  tick();
  EXPECT_EQ(body(), u"الرحمن:ر");
  EXPECT_EQ(t.windows.resultsClosed, 0) << "the word search never ran";
  // The copy was taken up, as its text is recorded here, and then nothing was done with it.
  // Without this check the test would also pass if the copy had been ignored from the start.
  EXPECT_EQ(m.OldClipBoard, u"الرحمن:ر");
}

TEST_F(LoopTest, AWholeSuraIsWrittenAsOneBlock) {
  copyInEditor(u"الفاتحة:كاملة");
  tick();
  Text written = body();
  for (int verse = 1; verse <= 7; ++verse)
    EXPECT_TRUE(holds(written, printedVerse(u"الفاتحة", verse))) << verse << ": " << toUtf8(written);
  EXPECT_EQ(m.RangeStart, 1);
  // A whole sura is handled as a range from 1 to an end that no sura reaches, the longest having
  // 286 verses. Writing stops when the sura runs out, so LastVerseWritten is 7 here, and the
  // footnote gives 1-7, not 1-500.
  EXPECT_EQ(m.RangeEnd, 500);
  EXPECT_EQ(m.LastVerseWritten, 7);
  EXPECT_EQ(t.doc.noteText(NoteKind::Footnote, 1), u"(1) [سورة الفاتحة:1-7]");
}

TEST_F(LoopTest, ARangeIsWrittenAndAReversedOneRefused) {
  copyInEditor(u"الفاتحة:2-4");
  tick();
  Text written = body();
  for (int verse = 2; verse <= 4; ++verse) EXPECT_TRUE(holds(written, printedVerse(u"الفاتحة", verse))) << verse;
  // The verses just outside the range are checked on both sides, so an end counted one too far or
  // a start one too early is caught.
  EXPECT_FALSE(holds(written, printedVerse(u"الفاتحة", 5)));
  EXPECT_FALSE(holds(written, printedVerse(u"الفاتحة", 1)));

  // A second engine gives the refused range an empty document and an empty message list, so one
  // message and the bare command are the whole result.
  TestEngine other;
  other.withDefaultSettings();
  other.engine.main.StartIt();
  other.copyInEditor(u"الفاتحة:4-2");
  other.engine.main.Timer2();
  EXPECT_EQ(other.plainBox.shown.size(), 1u) << "the range writer's message";
  EXPECT_FALSE(other.engine.topBar.Check_Range) << "the loop's range tick goes with the refused request";
  EXPECT_EQ(other.doc.mainText(), u"الفاتحة:4-2") << "nothing written";
}

TEST_F(LoopTest, CommandsThatAreNotNumbersGoToTheWordPath) {
  struct Case {
    const char16_t* copied;
    bool searched;  // reached the word search
    const char* why;
  };
  const Case cases[] = {
      {u"الفاتحة:abc", false, "searched as الفاتحةabc, rejected for its Latin letters"},
      {u"الفاتحة:2-x", false, "a hyphen among the last six characters"},
      {u"الفاتحة:1-2-3", false, "three numbers: the word path, a digit-free hyphen text"},
      {u"نص منسوخ\n", false, "a copied paragraph ends in a line feed"},
      {u"الحمد :لله: رب", true, "two colons: searched as words"},
  };
  for (const auto& c : cases) {
    TestEngine e;
    e.withDefaultSettings();
    e.engine.main.StartIt();
    // A copied paragraph carries its line end; the selection in the document does not.
    Text typed = c.copied;
    while (!typed.empty() && typed.back() == u'\n') typed.pop_back();
    e.doc.typeText(typed);
    // The selection covers the typed text without its line feed, while the clipboard below gets
    // the text with it. The two must still count as the same text, or the copied paragraph would
    // be refused before reaching the path tested here.
    e.doc.moveLeft(MoveUnit::Character, static_cast<int>(typed.size()), true);
    e.clipboard.copy(c.copied);
    e.engine.main.Timer2();
    // A word search closes the results window once, so this count tells whether the search was
    // reached even when it wrote nothing and showed nothing.
    EXPECT_EQ(e.windows.resultsClosed, c.searched ? 1 : 0) << c.why;
    EXPECT_EQ(e.doc.mainText(), typed) << c.why << ": nothing written";
  }
}

TEST_F(LoopTest, TwoColonsAreSearchedWithThePiecesJoined) {
  copyInEditor(u"الحمد :لله: رب");
  tick();
  // The colons are dropped and the pieces joined as they are: "الحمد ", "لله" and " رب" become
  // الحمد لله رب, the blanks coming from the pieces themselves. The blank added at each end makes
  // the search match whole words only.
  EXPECT_EQ(t.engine.state.LastSearchText, u" الحمد لله رب ");
  // More than one row is needed for what follows: a single match would be written into the
  // document instead of being listed.
  ASSERT_GT(m.LSorah.size(), 1u);
  for (const Text& row : m.LSorah) EXPECT_TRUE(holds(row, u" الحمد لله رب ")) << toUtf8(row);
  EXPECT_EQ(t.windows.resultsShown, 1);
  tick(2);
  EXPECT_EQ(t.windows.resultsShown, 1) << "taken once: the loop stays idle until the next copy";
  EXPECT_EQ(body(), u"الحمد :لله: رب");
}

TEST_F(LoopTest, BlanksAroundTheColonStillNameTheSura) {
  copyInEditor(u"البقرة : 255");
  tick();
  EXPECT_EQ(t.engine.state.CommandAyah, 255);
  EXPECT_TRUE(holds(body(), bracketed(printedVerse(u"البقرة", 255)))) << toUtf8(body());
}

// Sura names and numbers as writers type them: each writes its verse, or says why it
// cannot, and never writes another verse than the one asked for.
TEST_F(LoopTest, TypedSpellingsAndDigitFormsWriteTheVerseOrSayWhy) {
  struct Case {
    const char16_t* copied;
    const char16_t* sura;  // the verse written, or nothing
    int first, last;
    const char16_t* message;  // the plain message box's text, or nothing
  };
  // The table below keeps only pointers into these strings, so they have to be declared before it
  // and outlive the loop that reads it.
  const Text kBadNumber = u"خطأ في أرقام الآيات", kEnded = u"انتهت السورة", kNoSura = u"لم أجد سورة بهذا الاسم";
  // The rows cover hamza and final-letter spellings, suras given by number, and Arabic-Indic and
  // Persian digits. The refused numbers are those where a guess would write a wrong verse:
  // النحل:10 0 could be read as 10 or as 100, and both exist in that sura. البقرة:287 is one past
  // its last verse, and 115 one past the last sura.
  const Case cases[] = {
      {u"ابراهيم:5", u"إبراهيم", 5, 5, nullptr},
      {u"ال عمران:1", u"آل عمران", 1, 1, nullptr},
      {u"الاسراء:1", u"الإسراء", 1, 1, nullptr},
      {u"الاعراف:1", u"الأعراف", 1, 1, nullptr},
      {u"سبإ:1", u"سبأ", 1, 1, nullptr},
      {u"الانسان:1", u"الإنسان", 1, 1, nullptr},
      {u"النبإ:1", u"النبأ", 1, 1, nullptr},
      {u"الإنفطار:1", u"الانفطار", 1, 1, nullptr},
      {u"الاعلي:1", u"الأعلى", 1, 1, nullptr},
      {u"2:255", u"البقرة", 255, 255, nullptr},
      {u"١١٢:١", u"الإخلاص", 1, 1, nullptr},
      {u"البقرة:٢٥٥", u"البقرة", 255, 255, nullptr},
      {u"البقرة:۲۵۵", u"البقرة", 255, 255, nullptr},
      {u"الفاتحة:٢-٤", u"الفاتحة", 2, 4, nullptr},
      {u"الفاتحة:۵-۷", u"الفاتحة", 5, 7, nullptr},
      {u"النحل:10 0", nullptr, 0, 0, kBadNumber.c_str()},
      {u"الروم:1o", nullptr, 0, 0, kBadNumber.c_str()},
      {u"الفلق:٣ ٣", nullptr, 0, 0, kBadNumber.c_str()},
      {u"يس:abc", nullptr, 0, 0, kBadNumber.c_str()},
      {u"البقرة:287", nullptr, 0, 0, kEnded.c_str()},
      {u"الفاتحة:8", nullptr, 0, 0, kEnded.c_str()},
      {u"الفاتحة:8-9", nullptr, 0, 0, kEnded.c_str()},
      {u"الفلانية:3", nullptr, 0, 0, kNoSura.c_str()},
      {u"الفلانية:1-3", nullptr, 0, 0, kNoSura.c_str()},
      {u"الفلانية:كاملة", nullptr, 0, 0, kNoSura.c_str()},
      {u"115:1", nullptr, 0, 0, kNoSura.c_str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(toUtf8(c.copied));
    TestEngine e;
    e.withDefaultSettings();
    e.engine.main.StartIt();
    e.copyInEditor(c.copied);
    e.engine.main.Timer2();
    const Text written = e.doc.mainText();
    if (c.sura) {
      for (int verse = c.first; verse <= c.last; ++verse)
        EXPECT_TRUE(holds(written, printedVerse(c.sura, verse))) << verse << ": " << toUtf8(written);
      EXPECT_TRUE(e.plainBox.shown.empty());
    } else {
      EXPECT_EQ(written, c.copied) << "nothing is written";
      ASSERT_EQ(e.plainBox.shown.size(), 1u);
      // rfind with position 0 can match only at the start, so this is a "begins with" test: the
      // message may go on after the fixed words, for instance with the name that was typed.
      EXPECT_EQ(e.plainBox.shown[0].rfind(c.message, 0), 0u) << toUtf8(e.plainBox.shown[0]);
      EXPECT_EQ(e.windows.resultsClosed, 0) << "never searched as words";
    }
  }
}

TEST_F(LoopTest, WithoutHamzaFoldingSuraNamesMustBeExactButNumbersStillServe) {
  // With folding off, ابراهيم no longer equals إبراهيم, so the name is refused; the message quotes
  // it as typed and offers the near name.
  t.engine.styles.Check8 = 0;
  copyInEditor(u"ابراهيم:5");
  tick();
  ASSERT_EQ(t.plainBox.shown.size(), 1u);
  EXPECT_EQ(t.plainBox.shown[0].rfind(u"لم أجد سورة بهذا الاسم: «ابراهيم»\r\nلعلك تقصد: إبراهيم، ", 0), 0u)
      << toUtf8(t.plainBox.shown[0]);
  t.doc.typeParagraph();
  // Sura 14 is إبراهيم: the same verse asked for by number needs no comparison of names, so the
  // setting has no effect on it.
  copyInEditor(u"14:5");
  tick();
  EXPECT_TRUE(holds(t.doc.paragraphs().back().text(), printedVerse(u"إبراهيم", 5)));
}

// A block that ends before its last requested verse must not leave the range tick set:
// the next verse would be written without its brackets.
TEST_F(LoopTest, AVerseAfterARangeThatRanPastItsSuraKeepsItsBrackets) {
  // Three ways for a block to end early: 5-9 starts inside the sura and runs past its seven
  // verses, 9-12 lies wholly beyond them, and 4-2 is refused because it is reversed.
  for (const Text& range : {Text(u"الفاتحة:5-9"), Text(u"الفاتحة:9-12"), Text(u"الفاتحة:4-2")}) {
    SCOPED_TRACE(toUtf8(range));
    TestEngine e;
    e.withDefaultSettings();
    e.engine.main.StartIt();
    e.copyInEditor(range);
    e.engine.main.Timer2();
    e.engine.main.Timer2();
    EXPECT_FALSE(e.engine.topBar.Check_Range);
    // Selecting the whole story and then moving right without extending leaves the insertion point
    // at the end of the document. The new paragraph then follows whatever the range left behind;
    // typed over a selection, it would replace it.
    e.doc.wholeStory();
    e.doc.moveRight(MoveUnit::Character, 1, false);
    e.doc.typeParagraph();
    e.doc.typeText(u"البقرة:1");
    // Eight characters are the whole of البقرة:1: six letters, the colon and the digit. The
    // selection has to equal the copy made next, or it would not count as a command.
    e.doc.moveLeft(MoveUnit::Character, 8, true);
    e.clipboard.copy(u"البقرة:1");
    e.engine.main.Timer2();
    const Text last = e.doc.paragraphs().back().text();
    EXPECT_TRUE(holds(last, e.engine.styles.OpenItOth + printedVerse(u"البقرة", 1) + e.engine.styles.CloseItOth))
        << toUtf8(last);
  }
}

TEST_F(LoopTest, ARangeTypedInTheSearchBoxWinsOverTheRangePanel) {
  // This flag is what makes the toolbar's content a request; the next tick answers it without any
  // copy having been made.
  bar.Check_ManualSearch = true;
  bar.Search = u"البقرة:10-12";
  tick();
  const Text written = body();
  for (int verse = 10; verse <= 12; ++verse) EXPECT_TRUE(holds(written, printedVerse(u"البقرة", verse))) << verse;
  EXPECT_FALSE(holds(written, printedVerse(u"الفاتحة", 2))) << "the range panel's verses";
  EXPECT_EQ(t.doc.noteText(NoteKind::Footnote, 1), u"(1) [سورة البقرة:10-12]");
}

// The same command copied again is a new copy.
TEST_F(LoopTest, TheSameSearchCopiedTwiceIsTakenUpTwice) {
  copyInEditor(u"قل هو الله أحد");
  tick(2);
  t.doc.typeParagraph();
  copyInEditor(u"قل هو الله أحد");
  tick();
  EXPECT_TRUE(holds(t.doc.paragraphs().back().text(), printedVerse(u"الإخلاص", 1)))
      << toUtf8(t.doc.paragraphs().back().text());

  // Several verses hold this phrase, so each copy ends in the results list and not in a written
  // verse. A total of 2 means one opening for each copy: the extra tick after the first one added
  // none.
  copyInEditor(u"الرحمن الرحيم");
  tick(2);
  copyInEditor(u"الرحمن الرحيم");
  tick();
  EXPECT_EQ(t.windows.resultsShown, 2);
}

// A refused toolbar request is dropped: its warning must not come back on every tick.
TEST_F(LoopTest, AToolbarRequestRefusedForThePageFontsIsAskedOnce) {
  struct Case {
    bool installed, loaded;
  };
  // The two flags are set separately, so the rows show that installed fonts are not enough: the
  // request is refused as long as the page fonts are not loaded.
  for (const Case& c : {Case{true, false}, Case{false, false}}) {
    TestEngine e;
    e.withDefaultSettings();
    e.messageBox.shown.clear();
    e.engine.main.StartIt();
    e.engine.state.HandFontsInstalled = c.installed;
    e.engine.state.PageFontsLoaded = c.loaded;
    e.engine.topBar.Check_ManualSearch = true;
    e.engine.topBar.Check_Hand_Search = true;
    e.engine.topBar.Search = u"البقرة:255";
    for (int i = 0; i < 4; ++i) e.engine.main.Timer2();
    EXPECT_EQ(e.messageBox.shown.size(), 1u) << "installed " << c.installed;
    EXPECT_EQ(e.urls.opened.size(), 1u);
    // Dropping this flag is what ends the request. Were it still set, each of the four ticks would
    // find the request again, and the box and the page would come up four times.
    EXPECT_FALSE(e.engine.topBar.Check_ManualSearch);
    EXPECT_EQ(e.doc.mainText(), u"");
  }
}

// The verse database holds no glyph text: asked for by hand, verses are written in the
// printed script, the user is told once in the run, and the blanks between the verses of a
// block take the style of the printed verse before them.
// Records what the document held when each box was shown.
class DocumentAtMessage : public MessageBoxView {
 public:
  // Keeps a reference to the document, so the document has to outlive the box.
  explicit DocumentAtMessage(const MemoryDocument& doc) : doc_(doc) {}
  std::vector<Text> documents;
  // Takes a snapshot of the main text at the moment the box is shown, which a check made after the
  // tick could not see. One entry is added for each box, so the size of the list also tells how
  // many were shown.
  MessageAnswer run(const MessageBoxRequest&) override {
    documents.push_back(doc_.mainText());
    return MessageAnswer::Ok;
  }

 private:
  const MemoryDocument& doc_;
};

TEST_F(LoopTest, TheHandWrittenScriptWithoutGlyphTextIsToldOnceAndWrittenPrinted) {
  t.engine.state.HandFontsInstalled = t.engine.state.PageFontsLoaded = true;
  // The notice is given once in an engine's run, so each command needs a fresh engine to show that
  // it comes first for a single verse and for a range alike.
  for (const Text& command : {Text(u"الفاتحة:1 يدوي"), Text(u"الفاتحة:1-3 يدوي")}) {
    TestEngine e;
    e.withDefaultSettings();
    e.engine.main.StartIt();
    // Both font flags are on, so the request gets past the font check and the box shown is the one
    // about the missing glyph text.
    e.engine.state.HandFontsInstalled = e.engine.state.PageFontsLoaded = true;
    DocumentAtMessage box(e.doc);
    e.engine.ports.messageBox = &box;
    e.copyInEditor(command);
    e.engine.main.Timer2();
    EXPECT_EQ(box.documents, std::vector<Text>{command}) << "told before anything is typed";
  }
  copyInEditor(u"الفاتحة:1-3 يدوي");
  tick();
  t.doc.typeParagraph();
  copyInEditor(u"الفاتحة:5");  // hand-written mode stays on
  tick();
  // One message after two hand-written requests: the second verse is written in the printed script
  // without telling the user again.
  ASSERT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_TRUE(holds(t.messageBox.shown[0].text, u"الخط اليدوي غير متاح"));
  EXPECT_TRUE(holds(body(), printedVerse(u"الفاتحة", 2)));
  EXPECT_TRUE(holds(t.doc.paragraphs().back().text(), printedVerse(u"الفاتحة", 5)));
  int blanks = 0;
  // Only the blanks between the verses are of interest, so the walk stops at the closing bracket.
  // Three verses have two gaps, hence the count of 2; it also keeps the style check from passing
  // just because no blank was found.
  for (const zeloran::Run& r : t.doc.paragraphs().at(0).runs) {
    if (r.text == t.engine.styles.CloseItOth) break;  // the block ends there
    if (r.text != u" ") continue;
    ++blanks;
    EXPECT_EQ(r.style, u"حفص:آية:نصي");
  }
  EXPECT_EQ(blanks, 2);
}

// A damaged settings file can leave a shortcut empty: "text:" is no shortcut command.
TEST_F(LoopTest, AnEmptyCommandNeverMatchesAnEmptyShortcut) {
  // The copy الحمد لله: has nothing after its colon. Compared with an emptied slot that would be
  // equal, and the text would be taken for that slot's command.
  for (int slot : {2, 3, 6, 7, 8}) t.engine.state.ShortcutTable[slot].clear();
  copyInEditor(u"الحمد لله:");
  tick();
  for (const auto& [text, style] : styledRuns()) EXPECT_NE(style, u"حفص:رئيس") << toUtf8(text);
  EXPECT_EQ(t.engine.state.StyleToApply, 0);
  EXPECT_FALSE(t.engine.styles.Check11);
}

// Text another program put on the clipboard may hold a lone surrogate; it is made valid
// before the engine holds it.
TEST_F(LoopTest, ALoneSurrogateOnTheClipboardBecomesTheReplacementCharacter) {
  // The document holds the replacement character where the clipboard holds the lone surrogate. The
  // copy equals the selection only once it has been made valid, so being taken up at all shows
  // that the repair comes before the comparison.
  t.doc.typeText(u"نص\uFFFD");
  t.doc.moveLeft(MoveUnit::Character, 3, true);
  t.clipboard.copy(Text(u"نص") + char16_t(0xD800));
  tick();
  EXPECT_EQ(m.OldClipBoard, u"نص\uFFFD");
}

TEST_F(LoopTest, APhraseWithOneVerseIsWrittenAndWithSeveralListed) {
  copyInEditor(u"قُلْ هُوَ اللَّهُ أَحَدٌ");
  tick();
  EXPECT_TRUE(holds(body(), bracketed(printedVerse(u"الإخلاص", 1)))) << toUtf8(body());
  EXPECT_EQ(m.Text1, u"");

  t.doc.typeParagraph();
  copyInEditor(u"الرحمن الرحيم");
  tick();
  EXPECT_EQ(m.LSorah.size(), 6u);
  // A result row starts with the sura's name and the verse number, each followed by ^. For this
  // row that is 7 letters, ^, 1 and ^, the 10 characters compared.
  EXPECT_EQ(m.LSorah.front().substr(0, 10), u"الفاتحة^1^");
  EXPECT_EQ(t.windows.resultsShown, 1);
  EXPECT_EQ(t.doc.paragraphs().back().text(), u"الرحمن الرحيم");
}

TEST_F(LoopTest, APartOfVerseCommandWritesOnlyTheMatchingWords) {
  copyInEditor(u"وسع كرسيه:جزء");
  tick();
  EXPECT_EQ(m.LSorah.size(), 1u);
  EXPECT_EQ(t.engine.state.CurrentAyah, 255);
  // The request for a part ends with the verse that answers it. If Check11 stayed set here, the
  // finished request would still look open.
  EXPECT_FALSE(t.engine.styles.Check11);
  EXPECT_FALSE(t.engine.state.FetchOnly);
  EXPECT_FALSE(holds(body(), u"جزء")) << toUtf8(body());
  EXPECT_FALSE(holds(body(), printedVerse(u"البقرة", 255))) << "a part, not the whole verse";
  EXPECT_EQ(m.CommandsHandled, 1u);
}

// The typed hamza is folded for the search; the words must still be found in the verse.
TEST_F(LoopTest, APartOfVerseCommandWithHamzaAndVocativeWritesItsWords) {
  const std::vector<Text> words = split(printedVerse(u"البقرة", 21), u" ");
  // Four verse words: the vocative is written joined to its noun.
  const Text firstFour = join(std::vector<Text>(words.begin(), words.begin() + 4), u" ");
  // Five typed words answer to four in the verse, since يا is written joined to أيها there. The
  // match therefore cannot rely on equal word counts, nor on the hamza as typed.
  copyInEditor(u"يا أيها الناس اعبدوا ربكم:جزء");
  tick();
  ASSERT_EQ(m.LSorah.size(), 1u);
  // The streamed text is evaluated only when the check fails, so at(0) is not reached while the
  // list is empty.
  EXPECT_TRUE(t.messageBox.shown.empty()) << toUtf8(t.messageBox.shown.at(0).text);
  // With the closing bracket right after the fourth word, the check fails if the writer adds a
  // fifth word or drops one.
  EXPECT_TRUE(holds(body(), bracketed(firstFour))) << toUtf8(body());
}

TEST_F(LoopTest, APartOfVerseCommandAmongSeveralVersesLeavesTheRequestSet) {
  copyInEditor(u"رحمة:جزء");
  tick();
  EXPECT_GT(m.LSorah.size(), 1u);
  for (const Text& row : m.LSorah) EXPECT_TRUE(holds(row, u" رحمة ")) << toUtf8(row);
  EXPECT_EQ(t.windows.resultsShown, 1);
  // Nothing has been written yet, so the request stays open while the list waits for a choice; in
  // the case of a single match the write clears it.
  EXPECT_TRUE(t.engine.styles.Check11);
}

TEST_F(LoopTest, APartOfVerseCommandThatFindsNothingSpoilsNoLaterVerse) {
  copyInEditor(u"كلمة لا توجد:جزء");
  tick(3);
  // The engine keeps the text without its :جزء ending and searches for that; the clipboard itself
  // keeps the full command.
  EXPECT_EQ(m.OldClipBoard, u"كلمة لا توجد");
  EXPECT_EQ(t.clipboard.text, u"كلمة لا توجد:جزء") << "the writer's copy, untouched";
  EXPECT_TRUE(t.engine.styles.Check11);

  const struct {
    const char16_t* command;
    int verse;  // the first verse of الفاتحة that must be typed
  } later[] = {{u"الفاتحة:1", 1}, {u"الفاتحة:2-3", 2}, {u"الفاتحة:كاملة", 1}};
  for (const auto& c : later) {
    t.doc.typeParagraph();
    // The failed part command is repeated before each later command, because a verse written in
    // the previous round may have cleared the request. Each row thus starts with the request set
    // and must still get its whole verse.
    copyInEditor(u"كلمة لا توجد:جزء");
    tick();
    t.doc.typeParagraph();
    copyInEditor(c.command);
    tick();
    EXPECT_TRUE(holds(t.doc.paragraphs().back().text(), printedVerse(u"الفاتحة", c.verse)))
        << toUtf8(c.command) << ": " << toUtf8(t.doc.paragraphs().back().text());
  }
}

// A request ends with its answer: nothing found, several results, a refusal. None of them
// may shut out or change the copies that follow.
TEST_F(LoopTest, ARequestThatEndsWithoutAVerseLeavesTheNextCopyWhole) {
  // Named apart from the table so that its rows can call it. Those rows capture it by reference,
  // so it has to stay alive as long as the table is used.
  auto copyIn = [](TestEngine& e, const Text& command) { e.copyInEditor(command); };
  struct Case {
    const char* what;
    std::function<void(TestEngine&)> request;
  };
  const Case cases[] = {
      {"a toolbar search that finds nothing",
       [](TestEngine& e) {
         e.engine.topBar.Check_ManualSearch = true;
         e.engine.topBar.Search = u"كلمة لا توجد";
       }},
      {"a toolbar search with the hint text still in the box",
       [](TestEngine& e) {
         e.engine.topBar.Check_ManualSearch = true;
         e.engine.topBar.Search = u"اكتب كلمة البحث هنا";
       }},
      {"a part command that finds nothing", [&](TestEngine& e) { copyIn(e, u"كلمة لا توجد:جزء"); }},
      {"a part command with several results", [&](TestEngine& e) { copyIn(e, u"رحمة:جزء"); }},
  };
  for (const Case& c : cases) {
    TestEngine e;
    e.withDefaultSettings();
    e.engine.main.StartIt();
    c.request(e);
    e.engine.main.Timer2();
    e.engine.main.Timer2();
    // No verse was written in any of these cases, so the flag has to be dropped by the request's
    // own end. Left set, it would make later ticks answer the toolbar instead of the next copy.
    EXPECT_FALSE(e.engine.topBar.Check_ManualSearch) << c.what << ": the request is over";
    e.doc.typeParagraph();
    // These words are only a part of البقرة:255. If a part request from before still had effect,
    // just the words would be written, so the whole verse in brackets shows that it does not.
    copyIn(e, u"لا تأخذه سنة ولا نوم");
    e.engine.main.Timer2();
    const Text last = e.doc.paragraphs().back().text();
    EXPECT_TRUE(holds(last, e.engine.styles.OpenItOth + printedVerse(u"البقرة", 255) + e.engine.styles.CloseItOth))
        << c.what << ": the whole verse, not its words: " << toUtf8(last);
  }
}

// The whole-sura panel answers its own request; a copy made while it is chosen is a command
// of its own, and ordinary text is left alone.
TEST_F(LoopTest, TheWholeSuraPanelNeverTakesACopy) {
  // The panel is chosen, but without Check_ManualSearch it asks for nothing yet. A copy made now
  // has to be judged by its own text: ordinary words are left alone, and a command gets its own
  // verse rather than the panel's sura.
  bar.Check_All_Sorah = true;
  bar.tx_all = u"العصر";
  copyInEditor(u"نص عادي");
  tick(2);
  EXPECT_EQ(body(), u"نص عادي");
  EXPECT_EQ(m.CommandsHandled, 0u);
  t.doc.typeParagraph();
  copyInEditor(u"الفاتحة:2");
  tick();
  EXPECT_TRUE(holds(t.doc.paragraphs().back().text(), printedVerse(u"الفاتحة", 2)));
  EXPECT_FALSE(holds(t.doc.paragraphs().back().text(), printedVerse(u"العصر", 1)));

  t.doc.typeParagraph();
  bar.Check_All_Sorah = true;  // chosen again: a write ends the panel's turn
  // With this flag the same panel becomes a request, and the tick writes the three verses of
  // العصر.
  bar.Check_ManualSearch = true;
  tick();
  for (int verse = 1; verse <= 3; ++verse)
    EXPECT_TRUE(holds(t.doc.paragraphs().back().text(), printedVerse(u"العصر", verse))) << "the panel's own request";
  EXPECT_FALSE(bar.Check_All_Sorah);
}

TEST_F(LoopTest, TheHelpWordOpensTheShortcutsWhenNothingIsFound) {
  copyInEditor(u"مساعدة");
  tick();
  EXPECT_EQ(t.windows.helpShown, 1);
  EXPECT_EQ(body(), u"مساعدة");
}

TEST_F(LoopTest, TheHandWrittenSuffixWithoutPageFontsOffersTheDownloadPage) {
  for (MessageAnswer answer : {MessageAnswer::Ok, MessageAnswer::Cancel}) {
    TestEngine e;
    e.withDefaultSettings();
    e.messageBox.shown.clear();
    e.engine.main.StartIt();
    // Hand-written mode is already marked as on before the command, so the checks at the end show
    // that the refusal turns it off and does not merely leave it unset.
    e.engine.topBar.Im_hand_on = true;
    e.messageBox.answers.push_back(answer);
    e.copyInEditor(u"البقرة:255 يدوي");
    e.engine.main.Timer2();
    ASSERT_EQ(e.messageBox.shown.size(), 1u);
    const MessageBoxRequest& box = e.messageBox.shown[0];
    EXPECT_EQ(box.title, u"تنبيه خطوط المصحف");
    EXPECT_EQ(box.text, u"لم يتم تثبيت خطوط  مصحف المدينة إلى جهازك\r\nهل تريد الذهاب إلى الموقع لتنزيلها\r\n");
    EXPECT_EQ(box.buttonSet, 2);
    // The page is opened only when the user accepts. The two flags below are cleared with either
    // answer, so the next command is not refused for the same fonts.
    EXPECT_EQ(e.urls.opened, answer == MessageAnswer::Ok ? std::vector<Text>{kMushafFontsPageUrl} : std::vector<Text>{});
    EXPECT_FALSE(e.engine.topBar.Im_hand_on);
    EXPECT_FALSE(e.engine.topBar.Check_Hand_Search);
    EXPECT_EQ(e.doc.mainText(), u"البقرة:255 يدوي") << "nothing written";
  }
}

TEST_F(LoopTest, TheHandWrittenSuffixAsksForThePageFontAndStaysOn) {
  t.engine.state.HandFontsInstalled = true;
  t.engine.state.PageFontsLoaded = true;
  copyInEditor(u"الفاتحة:1 يدوي");
  tick();
  // The database built here holds no glyph text: told so, and written in the printed script.
  ASSERT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_TRUE(holds(t.messageBox.shown[0].text, u"الخط اليدوي غير متاح"));
  // The ending يدوي is taken off before the sura and verse are read, so both come out as for the
  // plain command.
  EXPECT_EQ(t.engine.state.CommandSorah, u"الفاتحة");
  EXPECT_EQ(t.engine.state.CommandAyah, 1);
  EXPECT_EQ(t.doc.noteText(NoteKind::Footnote, 1), u"(1) [سورة الفاتحة:1]");
  EXPECT_FALSE(holds(body(), u"يدوي"));
  EXPECT_TRUE(bar.Check_Hand_Search) << "hand-written mode stays on for the next command";
}

TEST_F(LoopTest, AClipboardHeldByAnotherProgramEndsTheTickAndLosesNothing) {
  copyInEditor(u"البقرة:255");
  t.clipboard.busy = true;
  EXPECT_NO_THROW(tick(2));
  // The tick ends early, yet it has to release this mark. Left set, it would make the following
  // ticks return at once, and the copy would not be taken up when the clipboard is free again.
  EXPECT_FALSE(m.TickRunning);
  EXPECT_EQ(body(), u"البقرة:255");
  // No new copy is made here. A failed read must not count as having seen the copy, so the same
  // one is still waiting and is answered by the next tick.
  t.clipboard.busy = false;
  tick();
  EXPECT_TRUE(holds(body(), printedVerse(u"البقرة", 255)));

  EXPECT_EQ(m.CommandsHandled, 1u) << "taken once, after the clipboard was free again";
}

// A message box that lets the timer tick while it is open, as the real one does.
class TickingMessageBox : public MessageBoxView {
 public:
  explicit TickingMessageBox(Engine& engine) : engine_(engine) {}
  bool innerTickChangedSomething = false;
  // Runs a second tick inside the first, which is still waiting for this answer. A full tick flips
  // the indicator, so an unchanged indicator shows that the inner one stopped before doing
  // anything. Cancel then lets the outer tick finish without opening the download page.
  MessageAnswer run(const MessageBoxRequest&) override {
    Indicator before = engine_.topBar.Searching;
    engine_.main.Timer2();
    innerTickChangedSomething = engine_.topBar.Searching != before;
    return MessageAnswer::Cancel;
  }

 private:
  Engine& engine_;
};

TEST_F(LoopTest, TicksDoNotOverlapWhileAMessageBoxWaits) {
  TickingMessageBox box(t.engine);
  t.engine.ports.messageBox = &box;
  // The fonts are not installed in this engine, so the hand-written ending is what makes the tick
  // show a box.
  copyInEditor(u"البقرة:255 يدوي");
  tick();
  EXPECT_FALSE(box.innerTickChangedSomething) << "the inner tick must end at once, not even flipping the indicator";
  EXPECT_FALSE(m.TickRunning);
}

TEST_F(LoopTest, ToolbarRequestsIgnoreTheClipboardAndTheWindowInFront) {
  // Another program's window is in front and its ordinary text is on the clipboard; either would
  // stop a copied command. A toolbar request depends on neither, as its text comes from the search
  // box.
  t.foreground.windowTitle = u"Untitled - Notepad";
  t.clipboard.copy(u"نص منسوخ");
  bar.Check_ManualSearch = true;
  bar.Search = u"البقرة:255";
  tick();
  EXPECT_TRUE(holds(body(), printedVerse(u"البقرة", 255)));
  EXPECT_FALSE(bar.Check_ManualSearch) << "cleared by the write";
}

TEST_F(LoopTest, ToolbarPanelsBuildTheCommand) {
  struct Case {
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*set)(TopBar&);
    int first, last;  // verses of الفاتحة expected in the document
  };
  // The second row sets both the single-verse and the range flag, and the range decides what is
  // written. No row names a sura: the panels start out on الفاتحة, whose seven verses the third
  // row expects in full.
  const Case cases[] = {
      {[](TopBar& b) { b.Check_One_ayah = true; b.Tx_one_ayah = u"3"; }, 3, 3},
      {[](TopBar& b) { b.Check_One_ayah = b.Check_Range = true; b.Tx_range_start = u"5"; b.Tx_range_End = u"6"; }, 5, 6},
      {[](TopBar& b) { b.Check_All_Sorah = true; }, 1, 7},
  };
  for (const auto& c : cases) {
    TestEngine e;
    e.withDefaultSettings();
    e.engine.main.StartIt();
    e.engine.topBar.Check_ManualSearch = true;
    c.set(e.engine.topBar);
    e.engine.main.Timer2();
    Text written = e.doc.mainText();
    // All seven verses are checked in each case, the absent ones too: a verse has to be in the
    // document exactly when it lies between first and last.
    for (int verse = 1; verse <= 7; ++verse)
      EXPECT_EQ(holds(written, printedVerse(u"الفاتحة", verse)), verse >= c.first && verse <= c.last)
          << verse << ": " << toUtf8(written);
  }
}


}  // namespace
}  // namespace zeloran
