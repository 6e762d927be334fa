/*
 * Classifies the characters of a printed word and splits the word into carriers with their marks.
 * Signs have to be taken out with withoutSigns before unitsOf runs, since unitsOf would store them
 * as marks of the preceding carrier. The vowel and tanween tests then read those stored marks.
 */
#include "verses/UthmaniScript.h"

namespace zeloran::uthmani {

bool isLetter(char16_t c) { return (c >= 0x0621 && c <= 0x063A) || (c >= 0x0641 && c <= 0x064A) || c == kAlefWasla; }

bool isMark(char16_t c) { return c == kTatweel || (c >= 0x064B && c <= 0x065F) || c == kDaggerAlef || (c >= 0x06D6 && c <= 0x06ED); }

bool isCarrier(char16_t c) { return isLetter(c) || c == kTatweel || c == kSmallWaw || c == kSmallYa; }

bool isWaqfSign(char16_t c) { return c >= 0x06D6 && c <= 0x06DB; }

namespace {

// Calls sign(c) for every pause sign of the word and keep(c) for everything else that stays.
template <typename Sign, typename Keep>
void scanSigns(TextView word, Sign sign, Keep keep) {
  char16_t letter = 0;
  for (char16_t c : word) {
    // Marks leave letter unchanged, so in U+0635 U+064E U+06DC the small high seen still belongs
    // to the sad and is kept.
    if (isLetter(c)) letter = c;
    if (isWaqfSign(c) || (c == kSmallHighSeen && letter != kSad)) sign(c);
    else if (c != kRubElHizb && c != kSajdah) keep(c);
  }
}

}  // namespace

Text withoutSigns(TextView word) {
  Text out;
  scanSigns(word, [](char16_t) {}, [&](char16_t c) { out.push_back(c); });
  return out;
}

int pauseSigns(TextView word) {
  int n = 0;
  scanSigns(word, [&](char16_t) { ++n; }, [](char16_t) {});
  return n;
}

Vowel Unit::vowel() const {
  // The first vowel mark in stored order decides; others, such as shadda, are passed over, so
  // shadda alone gives None.
  for (char16_t m : marks) {
    if (m == kFatha || m == kFathatan || m == kOpenFathatan) return Vowel::Fatha;
    if (m == kDamma || m == kDammatan || m == kOpenDammatan) return Vowel::Damma;
    if (m == kKasra || m == kKasratan || m == kOpenKasratan) return Vowel::Kasra;
    if (m == kSukun) return Vowel::Sukun;
  }
  return Vowel::None;
}

bool Unit::tanween() const {
  return has(kFathatan) || has(kDammatan) || has(kKasratan) || has(kOpenFathatan) || has(kOpenDammatan) ||
         has(kOpenKasratan);
}

bool Unit::tanweenFatha() const {
  return has(kFathatan) || has(kOpenFathatan) || (has(kFatha) && (has(kSmallHighMeem) || has(kSmallLowMeem)));
}

Units unitsOf(TextView bare) {
  Units units;
  for (char16_t c : bare) {
    // A mark before the first carrier has no unit to join and is dropped.
    if (isCarrier(c)) units.push_back(Unit{c, {}});
    else if (!units.empty()) units.back().marks.push_back(c);
  }
  return units;
}

}  // namespace zeloran::uthmani
