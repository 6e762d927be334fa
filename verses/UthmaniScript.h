// The letters, marks and signs of the printed Uthmani (KFGQPC Hafs) text, and a word read as
// letters with the marks written on each.
#pragma once

#include <vector>

#include "core/Text.h"

namespace zeloran::uthmani {

constexpr char16_t kHamza = 0x0621, kAlefMadda = 0x0622, kAlefHamza = 0x0623, kWawHamza = 0x0624,
                   kAlefHamzaBelow = 0x0625, kYaHamza = 0x0626, kAlef = 0x0627, kBa = 0x0628, kDal = 0x062F,
                   kDhal = 0x0630, kRa = 0x0631, kZain = 0x0632, kSeen = 0x0633, kSad = 0x0635, kTatweel = 0x0640,
                   kFa = 0x0641, kKaf = 0x0643, kLam = 0x0644, kNoon = 0x0646, kHeh = 0x0647, kWaw = 0x0648,
                   kAlefMaksura = 0x0649, kYa = 0x064A, kAlefWasla = 0x0671;
constexpr char16_t kFathatan = 0x064B, kDammatan = 0x064C, kKasratan = 0x064D, kFatha = 0x064E, kDamma = 0x064F,
                   kKasra = 0x0650, kShadda = 0x0651, kRoundZero = 0x0652, kMadda = 0x0653, kHamzaAbove = 0x0654,
                   kHamzaBelow = 0x0655, kDaggerAlef = 0x0670, kSukun = 0x06E1;
// The open tanween of the Mushaf.
constexpr char16_t kOpenKasratan = 0x0656, kOpenFathatan = 0x0657, kOpenDammatan = 0x065E;
constexpr char16_t kSmallHighSeen = 0x06DC, kRubElHizb = 0x06DE, kSmallHighMeem = 0x06E2, kSmallWaw = 0x06E5,
                   kSmallYa = 0x06E6, kSmallHighYa = 0x06E7, kSmallHighNoon = 0x06E8, kSajdah = 0x06E9,
                   kEasedHamza = 0x06EC, kSmallLowMeem = 0x06ED;

// The Arabic letters of the text, the alef wasla included.
bool isLetter(char16_t c);
// Vowel marks, tatweel, the small letters and the Quranic signs.
bool isMark(char16_t c);
// A letter, a tatweel or a small waw or ya: what a letter's marks are written on.
bool isCarrier(char16_t c);
// The waqf signs, U+06D6 to U+06DB.
bool isWaqfSign(char16_t c);

// The word without its pause signs (waqf signs, and the small high seen of a short pause:
// on a sad it marks the letter read as seen, and stays) and its section and prostration signs.
Text withoutSigns(TextView word);
// How many pause signs the word carries.
int pauseSigns(TextView word);

enum class Vowel { None, Fatha, Damma, Kasra, Sukun };

// A carrier with the marks written on it.
struct Unit {
  char16_t base = 0;
  Text marks;

  bool has(char16_t m) const { return marks.find(m) != Text::npos; }
  Vowel vowel() const;
  bool tanween() const;
  // A fathatan, or a fatha written with the small meem of iqlab (سُوٓءَۢا).
  bool tanweenFatha() const;
  // The round zero over a letter that is not read.
  bool silent() const { return has(kRoundZero); }
  bool hamzaCarrier() const { return base == kHamza || (base == kTatweel && has(kHamzaAbove)); }
};

using Units = std::vector<Unit>;

// The word, signs already removed, as carriers with their marks.
Units unitsOf(TextView bare);

}  // namespace zeloran::uthmani
