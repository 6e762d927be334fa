/*
 * Finds a sura from what the user typed, by number or by name, and suggests names when the
 * spelling is off. findSura needs equal keys from suraNameKey, whereas nearestSuraNames ranks the
 * names by edit distance between looser spelling keys. Both return the list's own spelling, and a
 * number relies on the list being in sura order.
 */
#include "search/SuraNames.h"

#include <algorithm>
#include <cmath>

#include "search/Normalise.h"

namespace zeloran {

Text suraNameKey(TextView name, bool foldHamza) {
  Text key = trimBlanks(name);
  if (!foldHamza) return key;
  for (char16_t& c : key) {
    if (c == u'\u0671') c = u'\u0627';  // alef wasla, as Uthmani text gives it
    else if (c == u'\u0649') c = u'\u064A';
    else c = foldAlef(c);
  }
  return key;
}

std::optional<Text> findSura(const std::vector<Text>& names, TextView typed, bool foldHamza) {
  double number = 0;
  if (readNumber(typed, number)) {
    // With 114 names, 2 gives names[1], while 0, 115 and 2.5 give nothing.
    if (number >= 1 && number <= static_cast<double>(names.size()) && number == std::floor(number))
      return names[static_cast<size_t>(number) - 1];
    return std::nullopt;
  }
  const Text key = suraNameKey(typed, foldHamza);
  if (key.empty()) return std::nullopt;
  for (const Text& name : names)
    if (suraNameKey(name, foldHamza) == key) return name;
  return std::nullopt;
}

namespace {

// The name as misspellings are compared: hamza forms bare, ة and ه one letter, ى and ي one
// letter, no marks, no tatweel, no blanks, no "ال" in front.
Text spellingKey(TextView name) {
  Text key;
  for (char16_t c : suraNameKey(name, true)) {
    if (c == u'\u0629') c = u'\u0647';
    if (c == u' ' || c == u'\u0640' || (c >= u'\u064B' && c <= u'\u065F') || c == u'\u0670') continue;
    key += c;
  }
  // The article goes only when at least two letters remain: "البقرة" is compared as "بقره", but a
  // three-letter key stays whole.
  if (key.size() > 3 && key.compare(0, 2, u"\u0627\u0644") == 0) key.erase(0, 2);
  return key;
}

// Levenshtein distance in a single row: after pass i, row[j] is the cost of turning the first i
// letters of `a` into the first j of `b`.
size_t editDistance(const Text& a, const Text& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      // Here row[j] still holds the previous pass, row[j - 1] already this one; `diagonal` saves
      // the value overwritten one step earlier.
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::vector<Text> nearestSuraNames(const std::vector<Text>& names, TextView typed, size_t most) {
  const Text key = spellingKey(typed);
  // A sura's number out of range is no misspelt name.
  double number = 0;
  if (key.empty() || readNumber(typed, number)) return {};
  struct Found {
    size_t distance, lengthGap, index;
  };
  std::vector<Found> found;
  for (size_t i = 0; i < names.size(); ++i) {
    const Text name = spellingKey(names[i]);
    const size_t gap = name.size() > key.size() ? name.size() - key.size() : key.size() - name.size();
    found.push_back({editDistance(key, name), gap, i});
  }
  // Equal distances go to the closer length, and full ties keep the list's order because the sort
  // is stable.
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.lengthGap < b.lengthGap;
  });
  std::vector<Text> nearest;
  for (size_t k = 0; k < found.size() && k < most; ++k) nearest.push_back(names[found[k].index]);
  return nearest;
}

}  // namespace zeloran
