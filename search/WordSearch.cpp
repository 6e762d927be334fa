#include "search/WordSearch.h"

#include "search/Normalise.h"
#include "verses/VerseDatabase.h"

namespace zeloran {
namespace {

constexpr char16_t kFieldSeparator = u'^';
constexpr char16_t kBareAlef = u'\u0627';

}  // namespace

Text paddedSearchText(TextView text) { return u" " + trimBlanks(text) + u" "; }

Text matchedSearchText(TextView padded, bool insideWords) {
  return insideWords ? trimBlanks(padded) : Text(padded);
}

FoldedMatcher::FoldedMatcher(TextView needle) : needle_(needle) {
  // A folded row holds no hamza form of alef, so a needle with one never matches.
  for (char16_t c : needle_)
    if (foldAlef(c) != c) possible_ = false;
  // Horspool's shifts, keyed by a character's low byte, for the row's characters as they
  // stand: the hamza forms of alef take the bare alef's shift. Characters that share a key
  // take the smallest shift among them, which only makes a shift shorter, never wrong.
  shift_.fill(needle_.size());
  for (size_t i = 0; i + 1 < needle_.size(); ++i) {
    const size_t shift = needle_.size() - 1 - i;
    shift_[needle_[i] & 0xFF] = shift;
    if (needle_[i] == kBareAlef)
      for (char16_t hamza : {u'\u0623', u'\u0625', u'\u0622'}) shift_[hamza & 0xFF] = shift;
  }
}

bool FoldedMatcher::foundIn(TextView haystack) const {
  if (!possible_) return false;
  const size_t m = needle_.size();
  if (m == 0) return true;
  const char16_t* h = haystack.data();
  const char16_t* n = needle_.data();
  const char16_t last = n[m - 1];
  for (size_t end = m - 1; end < haystack.size();) {
    const char16_t c = h[end];
    if (foldAlef(c) == last) {
      const char16_t* start = h + end - (m - 1);
      size_t j = 0;
      while (j + 1 < m && foldAlef(start[j]) == n[j]) ++j;
      if (j + 1 == m) return true;
    }
    end += shift_[c & 0xFF];
  }
  return false;
}

bool containsFolded(TextView haystack, TextView needle) { return FoldedMatcher(needle).foundIn(haystack); }

std::vector<Text> findVerseRows(VerseConnection& db, TextView searchText, bool foldHamza) {
  std::vector<Text> rows;
  if (foldHamza) {
    const FoldedMatcher matcher(searchText);
    db.wholeTableScan([&](TextView imla) { return matcher.foundIn(imla); },
                      [&](const VerseRowView& row) { rows.push_back(resultRow(row.sorah, row.Ayah, row.Imla)); });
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
  // Digits written in place: a search may list a thousand rows and more.
  char16_t digits[12];
  size_t count = 0;
  uint32_t magnitude = verse < 0 ? 0u - static_cast<uint32_t>(verse) : static_cast<uint32_t>(verse);
  do {
    digits[count++] = static_cast<char16_t>(u'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (verse < 0) digits[count++] = u'-';
  Text row;
  row.reserve(sura.size() + count + imla.size() + 2);
  row.append(sura).push_back(kFieldSeparator);
  while (count > 0) row.push_back(digits[--count]);
  row.push_back(kFieldSeparator);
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
