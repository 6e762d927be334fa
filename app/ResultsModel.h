// The results window's state over the word search's rows (LSorah): the page shown, ten
// rows to a page, the scroll thumb, the row under the pointer and what the preview then
// shows with the search word marked. Lengths are in twips.
#pragma once

#include <cstddef>
#include <vector>

#include "core/Text.h"

namespace zeloran {

class Engine;

struct ResultRow {
  Text sorah, ayah, verse;  // the three fields of an LSorah item
};

// Splits an item "sura^verse^text"; missing fields come out empty.
ResultRow splitResultItem(TextView item);

// The verse text the preview shows, with the part to select (start in UTF-16 units).
struct PreviewText {
  Text text;              // trimmed, as the preview's text box shows it
  int selectionStart = 0;
  int selectionLength = 0;  // 0: nothing marked
};

// Where the search word lies in a verse: the trimmed search text anywhere when matching
// inside words, otherwise as a whole word.
PreviewText markSearchWord(TextView verse, TextView lastSearchText, bool insideWords);

class ResultsModel {
 public:
  static constexpr int kRowsPerPage = 10;
  static constexpr int kTrackHeight = 3000, kTrackTop = 285;
  static constexpr int kHeight = 4100;

  explicit ResultsModel(Engine& engine) : e_(engine) {}

  // The window's load: topmost, the first page, the toolbar's request unticked.
  void load();
  // Pages and the thumb.
  int resultCount() const;
  int pageCount() const;
  int thumbHeight() const { return kTrackHeight / pageCount(); }
  int thumbTop() const { return kTrackTop + (firstRow_ / kRowsPerPage) * thumbHeight(); }
  int firstRow() const { return firstRow_; }
  // The rows of the page shown (at most ten).
  const std::vector<ResultRow>& rows() const { return rows_; }
  bool nextPage();      // false when the last item is already shown
  bool previousPage();  // false on the first page

  // The pointer moved over row r (1-based on the page): the current verse, the selected
  // row and the preview's text. nullopt-like: an empty text when r is not a row.
  PreviewText hoverRow(int row);
  int highlightedRow() const { return highlighted_; }  // 0: none
  // The index in LSorah of the row under the pointer, -1 when none.
  int hoveredItem() const { return highlighted_ ? firstRow_ + highlighted_ - 1 : -1; }

  // The keyboard's Up (-1) and Down (+1): the row a step away from the chosen one. Past the
  // page's ends the page turns as the arrows turn it (Down on the last row shows the next
  // page's first row, Up on the first row the previous page's last); at the list's ends the
  // choice stays. With no row chosen, Down takes the first row and Up the last. The row is
  // not chosen yet (hoverRow does that); 0 when the page has no rows.
  int rowAfterStep(int step);

 private:
  void fillPage(int first);

  Engine& e_;
  int firstRow_ = 0;
  int highlighted_ = 0;
  std::vector<ResultRow> rows_;
};

}  // namespace zeloran
