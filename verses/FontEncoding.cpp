#include "verses/FontEncoding.h"

namespace zeloran {

bool isHafsEncodedFont(const Text& family) {
  Text upper = family;
  for (char16_t& c : upper)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return upper.starts_with(u"KFGQPC") && upper.find(u"HAFS") != Text::npos;
}

Text verseTextForFont(TextView verse, const Text& family) {
  Text text(verse);
  if (isHafsEncodedFont(family)) return text;
  for (char16_t& c : text)
    for (const HafsOnlyCodePoint& p : kHafsOnlyCodePoints)
      if (c == p.hafs) c = p.unicode;
  return text;
}

}  // namespace zeloran
