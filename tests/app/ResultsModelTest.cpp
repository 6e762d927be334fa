/*
 * Checks how search results are paged, walked through and previewed. The tests fill the engine's
 * LSorah with '^'-separated items, and load() on a ResultsModel must come before its pages and
 * rows are read. Hovering a row writes the chosen verse into the engine's state, which later code
 * reads as the current verse. Rows count from 1 within a page, with 0 for none, while pages and
 * items count from 0. Splitting an item and marking the search word are plain functions, tested
 * without an engine.
 */
#include <gtest/gtest.h>

#include "app/PreviewModel.h"
#include "app/ResultsModel.h"
#include "support/TestEngine.h"

namespace zeloran {
namespace {

using testing::TestEngine;

// n result items "سورةi^i^verse i".
void fillResults(Engine& e, int n) {
  e.main.LSorah.clear();
  // The ayah field counts from 1 and the verse text from 0, so item 12 carries ayah 13 and a text
  // ending in 12. The paging tests below rely on both numbers.
  for (int i = 0; i < n; ++i) e.main.LSorah.push_back(u"سورة^" + decimal(i + 1) + u"^آية رقم " + decimal(i));
}

std::vector<Text> verses(const ResultsModel& r) {
  std::vector<Text> v;
  for (const ResultRow& row : r.rows()) v.push_back(row.verse);
  return v;
}

TEST(ResultsModelTest, PagesOfTenWithAThumbPerPage) {
  struct Case {
    int results, pages, lastPageRows;
  };
  // The sizes cover a part page, an exactly full page and a part page after full ones. For 25
  // results there are 3 pages, the thumb is 3000 / 3 = 1000 high, and on the last page its top is
  // 285 + 2 * 1000 = 2285.
  for (Case c : {Case{2, 1, 2}, Case{10, 1, 10}, Case{19, 2, 9}, Case{25, 3, 5}}) {
    TestEngine t;
    fillResults(t.engine, c.results);
    ResultsModel r(t.engine);
    r.load();
    EXPECT_EQ(r.pageCount(), c.pages) << c.results;
    EXPECT_EQ(r.thumbHeight(), 3000 / c.pages);
    // The page shown after load() is counted first. The refused nextPage() that ends the loop must
    // leave the last page in place, since its rows and thumb are checked next.
    int pages = 1;
    while (r.nextPage()) ++pages;
    EXPECT_EQ(pages, c.pages) << c.results;
    EXPECT_EQ(static_cast<int>(r.rows().size()), c.lastPageRows) << c.results;
    EXPECT_EQ(r.thumbTop(), 285 + (c.pages - 1) * r.thumbHeight());
  }
}

TEST(ResultsModelTest, TwentyFiveResultsPageForwardAndBack) {
  TestEngine t;
  fillResults(t.engine, 25);
  // Set beforehand so that the check after load() proves the model cleared it.
  t.engine.topBar.Check_ManualSearch = true;
  ResultsModel r(t.engine);
  r.load();
  EXPECT_FALSE(t.engine.topBar.Check_ManualSearch);
  EXPECT_EQ(t.topmost.calls, std::vector<WindowName>{WindowName::Result});
  EXPECT_FALSE(r.previousPage());
  EXPECT_EQ(r.firstRow(), 0);
  EXPECT_TRUE(r.nextPage());
  EXPECT_TRUE(r.nextPage());
  EXPECT_EQ(r.firstRow(), 20);
  EXPECT_EQ(verses(r).front(), u"آية رقم 20");
  EXPECT_EQ(verses(r).back(), u"آية رقم 24");
  // A refused turn must not move the page: the step back from here has to land on items 10 to 19.
  EXPECT_FALSE(r.nextPage());
  EXPECT_TRUE(r.previousPage());
  EXPECT_EQ(verses(r).front(), u"آية رقم 10");
  EXPECT_EQ(verses(r).back(), u"آية رقم 19");
  EXPECT_TRUE(r.previousPage());
  EXPECT_EQ(r.firstRow(), 0);
  EXPECT_EQ(r.rows()[0].sorah, u"سورة");
  EXPECT_EQ(r.rows()[0].ayah, u"1");
}

TEST(ResultsModelTest, HoveringARowChoosesItsVerseAndMovesTheHighlight) {
  TestEngine t;
  fillResults(t.engine, 25);
  ResultsModel r(t.engine);
  r.load();
  r.nextPage();
  // Row 3 of the second page is item 10 + 3 - 1 = 12, whose ayah field is 13.
  r.hoverRow(3);
  EXPECT_EQ(t.engine.state.CurrentSorah, u"سورة");
  EXPECT_EQ(t.engine.state.CurrentAyah, 13);
  EXPECT_EQ(t.engine.state.SelectedRowIndex, 3);
  EXPECT_EQ(r.highlightedRow(), 3);
  EXPECT_EQ(r.hoveredItem(), 12);
  r.hoverRow(4);
  EXPECT_EQ(r.highlightedRow(), 4);
  EXPECT_EQ(t.engine.state.CurrentAyah, 14);
  r.hoverRow(11);  // no such row on the page: nothing changes
  EXPECT_EQ(r.highlightedRow(), 4);
  // The highlight belongs to a row of the page shown, so turning the page drops it to 0.
  r.nextPage();
  EXPECT_EQ(r.highlightedRow(), 0);
}

TEST(ResultsModelTest, UpAndDownMoveTheChoiceAndTurnThePageAtItsEnds) {
  struct Case {
    const char* what;
    int results, page, chosen, step;  // page: 0-based; chosen: 0 for none
    int firstRowAfter, rowAfter;
  };
  const Case cases[] = {
      {"down with nothing chosen takes the first row", 25, 0, 0, 1, 0, 1},
      {"up with nothing chosen takes the last row", 25, 2, 0, -1, 20, 5},
      {"down inside the page", 25, 0, 4, 1, 0, 5},
      {"up inside the page", 25, 1, 4, -1, 10, 3},
      {"down on the last row shows the next page", 25, 0, 10, 1, 10, 1},
      {"up on the first row shows the previous page's last", 25, 1, 1, -1, 0, 10},
      {"down on the very last item stays", 25, 2, 5, 1, 20, 5},
      {"up on the very first item stays", 25, 0, 1, -1, 0, 1},
      {"a single page keeps its rows", 3, 0, 3, 1, 0, 3},
      {"no results, no row", 0, 0, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    TestEngine t;
    fillResults(t.engine, c.results);
    ResultsModel r(t.engine);
    r.load();
    for (int p = 0; p < c.page; ++p) r.nextPage();
    if (c.chosen) r.hoverRow(c.chosen);
    // rowAfterStep() may turn the page itself, but it only returns the row to choose; the caller
    // hovers it. From row 10 of the first page a step down gives firstRow 10 and row 1, and
    // hovering that makes ayah 11 current.
    const int row = r.rowAfterStep(c.step);
    EXPECT_EQ(r.firstRow(), c.firstRowAfter) << c.what;
    EXPECT_EQ(row, c.rowAfter) << c.what;
    // Row 0 means there is nothing to choose, so no verse can be checked.
    if (!row) continue;
    // Choosing it makes that item's verse the current one.
    r.hoverRow(row);
    EXPECT_EQ(t.engine.state.CurrentAyah, c.firstRowAfter + row) << c.what;
  }
}

TEST(ResultsModelTest, TheSearchWordIsMarkedAsAWordOrInsideWords) {
  struct Case {
    const char16_t* verse;
    const char16_t* search;
    bool inside;
    int start, length;
  };
  const Case cases[] = {
      {u"قال رب ارحمهما كما", u" رب ", false, 4, 2},
      {u"رب العالمين", u" رب ", false, 0, 2},          // the first word
      {u"الحمد لله رب", u" رب ", false, 10, 2},        // the last word
      {u"  الحمد لله رب  ", u" رب ", false, 10, 2},    // the preview shows the text trimmed
      {u"ربنا آتنا", u" رب ", false, 0, 0},            // only inside a word: not marked as a word
      {u"ربنا آتنا", u" رب ", true, 0, 2},
      {u"قال ربنا", u" رب ", true, 4, 2},
      {u"قال ربنا", u" سماء ", true, 0, 0},
  };
  for (const Case& c : cases) {
    // Start and length are offsets into the trimmed verse. In the first case three letters and a
    // blank come before the word, giving start 4, and the blanks around the search word are not
    // counted in the length of 2. A word that is not found gives 0 and 0.
    PreviewText p = markSearchWord(c.verse, c.search, c.inside);
    EXPECT_EQ(p.text, trimBlanks(c.verse));
    EXPECT_EQ(p.selectionStart, c.start) << toUtf8(c.verse);
    EXPECT_EQ(p.selectionLength, c.length) << toUtf8(c.verse);
  }
}

TEST(ResultsModelTest, AnItemIsSplitIntoItsThreeFields) {
  ResultRow r = splitResultItem(u"البقرة^255^الله لا إله إلا هو");
  EXPECT_EQ(r.sorah, u"البقرة");
  EXPECT_EQ(r.ayah, u"255");
  EXPECT_EQ(r.verse, u"الله لا إله إلا هو");
  // An item without separators still splits: the fields it lacks come out empty.
  EXPECT_EQ(splitResultItem(u"البقرة").verse, u"");
}

}  // namespace
}  // namespace zeloran
