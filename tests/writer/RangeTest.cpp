// Blocks of verses and whole suras: one bracket pair, the verses one blank apart, one
// reference naming the verses actually written.
#include <gmock/gmock.h>

#include "verses/FontEncoding.h"
#include "settings/Styles.h"
#include "writer/WriterTestSupport.h"

namespace zeloran::testing {
namespace {

// The verses first..last of a sura as a block shows them: one blank between two verses.
Text block(const Text& sura, int first, int last) {
  // Both ends are included and the blank goes before each verse except the first, so a block of
  // one verse has no blank and one with last below first is empty.
  Text text;
  for (int n = first; n <= last; ++n) text += (n > first ? u" " : u"") + printedVerse(sura, n);
  return text;
}

class RangeTest : public WriterTest {};

TEST_F(RangeTest, WholeSuraIsOneBlockWithOneReference) {
  selectCommand(u"الفاتحة:كاملة");
  e.topBar.Check_All_Sorah = e.topBar.AyahNumberSearch = true;
  // 500 is only an upper bound. The sura has 7 verses, so the block ends there and the reference
  // says 1-7.
  writeRange(u"الفاتحة", 1, 500);

  std::vector<RunView> expected{{u"{", kBracketStyle, u""}};
  for (int n = 1; n <= 7; ++n) {
    // The blank between two verses is a run of its own, in the verse style but without the verse
    // font.
    if (n > 1) expected.push_back({u" ", kVersePrintedStyle, u""});
    expected.push_back({printedVerse(u"الفاتحة", n), kVersePrintedStyle, kHafsFont});
  }
  expected.insert(expected.end(), {{u"}", kBracketStyle, u""}, {u"(", kNoteMarkStyle, u""}, {u"#1", kNoteMarkStyle, u""},
                                   {u")", kNoteMarkStyle, u""}, {u" ", kBodyStyle, u""}});
  EXPECT_EQ(mainRuns(t.doc), expected);
  EXPECT_EQ(t.doc.noteText(NoteKind::Footnote, 1), u"(1) [سورة الفاتحة:1-7]");
  EXPECT_EQ(t.doc.undoGroupsClosed(), 2) << "the program's styles, then the block: one undo step each";

  // The range state must be cleared at the end, since later commands run on the same engine.
  EXPECT_FALSE(e.main.InRange || e.main.MoreVersesFollow || e.state.VerseNotFound);
  EXPECT_FALSE(e.topBar.Check_All_Sorah);
  EXPECT_TRUE(e.topBar.AyahNumberSearch) << "a whole sura stops before 500 and leaves its panel";
  EXPECT_EQ(t.engine.main.CommandsHandled, 1u);
  EXPECT_TRUE(e.main.Text1.empty());
}

// The bounds are floats, as the range takes them; writtenFirst and writtenLast are the whole verse
// numbers expected in the document.
struct RangeCase {
  const char* sura;
  float first, last;
  int writtenFirst, writtenLast;
  const char* reference;
};

class RangeCaseTest : public RangeTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeCaseTest, WritesTheVersesThatExistAndNamesThemInTheReference) {
  const RangeCase& c = GetParam();
  const Text sura = fromUtf8(c.sura);
  // Mode 1 puts the reference into the text. Ranges take their mode from Option1, whereas parts
  // use Option2.
  e.styles.Option1 = 1;
  writeRange(sura, c.first, c.last);
  EXPECT_EQ(t.doc.mainText(), u"{" + block(sura, c.writtenFirst, c.writtenLast) + u"}" + fromUtf8(c.reference));
  // The reference is the last run: unlike a part in mode 1, a block gets no blank in the body
  // style after it.
  EXPECT_EQ(mainRuns(t.doc).back().style, kInTextReferenceStyle);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, RangeCaseTest,
    ::testing::Values(RangeCase{"البقرة", 280, 290, 280, 286, " [سورة البقرة:280-286]"},  // past the sura's end
                      RangeCase{"الفاتحة", 3, 3, 3, 3, " [سورة الفاتحة:3-3]"},           // one verse
                      RangeCase{"الفاتحة", 2.5f, 4, 2, 4, " [سورة الفاتحة:2-4]"}));      // a half goes to even

TEST_F(RangeTest, ReversedRangeShowsTheMessageAndChangesNothing) {
  selectCommand(u"الفاتحة:5-2");
  writeRange(u"الفاتحة", 5, 2);
  // This message goes through the plain box, not the message box that reports database and Word
  // errors.
  EXPECT_EQ(t.plainBox.shown, std::vector<Text>{u"خطأ في أرقام الآيات"});
  EXPECT_EQ(t.doc.mainText(), u"الفاتحة:5-2");
  // Unlike a refused part, a reversed range leaves the command uncounted.
  EXPECT_EQ(t.engine.main.CommandsHandled, 0u);
}

TEST_F(RangeTest, ToolbarRequestUsesItsPanelAndResetsTheToolbarAtTheLastVerse) {
  TopBar& bar = e.topBar;
  bar.Check_ManualSearch = bar.Check_Range = bar.Picture2 = true;
  bar.Tx_range_sorah = u"الفاتحة";
  bar.Tx_range_start = u"2";
  // The blanks around the 4 must not stop it from being read as a number.
  bar.Tx_range_End = u" 4 ";
  e.styles.Option1 = 1;
  // The arguments name another sura and other verses on purpose: the panel's values have to win
  // over them.
  writeRange(u"البقرة", 100, 120);

  EXPECT_EQ(t.doc.mainText(), u"{" + block(u"الفاتحة", 2, 4) + u"} [سورة الفاتحة:2-4]");
  EXPECT_FALSE(bar.Check_Range || bar.Picture2 || bar.Check_ManualSearch);
}

TEST_F(RangeTest, ToolbarRangeThatIsNotANumberIsRefusedOnce) {
  TopBar& bar = e.topBar;
  bar.Check_ManualSearch = bar.Check_Range = true;
  bar.Tx_range_End = u"خمسة";
  // The arguments are a valid range, so the empty document at the end shows that the writer does
  // not fall back on them when the panel's number is unreadable.
  writeRange(u"الفاتحة", 1, 2);
  EXPECT_EQ(t.plainBox.shown, std::vector<Text>{u"خطأ في أرقام الآيات"});
  EXPECT_FALSE(bar.Check_ManualSearch) << "the loop would repeat the request, and the message, every tick";
  EXPECT_EQ(t.doc.mainText(), u"");
}

TEST_F(RangeTest, AVerseMissingFromAnEarlierCommandDoesNotCutTheBlockShort) {
  writeVerse(u"الفاتحة", 8);  // the next-verse tab after the last verse
  // The flag stays set after the failed verse. A range has to start with it cleared, or its first
  // verse would look missing as well.
  ASSERT_TRUE(e.state.VerseNotFound);
  e.styles.Option1 = 0;
  writeRange(u"الفاتحة", 1, 3);
  EXPECT_EQ(t.doc.mainText(), u"{" + block(u"الفاتحة", 1, 3) + u"}");
}

TEST_F(RangeTest, AnUnreadableDatabaseWritesNoBlockAndSaysSo) {
  selectCommand(u"الفاتحة:كاملة");
  e.paths.database = "/nonexistent/MizanorTextAndHand.db";
  writeRange(u"الفاتحة", 1, 500);
  // The command text is still in place, so the failure comes before anything is replaced.
  EXPECT_EQ(t.doc.mainText(), u"الفاتحة:كاملة");
  EXPECT_TRUE(t.doc.footnotes().empty());
  ASSERT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_EQ(t.messageBox.shown[0].text, kVerseUnreadable);
  EXPECT_FALSE(e.main.InRange);
}

// The first name is spelled with a final "ه" in place of "ة" and matches no sura; the second case
// asks for verse 8 of a sura with 7.
TEST_F(RangeTest, BlockWhoseFirstVerseDoesNotExistIsNotWritten) {
  const struct {
    const char16_t* sura;
    float first;
    const char16_t* message;
  } cases[] = {{u"الفاتحه", 1.0f, u"لم أجد سورة بهذا الاسم"}, {u"الفاتحة", 8.0f, u"انتهت السورة"}};
  for (const auto& [sura, first, message] : cases) {
    SCOPED_TRACE(toUtf8(sura));
    // A new engine for each case keeps the messages and flags of one out of the counts of the
    // next.
    TestEngine fresh;
    fresh.withDefaultSettings();
    fresh.doc.typeText(u"الأمر");
    // Selects the typed line, so writing anything would replace it and show in the text.
    fresh.doc.homeKey(MoveUnit::Line, true);
    fresh.engine.state.CommandSorah = sura;
    fresh.engine.main.RangeStart = first;
    fresh.engine.main.RangeEnd = 500;
    fresh.engine.topBar.Check_ManualSearch = true;
    fresh.engine.main.Range();
    EXPECT_EQ(fresh.doc.mainText(), u"الأمر");
    ASSERT_EQ(fresh.plainBox.shown.size(), 1u);
    // rfind with position 0 tests for a prefix, so the message may go on after these words.
    EXPECT_EQ(fresh.plainBox.shown[0].rfind(message, 0), 0u) << "nothing written, and the user told why";
    EXPECT_TRUE(fresh.messageBox.shown.empty());
    EXPECT_FALSE(fresh.engine.topBar.Check_ManualSearch);
    EXPECT_FALSE(fresh.engine.main.InRange);
  }
}

class RangeMissingStyleTest : public RangeTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RangeMissingStyleTest, StylesAreCreatedAndTheBlockIsWrittenOnce) {
  t.doc.deleteStyle(fromUtf8(GetParam()));
  writeRange(u"الفاتحة", 1, 3);
  // One block and one footnote: whatever was written before the style failed must not remain
  // beside the complete block.
  EXPECT_EQ(t.doc.mainText(), u"{" + block(u"الفاتحة", 1, 3) + u"}(1) ");
  EXPECT_EQ(t.doc.footnotes().size(), 1u);
  EXPECT_EQ(t.doc.noteText(NoteKind::Footnote, 1), u"(1) [سورة الفاتحة:1-3]");
  EXPECT_TRUE(t.messageBox.shown.empty());
}

