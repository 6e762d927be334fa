#include "search/WordSearch.h"

#include "search/Normalise.h"
#include "verses/VerseDatabase.h"

namespace zeloran {
namespace {

constexpr char16_t kFieldSeparator = u'^';

}  // namespace

Text paddedSearchText(TextView text) { return u" " + trimBlanks(text) + u" "; }

Text matchedSearchText(TextView padded, bool insideWords) {
  return insideWords ? trimBlanks(padded) : Text(padded);
}

FoldedMatcher::FoldedMatcher(TextView needle) : needle_(needle) {
  // A folded row holds no hamza form of alef, so a needle with one never matches.
  for (char16_t c : needle_)
    if (foldAlef(c) != c) possible_ = false;
  // Horspool's shifts, keyed by a character's low byte: characters that share a key take
  // the smallest shift among them, which only makes a shift shorter, never wrong.
  shift_.fill(needle_.size());
  for (size_t i = 0; i + 1 < needle_.size(); ++i) shift_[needle_[i] & 0xFF] = needle_.size() - 1 - i;
}

bool FoldedMatcher::foundIn(TextView haystack) const {
  if (!possible_) return false;
  const size_t m = needle_.size();
  if (m == 0) return true;
  const char16_t last = needle_[m - 1];
  for (size_t pos = 0; pos + m <= haystack.size();) {
    const char16_t c = foldAlef(haystack[pos + m - 1]);
    if (c == last) {
      size_t j = 0;
      while (j + 1 < m && foldAlef(haystack[pos + j]) == needle_[j]) ++j;
      if (j + 1 == m) return true;
    }
    pos += shift_[c & 0xFF];
  }
  return false;
}

bool containsFolded(TextView haystack, TextView needle) { return FoldedMatcher(needle).foundIn(haystack); }

std::vector<Text> findVerseRows(VerseConnection& db, TextView searchText, bool foldHamza) {
  std::vector<Text> rows;
  if (foldHamza) {
    const FoldedMatcher matcher(searchText);
    db.wholeTableScan([&](const VerseRowView& row) {
      if (matcher.foundIn(row.Imla)) rows.push_back(resultRow(row.sorah, row.Ayah, row.Imla));
    });
  } else {
    for (const VerseRecord& r : db.wordQuery(searchText)) rows.push_back(resultRow(r.sorah, r.Ayah, r.Imla));
  }
  return rows;
}

std::vector<Text> wordSearchRows(VerseConnection& db, TextView text, bool check8, bool check9) {
  if (trimBlanks(text).empty()) return {};
  return findVerseRows(db, matchedSearchText(paddedSearchText(text), check9), check8);
}

Text resultRow(TextView sura, int32_t verse, TextView imla) {
  Text row;
  row.reserve(sura.size() + imla.size() + 8);
  row.append(sura).push_back(kFieldSeparator);
  row.append(decimal(verse)).push_back(kFieldSeparator);
  row.append(imla);
  return row;
}

std::optional<ResultRowKey> readResultRow(TextView row) {
  size_t first = row.find(kFieldSeparator);
  if (first == TextView::npos) return std::nullopt;
  size_t second = row.find(kFieldSeparator, first + 1);
  double number = 0;
  int verse = 0;
  if (second == TextView::npos || !readNumber(row.substr(first + 1, second - first - 1), number) ||
      !roundHalfEven(number, verse))
    return std::nullopt;
  return ResultRowKey{Text(row.substr(0, first)), verse};
}

}  // namespace zeloran
