/*
 * Swaps single code points in verse and bracket text to suit the font, through one table-driven
 * helper whose member pointers choose the direction.
 */
#include "verses/FontEncoding.h"

namespace zeloran {

namespace {

// `text` with each code point `from` of a table row replaced by that row's `to`.
template <typename Row, std::size_t N>
Text replaced(TextView text, const std::array<Row, N>& table, char16_t Row::*from, char16_t Row::*to) {
  Text out(text);
  // The inner loop runs on after a match, so no row's target may be a later row's source; neither
  // table has such a pair.
  for (char16_t& c : out)
    for (const Row& row : table)
      if (c == row.*from) c = row.*to;
  return out;
}

}  // namespace

bool isHafsEncodedFont(const Text& family) {
  Text upper = family;
  for (char16_t& c : upper)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return upper.starts_with(u"KFGQPC") && upper.find(u"HAFS") != Text::npos;
}

Text verseTextForFont(TextView verse, const Text& family) {
  if (isHafsEncodedFont(family)) return Text(verse);
  return replaced(verse, kHafsOnlyCodePoints, &HafsOnlyCodePoint::hafs, &HafsOnlyCodePoint::unicode);
}

Text bracketTextForFont(TextView bracket, const Text& named, const Text& typedIn) {
  if (typedIn == named) return Text(bracket);
  return replaced(bracket, kOrnateBrackets, &OrnateBracket::brace, &OrnateBracket::ornate);
}

Text bracketTextForSettings(TextView shown) {
  return replaced(shown, kOrnateBrackets, &OrnateBracket::ornate, &OrnateBracket::brace);
}

}  // namespace zeloran