// The verse style fails inside a verse's own write; the bracket and note styles in the
// range writer's own calls, before and after the verses.
INSTANTIATE_TEST_SUITE_P(Styles, RangeMissingStyleTest,
                         ::testing::Values("حفص:آية:نصي", "حفص:أقواس", "حفص:حاشية سفلية"));

TEST_F(RangeTest, WordGoneInTheMiddleStopsTheBlockWithOneMessage) {
  const Text third = printedVerse(u"الفاتحة", 3);
  bool gone = false;
  // The callback sees each call's name and text and returns an error number, or 0 to let it
  // through. Once the third verse is typed the flag stays set, so later calls fail too, as with a
  // Word that has been closed.
  FailingWord word(t.doc, [&](const char* call, const Text& text) {
    if (std::string(call) == "typeText" && text == third) gone = true;
    return gone ? kWordGone : 0;
  });
  e.ports.word = &word;
  writeRange(u"الفاتحة", 1, 500);

  ASSERT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_EQ(t.messageBox.shown[0].title, u"برنامج الوورد مغلق");
  // The blank before verse 3 was typed before the failure, hence the trailing blank and no closing
  // bracket.
  EXPECT_EQ(t.doc.mainText(), u"{" + block(u"الفاتحة", 1, 2) + u" ") << "what was typed stays";
  EXPECT_FALSE(e.main.InRange || e.main.MoreVersesFollow);

  // Word is back: the next verse is written alone, with its own brackets and reference.
  gone = false;
  e.styles.Option1 = 1;
  writeVerse(u"الفاتحة", 1);
  // Compares only the end, because the unfinished block is still in front. The verse gets its own
  // brackets, so no range state leaked into it.
  EXPECT_TRUE(endsWith(t.doc.mainText(), u"{" + printedVerse(u"الفاتحة", 1) + u"} [سورة الفاتحة:1]"));
}

