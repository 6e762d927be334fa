#include "search/Normalise.h"

#include "core/Cp1256.h"

namespace zeloran {
namespace {

Text removeChars(TextView text, TextView chars) {
  Text out;
  out.reserve(text.size());
  for (char16_t c : text)
    if (chars.find(c) == TextView::npos) out.push_back(c);
  return out;
}

// Removing single characters never makes another single character appear, so each group
// goes in one pass; the groups themselves keep their order (a bracket removed between
// two blanks makes a blank pair, a vowel mark removed between them does not).
constexpr TextView kBracketsAndComma = u"()[]}{,";
constexpr TextView kVowelMarks = u"\u064E\u064B\u064F\u064C\u0650\u064D\u0652\u0651";
constexpr TextView kDigits = u"0123456789";

constexpr TextView kSamawatUthmani = u"السموات", kSamawatPlain = u"السماوات";
constexpr TextView kAaidhaUthmani = u"أإذا", kAaidhaPlain = u"أئذا";

}  // namespace

Text foldAlefs(TextView text) {
  Text out(text);
  for (char16_t& c : out) c = foldAlef(c);
  return out;
}

Text normaliseCommand(TextView text, bool foldHamza) {
  Text t = removeChars(text, kBracketsAndComma);
  t = removeAll(t, u"  ");
  t = removeChars(t, kVowelMarks);
  t = replaceAll(t, kSamawatUthmani, kSamawatPlain);
  t = replaceAll(t, kAaidhaUthmani, kAaidhaPlain);
  t = replaceAll(t, u"\u0624\u0648", u"\u0626\u0624");
  // ؤ and ئ are never folded, only the three forms of alef.
  return foldHamza ? foldAlefs(t) : t;
}

WordPathText wordPathText(TextView normalised) {
  Text withoutColons = removeAll(normalised, u":");
  WordPathText r;
  r.normalised = removeChars(withoutColons, kDigits);
  // Only where the removals joined pieces of text can these spellings appear anew.
  r.searchText = replaceAll(replaceAll(r.normalised, kSamawatUthmani, kSamawatPlain), kAaidhaUthmani, kAaidhaPlain);
  return r;
}

Text diacriticFreeText(TextView normalised) {
  return removeAll(replaceAll(normalised, kSamawatUthmani, kSamawatPlain), u"\"");
}

Acceptance acceptance(TextView text) {
  if (text.empty()) return Acceptance::Reject;
  for (size_t k = 1; k <= 6; ++k) {
    // A text shorter than k characters gives its first character.
    char16_t c = k <= text.size() ? text[text.size() - k] : text.front();
    unsigned code = cp1256::encode(c);  // 63 for a character the code page lacks
    if (code == 32) continue;
    if (code >= 239 && code <= 250) return Acceptance::DiacriticFree;
    if (code <= 192) return Acceptance::Reject;
    // 193-238 and 251-255: letters, tatweel, and a few signs that pass.
  }
  return Acceptance::Search;
}

}  // namespace zeloran
