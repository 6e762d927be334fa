/*
 * Tests the word search from the inside out: the folded substring match, the query over a small
 * verse table, and Command1, which acts on the number of hits. Hits travel as texts of the form
 * sura^verse^text, which readResultRow takes apart again. One hit is written or previewed, several
 * open the results window, and none leaves the writer's text and clipboard alone.
 */
#include <gtest/gtest.h>

#include "FixtureDatabase.h"
#include "search/WordSearch.h"
#include "support/TestEngine.h"
#include "verses/VerseDatabase.h"
#include "settings/Styles.h"

namespace zeloran {
namespace {

using testing::FixtureVerse;
using testing::TempFolder;
using testing::TestEngine;

// The fixture rows share one sura, so a verse number alone identifies a row in the expected lists.
const Text kSura = u"النور";

// One searching rule a row.
const std::vector<FixtureVerse> kVerses = {
    {kSura, 1, u" ربنا غفرانك "},
    {kSura, 2, u" قال غفر له "},
    {kSura, 3, u" والله يغفر "},
    {kSura, 4, u"غفر في أوله"},  // no blank before its first or after its last word
    {kSura, 5, u" قال أنا خير "},
    {kSura, 6, u" إنا أنزلناه "},
    {kSura, 7, u" آمن الرسول "},
    {kSura, 8, u" قال انا "},
    {kSura, 9, u" ما قال 'نعم' و%10 "},
};

// Keeps the order of the rows, so the expected lists check the order too. A row that cannot be
// read makes value() throw and fails the test instead of dropping out unnoticed.
std::vector<int> versesOf(const std::vector<Text>& rows) {
  std::vector<int> verses;
  for (const Text& row : rows) verses.push_back(readResultRow(row).value().verse);
  return verses;
}

TEST(ContainsFolded, MatchesTheRowWithItsAlefsFolded) {
  struct Case {
    const char16_t* row;
    const char16_t* needle;
    bool expected;
  };
  // Only the row is folded, never the needle, so the needle must arrive with its alefs already
  // folded: أنا is not found even in a row that holds it. An empty needle matches even an empty
  // row, so callers have to stop empty searches themselves. The D rows guard against comparing low
  // bytes alone, since U+0644 and U+0044 both end in 44.
  const Case cases[] = {
      {u" قال أنا ", u" انا ", true},  {u" إنا ", u"انا", true},     {u" آمن ", u" امن ", true},
      {u" أنا ", u"أنا", false},         // a folded row has no hamza alef left
      {u" قال الله ", u" الله ", true},  {u" قال اللهم ", u" الله ", false},
      {u"ابن", u"بنا", false},            // the anchor found, the rest past the end
      {u"اا", u"ا", true},                {u"أ", u"ا", true},        {u"ب", u"ا", false},
      {u" ", u" ", true},                 {u"قل", u"قلب", false},    {u"", u"", true},
      {u"بابا ابن", u"ابن", true},          {u"نننن اأب", u"ااب", true},  // after partial matches
      {u"DDDلله", u"لله", true},            {u"Dلل", u"للD", false},   // ل and D share a low byte
  };
  for (const auto& c : cases)
    EXPECT_EQ(containsFolded(c.row, c.needle), c.expected) << toUtf8(c.row) << " / " << toUtf8(c.needle);
}

// Runs the query without the engine, on a connection to the fixture table.
class FindVerseRows : public ::testing::Test {
 protected:
  void SetUp() override { db.open(testing::writeFixtureDatabase(folder.path(), kVerses)); }
  // Follows the path of a real search: blanks are put around the text, insideWords decides whether
  // they stay in the needle, and the query runs with the result. The helper folds nothing in the
  // text, so cases with folding on pass plain alefs.
  std::vector<int> search(TextView text, bool foldHamza, bool insideWords) {
    return versesOf(findVerseRows(db, matchedSearchText(paddedSearchText(text), insideWords), foldHamza));
  }
  // Declared before the connection, so the connection is destroyed first, while the folder holding
  // its file still exists.
  TempFolder folder;
  VerseConnection db;
};

TEST_F(FindVerseRows, WholeWordsHamzaFoldingAndLiteralCharacters) {
  struct Case {
    const char16_t* text;
    bool check8, check9;
    std::vector<int> expected;
  };
  // A whole word is one with a blank on both sides. غفر therefore finds only verse 2: verse 1
  // continues the word, verse 3 has a letter before it, and verse 4 starts with it but has no
  // blank in front. The % and _ rows would list other verses too if the query treated them as SQL
  // wildcards.
  const Case cases[] = {
      {u"غفر", true, false, {2}},
      {u"غفر", true, true, {1, 2, 3, 4}},
      {u"غفر", false, false, {2}},
      {u"غفر", false, true, {1, 2, 3, 4}},
      {u"انا", true, false, {5, 6, 8}},
      {u"انا", false, false, {8}},
      {u"أنا", false, false, {5}},
      {u"امن", true, false, {7}},
      {u"امن", false, false, {}},
      {u"اوله", true, false, {}},  // last word without a blank after it
      {u"اوله", true, true, {4}},
      {u" 'نعم' ", true, false, {9}},
      {u"'نعم'", false, false, {9}},
      {u"%", false, true, {9}},
      {u"%", true, true, {9}},
      {u"_", false, true, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(search(c.text, c.check8, c.check9), c.expected)
        << toUtf8(c.text) << " Check8=" << c.check8 << " Check9=" << c.check9;
}

TEST_F(FindVerseRows, RowsKeepTheStoredTextNotTheFoldedOne) {
  EXPECT_EQ(findVerseRows(db, u" انا ", true),
            (std::vector<Text>{u"النور^5^ قال أنا خير ", u"النور^6^ إنا أنزلناه ", u"النور^8^ قال انا "}));
}

TEST(ReadResultRow, TakesSuraAndVerseAndRefusesOtherShapes) {
  // Only the first two carets separate fields, so a caret inside the verse text does no harm. The
  // refused rows lack a caret or have a verse that is no number.
  auto key = readResultRow(u"آل عمران^200^ يا أيها ^ ");
  ASSERT_TRUE(key);
  EXPECT_EQ(key->sura, u"آل عمران");
  EXPECT_EQ(key->verse, 200);
  EXPECT_FALSE(readResultRow(u"السورة"));
  EXPECT_FALSE(readResultRow(u"البقرة^x^نص"));
}

// The word search as the loop runs it, over the fixture table.
class Command1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    t.withDefaultSettings();
    t.messageBox.shown.clear();  // what the set-up showed
    t.engine.paths.database = testing::writeFixtureDatabase(fixtureFolder.path(), kVerses);
    t.clipboard.copy(copied);
    t.engine.main.OldClipBoard = copied;
  }
  void search(const Text& text) {
    t.engine.main.Text1 = text;
    t.engine.main.Command1();
  }
  // Resembles none of the searched words, so a clipboard overwritten by a search would be noticed.
  const Text copied = u"نص منسوخ";
  TempFolder fixtureFolder;
  TestEngine t;
};

TEST_F(Command1Test, OneVerseIsWrittenAndTheClipboardKept) {
  search(u"خير");
  EXPECT_EQ(t.engine.state.LastSearchText, u" خير ");
  EXPECT_EQ(t.engine.state.CurrentSorah, kSura);
  EXPECT_EQ(t.engine.state.CurrentAyah, 5);
  EXPECT_NE(t.doc.mainText().find(u"قال أنا خير"), Text::npos) << toUtf8(t.doc.mainText());
  EXPECT_EQ(t.clipboard.text, copied) << "the writer's clipboard is never written";
  EXPECT_EQ(t.engine.main.CommandsHandled, 1u);
  EXPECT_EQ(t.engine.main.Text1, u"");
  EXPECT_EQ(t.windows.resultsShown, 0);
}

TEST_F(Command1Test, SeveralVersesOpenTheResultsAndWriteNothing) {
  search(u"قال");
  // Verses 2, 5, 8 and 9 hold قال as a whole word.
  EXPECT_EQ(t.engine.main.LSorah.size(), 4u);
  EXPECT_EQ(t.engine.main.LSorahSelected, 0);
  // The close calls are made although no window was opened here, so results or previews of an
  // earlier search cannot linger beside the new ones.
  EXPECT_EQ(t.windows.resultsClosed, 1);
  EXPECT_EQ(t.windows.previewsClosed, 1);
  EXPECT_EQ(t.windows.resultsShown, 1);
  EXPECT_EQ(t.clipboard.text, copied);
  EXPECT_EQ(t.engine.main.OldClipBoard, u"") << "the copy is done with";
  EXPECT_EQ(t.engine.main.Text1, u"");
  EXPECT_EQ(t.doc.mainText(), u"");
}

TEST_F(Command1Test, TheToolbarsPreviewFlagShowsOneVerseInsteadOfWritingIt) {
  t.engine.topBar.Check_custum = true;
  search(u"خير");
  EXPECT_EQ(t.windows.previewsShown, 1);
  EXPECT_EQ(t.doc.mainText(), u"");
  EXPECT_EQ(t.clipboard.text, copied);
}

TEST_F(Command1Test, APartOfVerseRequestWinsOverThePreviewAndIsClearedOnAHit) {
  t.engine.topBar.Check_custum = true;
  t.engine.styles.Check11 = true;
  t.engine.state.FetchOnly = true;
  search(u"خير");
  EXPECT_EQ(t.windows.previewsShown, 0);
  // A hit uses up the request; left set, it would carry over into the next search.
  EXPECT_FALSE(t.engine.styles.Check11);
  EXPECT_FALSE(t.engine.state.FetchOnly);
}

TEST_F(Command1Test, NothingFoundLeavesTextClipboardAndPartRequestInPlace) {
  t.engine.styles.Check11 = true;
  t.engine.state.FetchOnly = true;
  search(u"سلام");
  EXPECT_TRUE(t.engine.main.LSorah.empty());
  // After a miss the text stays in its padded form, with the blanks added for whole-word matching.
  EXPECT_EQ(t.engine.main.Text1, u" سلام ");
  EXPECT_EQ(t.clipboard.text, copied);
  // Unlike after a hit, the request is still there for the next search.
  EXPECT_TRUE(t.engine.styles.Check11);
  EXPECT_TRUE(t.engine.state.FetchOnly);
  EXPECT_EQ(t.windows.resultsShown + t.windows.previewsShown, 0);
}

TEST_F(Command1Test, BlanksAloneSearchNothingEvenInsideWords) {
  // Inside words the surrounding blanks do not count, so blanks alone would shrink to an empty
  // needle, which matches any row.
  t.engine.styles.Check9 = 1;
  // A row left from an earlier search tells the two outcomes apart: a search that ran and missed
  // would empty the list, while one that never ran keeps it.
  t.engine.main.LSorah = {u"النور^1^ ربنا غفرانك "};
  search(u"  ");
  EXPECT_EQ(t.engine.main.LSorah.size(), 1u) << "a search for nothing would list every verse";
  EXPECT_EQ(t.windows.resultsShown, 0);
  EXPECT_EQ(t.clipboard.text, copied);
}

TEST_F(Command1Test, AMissingDatabaseFindsNothingQuietly) {
  // The missing file has to end like an ordinary miss: the list is empty, no exception leaves
  // Command1, and no message box interrupts the writer.
  t.engine.paths.database = fixtureFolder.path() / "missing.db";
  EXPECT_NO_THROW(search(u"خير"));
  EXPECT_TRUE(t.engine.main.LSorah.empty());
  EXPECT_EQ(t.clipboard.text, copied);
  EXPECT_TRUE(t.messageBox.shown.empty());
}

}  // namespace
}  // namespace zeloran
