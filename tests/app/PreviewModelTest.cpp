/*
 * Follows a verse through the preview: it enters from the engine's current sura and number or from
 * a row of the results, is shown, and is then written whole or in part into the test document.
 * Each test builds its own TestEngine, whose state the preview model shares, so flags set on the
 * engine steer what the model does. Expected texts come from the verse database or the printed
 * script.
 */
#include <gtest/gtest.h>

#include "app/PreviewModel.h"
#include "support/TestEngine.h"
#include "verses/VerseDatabase.h"

namespace zeloran {
namespace {

using testing::printedVerse;
using testing::TestEngine;

TEST(SelectedPhraseTest, TheSelectionIsWidenedToWholeWords) {
  const Text verse = u"الحمد لله رب العالمين";
  struct Case {
    int start, length;
    const char16_t* phrase;
  };
  // Offsets count from 0: the words start at 0, 6, 10 and 13, with blanks at 5, 9 and 12. Start 3
  // with length 4 covers 3 to 6, which touches the first two words, so both come back whole. Every
  // word in a phrase has a blank before it. For start 6 with length 1, the same letter also stands
  // at 1, so looking the letter up in the verse would give the first word instead.
  const Case cases[] = {
      {6, 3, u" لله"},                         // exactly one word
      {3, 4, u" الحمد لله"},                   // starts and ends inside words
      {6, 6, u" لله رب"},                      // ends exactly at a word's end
      {6, 4, u" لله"},                         // a trailing blank takes in no next word
      {5, 1, u""},                             // a blank alone
      {0, 0, u""},                             // nothing selected
      {0, 21, u" الحمد لله رب العالمين"},      // all of it
      {6, 1, u" لله"},                         // one letter: the word it is in, not its first match
      {13, 100, u" العالمين"},                 // past the end
  };
  for (const Case& c : cases) EXPECT_EQ(selectedPhrase(verse, c.start, c.length), c.phrase) << c.start << "+" << c.length;
}

TEST(PreviewModelTest, ShowVerseMakesTheVerseTheOnlyResult) {
  TestEngine t;
  t.engine.state.CurrentSorah = u"الفاتحة";
  t.engine.state.CurrentAyah = 2;
  // Both flags and the two list entries are left-overs of an earlier search, which showVerse has
  // to clear or replace.
  t.engine.state.FetchOnly = true;
  t.engine.topBar.Check_ManualSearch = true;
  t.engine.main.LSorah = {u"a^1^b", u"c^2^d"};
  PreviewModel p(t.engine);
  ASSERT_TRUE(p.showVerse());
  VerseConnection db;
  db.open(testing::verseDatabasePath());
  const Text imla = db.verseRows(u"الفاتحة", 2).at(0).Imla;
  // The preview shows the text trimmed, while the list entry below keeps the database text as it
  // is.
  EXPECT_EQ(p.shown().text, trimBlanks(imla));
  EXPECT_EQ(t.engine.main.LSorah, std::vector<Text>{u"الفاتحة^2^" + imla});
  EXPECT_EQ(t.engine.state.SelectedRowIndex, 1);
  EXPECT_FALSE(t.engine.state.FetchOnly);
  EXPECT_FALSE(t.engine.topBar.Check_ManualSearch);
}

TEST(PreviewModelTest, ShowVerseShowsNothingWithoutAVerse) {
  for (Text sura : {Text(u"السورة"), Text(), Text(u"ليست سورة")}) {
    TestEngine t;
    t.engine.state.CurrentSorah = sura;
    t.engine.state.CurrentAyah = 1;
    t.engine.main.LSorah = {u"a^1^b"};
    PreviewModel p(t.engine);
    EXPECT_FALSE(p.showVerse());
    // A failed call must leave the earlier results in place.
    EXPECT_EQ(t.engine.main.LSorah.size(), 1u);
  }
}

// A started document with the preview showing a verse of al-Fatiha.
struct FatihaPreview {
  explicit FatihaPreview(int verse) {
    t.withDefaultSettings();
    t.engine.state.CurrentSorah = u"الفاتحة";
    t.engine.state.CurrentAyah = verse;
    // The sura and number must be set before this call, which reads them from the engine.
    shown = p.showVerse();
  }
  // Declared before `p`, because members are built in this order and `p` is built from t.engine.
  TestEngine t;
  PreviewModel p{t.engine};
  bool shown = false;
};

TEST(PreviewModelTest, NoSelectionGivesTheSelectionMessage) {
  FatihaPreview f(2);
  TestEngine& t = f.t;
  ASSERT_TRUE(f.shown);
  f.p.writeSelected(0, 0);
  ASSERT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_EQ(t.messageBox.shown[0].title, u"خطأ في التحديد");
  EXPECT_EQ(t.messageBox.shown[0].text, u"فضلا، حدد جزء من الآية ثم أعد المحاولة");
  EXPECT_EQ(t.doc.mainText(), u"");
}

TEST(PreviewModelTest, WritingTheWholeVerseClearsALeftOverFetchOnly) {
  FatihaPreview f(3);
  TestEngine& t = f.t;
  ASSERT_TRUE(f.shown);
  // Set after the preview is shown, since showVerse clears the flag itself and the write would
  // then have nothing to overcome.
  t.engine.state.FetchOnly = true;
  f.p.writeWholeVerse();
  EXPECT_TRUE(contains(t.doc.mainText(), testing::printedVerse(u"الفاتحة", 3)));
}

TEST(PreviewModelTest, SelectedWordsOfTheThirdRowOfTheSecondPageAreWrittenFromThatVerse) {
  TestEngine t;
  t.withDefaultSettings();
  VerseConnection db;
  db.open(testing::verseDatabasePath());
  std::vector<Text> items;
  for (int v = 1; v <= 7; ++v) items.push_back(u"الفاتحة^" + decimal(v) + u"^" + db.verseRows(u"الفاتحة", v).at(0).Imla);
  for (int v = 1; v <= 6; ++v) items.push_back(u"الناس^" + decimal(v) + u"^" + db.verseRows(u"الناس", v).at(0).Imla);
  t.engine.main.LSorah = items;
  ResultsModel results(t.engine);
  results.load();
  ASSERT_TRUE(results.nextPage());
  PreviewModel p(t.engine);
  PreviewText shown = results.hoverRow(3);  // item 12: الناس 6
  p.showItem(results.hoveredItem(), shown);
  // Items count from 0 and rows from 1. The 7 + 6 verses are items 0 to 12, ten to a page, so row
  // 3 of the second page is 10 + 2 = 12, the last one.
  ASSERT_EQ(p.item(), 12);
  const Text verse = shown.text;
  // The last word of the verse, selected from one letter into it.
  const size_t lastSpace = verse.rfind(u' ');
  ASSERT_NE(lastSpace, Text::npos);
  // The word starts at lastSpace + 1, so this skips its first letter and runs to the end: with 20
  // characters and the blank at 13, start 15 and length 5.
  p.writeSelected(static_cast<int>(lastSpace + 2), static_cast<int>(verse.size() - lastSpace - 2));
  EXPECT_TRUE(t.messageBox.shown.empty());
  // Nothing set the sura or number earlier in this test, so these values come from the chosen
  // item.
  EXPECT_EQ(t.engine.state.CurrentSorah, u"الناس");
  EXPECT_EQ(t.engine.state.CurrentAyah, 6);
  EXPECT_NE(t.doc.mainText(), u"");
  EXPECT_TRUE(contains(t.doc.noteText(NoteKind::Footnote, 1), u"الناس:6"));
}

// A part-of-verse command that finds several verses: the row chosen in the results writes the
// words asked for, with that verse's reference, as a single result would; a plain search
// still writes the whole verse.
TEST(PreviewModelTest, ARowChosenAfterAPartRequestWritesThePartOfThatVerse) {
  struct Case {
    const char16_t* command;
    bool part;
  };
  for (const Case& c : {Case{u"الحمد لله رب العالمين:جزء", true}, Case{u"الحمد لله رب العالمين", false}}) {
    TestEngine t;
    t.withDefaultSettings();
    t.engine.main.StartIt();
    t.copyInEditor(c.command);
    // One timer call handles the copied command; with several verses found it opens the results
    // and leaves the document alone.
    t.engine.main.Timer2();
    ASSERT_EQ(t.windows.resultsShown, 1) << toUtf8(c.command);
    ASSERT_EQ(t.doc.mainText(), Text(c.command)) << "nothing written before the choice";
    ResultsModel results(t.engine);
    results.load();
    int row = 0;
    // `row` counts from 1, as hoverRow expects, and 0 means not found. Only the rows on the page
    // shown are searched.
    for (int r = 1; r <= static_cast<int>(results.rows().size()); ++r)
      if (results.rows()[r - 1].sorah == u"يونس" && results.rows()[r - 1].ayah == u"10") row = r;
    ASSERT_NE(row, 0) << "Yunus 10 is among the results";
    PreviewModel p(t.engine);
    const PreviewText shown = results.hoverRow(row);
    p.showItem(results.hoveredItem(), shown);
    p.writeChosenResult();
    const Text written = t.doc.mainText();
    EXPECT_TRUE(contains(t.doc.noteText(NoteKind::Footnote, 1), u"يونس:10")) << toUtf8(c.command);
    // The full printed verse must be there after the plain search and absent after the part
    // request.
    EXPECT_EQ(contains(written, printedVerse(u"يونس", 10)), !c.part) << toUtf8(c.command) << ": " << toUtf8(written);
    // Measures the whole main text, so a command left standing beside the words counts towards the
    // length too.
    if (c.part) EXPECT_LT(written.size(), printedVerse(u"يونس", 10).size()) << "the words asked for, not the verse";
  }
}

}  // namespace
}  // namespace zeloran
