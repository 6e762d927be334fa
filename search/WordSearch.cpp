#include "search/WordSearch.h"

#include "search/Normalise.h"
#include "verses/VerseDatabase.h"

namespace zeloran {
namespace {

constexpr char16_t kBareAlef = u'\u0627';
constexpr char16_t kFieldSeparator = u'^';

bool matchesFoldedAt(TextView haystack, size_t start, TextView needle) {
  for (size_t j = 0; j < needle.size(); ++j)
    if (foldAlef(haystack[start + j]) != needle[j]) return false;
  return true;
}

// The needle character to look for first: one that folding cannot produce (not the bare
// alef), preferably not a blank, which stands every few letters.
size_t anchorIndex(TextView needle) {
  size_t fallback = TextView::npos;
  for (size_t j = 0; j < needle.size(); ++j) {
    if (needle[j] == kBareAlef) continue;
    if (needle[j] != u' ') return j;
    if (fallback == TextView::npos) fallback = j;
  }
  return fallback;
}

}  // namespace

Text paddedSearchText(TextView text) { return u" " + trimBlanks(text) + u" "; }

Text matchedSearchText(TextView padded, bool insideWords) {
  return insideWords ? trimBlanks(padded) : Text(padded);
}

bool containsFolded(TextView haystack, TextView needle) {
  if (needle.size() > haystack.size()) return false;
  // A folded row holds no hamza form of alef, so a needle with one never matches.
  for (char16_t c : needle)
    if (foldAlef(c) != c) return false;
  size_t anchor = anchorIndex(needle);
  if (anchor == TextView::npos) {  // only bare alefs, or nothing at all
    for (size_t start = 0; start + needle.size() <= haystack.size(); ++start)
      if (matchesFoldedAt(haystack, start, needle)) return true;
    return false;
  }
  // The anchor is never the bare alef, so it matches its folded self only.
  const char16_t a = needle[anchor];
  const size_t last = haystack.size() - needle.size();
  for (size_t pos = haystack.find(a, anchor); pos != TextView::npos; pos = haystack.find(a, pos + 1)) {
    size_t start = pos - anchor;
    if (start > last) return false;
    if (matchesFoldedAt(haystack, start, needle)) return true;
  }
  return false;
}

std::vector<Text> findVerseRows(VerseConnection& db, TextView searchText, bool foldHamza) {
  std::vector<Text> rows;
  if (foldHamza) {
    db.wholeTableScan([&](const VerseRowView& row) {
      if (containsFolded(row.Imla, searchText)) rows.push_back(resultRow(row.sorah, row.Ayah, row.Imla));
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
