#include "app/ResultsModel.h"

#include "core/Engine.h"
#include "settings/Styles.h"

namespace zeloran {

ResultRow splitResultItem(TextView item) {
  std::vector<Text> f = split(item, u"^");
  ResultRow r;
  if (f.size() > 0) r.sorah = f[0];
  if (f.size() > 1) r.ayah = f[1];
  // A verse text never holds "^"; should one, the rest of the item is still its text.
  if (f.size() > 2) {
    f.erase(f.begin(), f.begin() + 2);
    r.verse = join(f, u"^");
  }
  return r;
}

PreviewText markSearchWord(TextView verse, TextView lastSearchText, bool insideWords) {
  PreviewText p;
  p.text = trimBlanks(verse);
  const Text word = trimBlanks(lastSearchText);
  if (word.empty()) return p;
  size_t at = Text::npos;
  if (insideWords) {
    at = p.text.find(word);
  } else {
    // The padded search text is a whole word; the verse is padded too, so a word at the
    // start or the end of the verse is found as well.
    const Text padded = u" " + p.text + u" ";
    const size_t found = padded.find(u" " + word + u" ");
    if (found != Text::npos) at = found;  // the word starts one past the blank, at `found` in the text
  }
  if (at == Text::npos) return p;
  p.selectionStart = static_cast<int>(at);
  p.selectionLength = static_cast<int>(word.size());
  return p;
}

void ResultsModel::load() {
  e_.MakeTopmost(WindowName::Result);
  fillPage(0);
  e_.topBar.Check_ManualSearch = false;
}

int ResultsModel::resultCount() const { return static_cast<int>(e_.main.LSorah.size()); }

int ResultsModel::pageCount() const {
  const int pages = (resultCount() + kRowsPerPage - 1) / kRowsPerPage;
  return pages < 1 ? 1 : pages;
}

void ResultsModel::fillPage(int first) {
  const std::vector<Text>& items = e_.main.LSorah;
  rows_.clear();
  highlighted_ = 0;
  for (int i = first; i < first + kRowsPerPage && i < static_cast<int>(items.size()); ++i) {
    rows_.push_back(splitResultItem(items[i]));
    e_.main.LSorahSelected = i;
  }
  firstRow_ = first;
}

bool ResultsModel::nextPage() {
  if (firstRow_ + static_cast<int>(rows_.size()) >= resultCount()) return false;
  fillPage(firstRow_ + kRowsPerPage);
  return true;
}

bool ResultsModel::previousPage() {
  if (firstRow_ == 0) return false;
  fillPage(firstRow_ - kRowsPerPage);
  return true;
}

int ResultsModel::rowAfterStep(int step) {
  const int shown = static_cast<int>(rows_.size());
  if (shown == 0) return 0;
  if (highlighted_ == 0) return step > 0 ? 1 : shown;
  const int target = highlighted_ + step;
  if (target < 1) return previousPage() ? static_cast<int>(rows_.size()) : 1;
  if (target > shown) return nextPage() ? 1 : shown;
  return target;
}

PreviewText ResultsModel::hoverRow(int row) {
  if (row < 1 || row > static_cast<int>(rows_.size())) return {};
  const ResultRow& r = rows_[row - 1];
  SharedState& s = e_.state;
  s.SelectedRowIndex = row;
  highlighted_ = row;
  s.CurrentSorah = r.sorah;
  double number = 0;
  int verse = 0;
  if (readNumber(r.ayah, number) && roundHalfEven(number, verse)) s.CurrentAyah = verse;
  return markSearchWord(r.verse, s.LastSearchText, e_.styles.Check9 != 0);
}

}  // namespace zeloran
