#include "word/PartAlignment.h"

#include <algorithm>

#include "search/Normalise.h"

namespace zeloran {
namespace {

const Text kVocative = u"يا";
const Text kPause = u"|";

Text foldBlanks(Text text, int times) {
  for (int i = 0; i < times; ++i) text = replaceAll(text, u"  ", u" ");
  return text;
}

}  // namespace

Text preparePartVerseText(TextView verseText) { return foldBlanks(trimBlanks(verseText), 3); }

std::optional<PartPlace> locatePart(TextView stops, TextView phrase, bool printedScript, bool foldHamza) {
  // The verse's words. The folds are counted: word k must stay word k of the verse text.
  Text s = printedScript ? removeAll(stops, kPause) : Text(stops);
  s = foldBlanks(s, 1);
  if (foldHamza) s = foldAlefs(s);
  s = removeAll(s, kVocative);
  s = trimBlanks(foldBlanks(s, 2));
  const std::vector<Text> S = split(s, u" ");

  // The typed words, every run of blanks folded so that no word is empty.
  Text t = trimBlanks(removeAll(foldHamza ? foldAlefs(trimBlanks(phrase)) : trimBlanks(phrase), kVocative));
  while (contains(t, u"  ")) t = replaceAll(t, u"  ", u" ");
  if (t.empty()) return std::nullopt;
  const std::vector<Text> T = split(t, u" ");

  std::size_t start = 0;
  while (start < S.size() && !contains(S[start], T[0])) ++start;
  if (start == S.size()) return std::nullopt;
  if (T.size() > 1) {
    std::size_t j = start + 1;
    while (j < S.size() && !(S[j - 1] == T[0] && S[j] == T[1])) ++j;
    if (j >= S.size()) return std::nullopt;
    start = j - 1;
  }

  std::size_t count = T.size();
  const std::size_t last = start + count;  // the word right after the part, too
  for (std::size_t k = start; k <= last && k < S.size(); ++k) {
    if (S[k] == kPause) ++count;
  }
  return PartPlace{start, std::min(count, S.size() - start)};
}

}  // namespace zeloran
