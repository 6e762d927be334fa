// The verse text as the font it is typed in expects it. The verse data is written for the
// KFGQPC Hafs fonts, which draw a few marks at code points that mean other marks in
// Unicode; every other font needs those marks at their Unicode code points.
#pragma once

#include <array>

#include "core/Text.h"

namespace zeloran {

// The printed Uthmani verse text is written in this complex-script font.
inline const Text kHafsFont = u"KFGQPC Uthmanic Script HAFS";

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

// A brace that the Quran fonts the settings name draw as one of the Mushaf's ornate brackets;
// any other font draws a programming brace there, and the ornate bracket only at its own code
// point. The ornate parentheses are not mirrored in a right-to-left line: the one Unicode calls
// "right" stands on the right, where a right-to-left verse opens.
struct OrnateBracket {
  char16_t brace;   // as the settings hold it
  char16_t ornate;  // the same bracket for a stand-in font
  const char* why;
};

inline constexpr std::array<OrnateBracket, 2> kOrnateBrackets{{
    {u'{', u'\uFD3F', "opening: ORNATE RIGHT PARENTHESIS, on the right of the verse"},
    {u'}', u'\uFD3E', "closing: ORNATE LEFT PARENTHESIS, on the left of the verse"},
}};

// A bracket text for the font it is typed in: unchanged in the font the settings name
// (`named`), with the braces of kOrnateBrackets made ornate in a stand-in for it.
Text bracketTextForFont(TextView bracket, const Text& named, const Text& typedIn);
// The other way: a bracket text as shown in a stand-in, back as the settings hold it.
Text bracketTextForSettings(TextView shown);

}  // namespace zeloran
