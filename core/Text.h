// Text helpers on UTF-16 strings, the engine's one text type. Conversions to and from
// UTF-8 happen only at the edges (files, databases, terminals).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zeloran {

using Text = std::u16string;
using TextView = std::u16string_view;

inline constexpr char16_t kReplacementCharacter = u'\uFFFD';

// Ill-formed input (a bad byte, an overlong form, an encoded surrogate, a value past
// U+10FFFF) becomes U+FFFD. A lone surrogate in the text becomes U+FFFD in the UTF-8.
Text fromUtf8(std::string_view utf8);
std::string toUtf8(TextView text);
// Lone surrogates replaced by U+FFFD: what comes from outside (the clipboard) is made valid.
Text validUtf16(TextView text);

// Removes leading and trailing blanks (U+0020 only), as every trim in the program does.
Text trimBlanks(TextView text);

// Replaces every occurrence, scanning left to right without overlaps.
Text replaceAll(TextView text, TextView from, TextView to);
inline Text removeAll(TextView text, TextView what) { return replaceAll(text, what, u""); }

// Splits at every separator; n separators give n + 1 pieces (empty pieces kept).
std::vector<Text> split(TextView text, TextView separator);
Text join(const std::vector<Text>& pieces, TextView separator);

bool contains(TextView text, TextView what);
bool endsWith(TextView text, TextView suffix);
bool startsWith(TextView text, TextView prefix);

// Decimal text of an integer, plain ASCII digits.
Text decimal(long long value);

// Arabic-Indic (U+0660-0669) and Extended Arabic-Indic (U+06F0-06F9) digits as ASCII digits.
Text asciiDigits(TextView text);

// Reads a number as the program's command text does: blanks around it allowed, a decimal
// fraction allowed, nothing else; any of the three digit forms. Returns false when the text does not read as a number.
bool readNumber(TextView text, double& value);

// Rounds to the nearest integer, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Returns false when the result does not fit a 32-bit signed integer.
bool roundHalfEven(double value, int& result);

}  // namespace zeloran
