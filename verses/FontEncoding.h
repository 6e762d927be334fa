// The verse text as the font it is typed in expects it. The verse data is written for the
// KFGQPC Hafs fonts, which draw a few marks at code points that mean other marks in
// Unicode; every other font needs those marks at their Unicode code points.
#pragma once

#include <array>

#include "app/Text.h"

namespace zeloran {

// One code point the KFGQPC Hafs fonts draw as another mark than Unicode names.
struct HafsOnlyCodePoint {
  char16_t hafs;     // as the verse data has it
  char16_t unicode;  // the same mark for every other font
  const char* why;
};

inline constexpr std::array<HafsOnlyCodePoint, 3> kHafsOnlyCodePoints{{
    {u'\u0657', u'\u08F0', "open fathatan (as in هدى, 2:2); Unicode's U+0657 is the inverted damma"},
    {u'\u065E', u'\u08F1', "open dammatan (as in سنة, 2:255); Unicode's U+065E is the fatha with two dots"},
    {u'\u0656', u'\u08F2', "open kasratan (as in بشيء, 2:255); Unicode's U+0656 is the subscript alef"},
}};

// A family of the KFGQPC fonts that follow the Hafs encoding ("KFGQPC Uthmanic Script HAFS",
// "KFGQPC HAFS Uthmanic Script"), in any letter case.
bool isHafsEncodedFont(const Text& family);

// The verse text for a font: unchanged for the KFGQPC Hafs fonts, with the marks of
// kHafsOnlyCodePoints moved to their Unicode code points for any other font.
Text verseTextForFont(TextView verse, const Text& family);

}  // namespace zeloran