TEST_F(RangeTest, WordGoneBeforeTheBlockShowsTheMessageOnceAndDropsTheRequest) {
  e.topBar.Check_ManualSearch = e.topBar.Check_All_Sorah = true;
  e.topBar.tx_all = u"الفاتحة";
  t.doc.setClosed(true);
  // The error has to end inside the writer as a message and not reach the caller.
  EXPECT_NO_THROW(writeRange(u"البقرة", 1, 500));
  t.doc.setClosed(false);

  ASSERT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_EQ(t.messageBox.shown[0].title, u"برنامج الوورد مغلق");
  EXPECT_FALSE(e.topBar.Check_ManualSearch) << "the loop would repeat the request, and the message, every tick";
  EXPECT_FALSE(e.main.InRange || e.main.MoreVersesFollow);
  EXPECT_EQ(t.doc.mainText(), u"");
}

TEST_F(RangeTest, HandScriptWithoutPageFontsWarnsOnceForTheBlock) {
  e.topBar.Check_Hand_Search = true;
  // The user declines the printed script, so nothing is written and the other verses must not ask
  // again.
  t.messageBox.answers = {MessageAnswer::Cancel};
  writeRange(u"البقرة", 1, 500);
  EXPECT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_EQ(t.doc.mainText(), u"");
}

// The database goes away after the first verse: the block ends at the first failed read
// instead of asking for every verse number up to its end.
TEST_F(RangeTest, ADatabaseThatGoesAwayMidBlockEndsTheBlock) {
  TempFolder folder;
  e.paths.database = folder.path() / "verses.db";
  // The test deletes its database, so it works on a copy.
  std::filesystem::copy_file(verseDatabasePath(), e.paths.database);
  const Text first = printedVerse(u"البقرة", 1);
  int typed = 0;
  FailingWord word(t.doc, [&](const char* call, const Text& text) {
    if (std::string(call) != "typeText") return 0;
    // The file goes while verse 1 is being typed, so the read of verse 2 is the first to fail and
    // the reference says 1-1.
    if (text == first) std::filesystem::remove(e.paths.database);
    // A stop for a runaway loop: the exception makes the EXPECT_NO_THROW below fail instead of
    // letting the test run on.
    if (++typed > 100) throw std::runtime_error("the block did not stop");
    return 0;
  });
  e.ports.word = &word;
  e.styles.Option1 = 1;
  // The end is far beyond the range of a 32-bit int, so the loop cannot be left to count up to it.
  EXPECT_NO_THROW(writeRange(u"البقرة", 1, 99999999999.f));
  EXPECT_EQ(t.doc.mainText(), u"{" + first + u"} [سورة البقرة:1-1]");
  ASSERT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_EQ(t.messageBox.shown[0].text, u"تعذر قراءة هذه الآية من قاعدة الآيات");
  EXPECT_FALSE(e.main.InRange || e.main.MoreVersesFollow);
}

// By hand, a verse without glyph text is written in the printed script; the blank after
// each verse is in the style of that verse.
TEST_F(RangeTest, TheBlankAfterAVerseTakesThatVersesStyle) {
  TempFolder folder;
  // Verse 2 has an empty glyph text, which forces the printed script between two verses written by
  // hand.
  e.paths.database = writeVerseFixture(folder.path(), {
      {u"س", 1, u"أ ب", u"QCF_P001", u"ﭑ ﭒ", u"أ ب"},
      {u"س", 2, u"ج د", u"QCF_P001", u"", u"ج د"},
      {u"س", 3, u"ه و", u"QCF_P001", u"ﭓ ﭔ", u"ه و"},
  });
  // With the fonts marked as present, the missing glyph text is the only reason left for a
  // warning.
  e.state.HandFontsInstalled = e.state.PageFontsLoaded = true;
  e.topBar.Check_Hand_Search = true;
  writeRange(u"س", 1, 3);
  std::vector<Text> blankStyles;
  // Keeps the first two blanks, those after verses 1 and 2; a later one, after the note mark,
  // belongs to the body style.
  for (const RunView& run : mainRuns(t.doc))
    if (run.text == u" " && blankStyles.size() < 2) blankStyles.push_back(run.style);
  EXPECT_EQ(blankStyles, (std::vector<Text>{kVerseHandStyle, kVersePrintedStyle}));
  EXPECT_EQ(t.messageBox.shown.size(), 1u) << "told once that the hand-written script lacks a verse";
}

}  // namespace
}  // namespace zeloran::testing
