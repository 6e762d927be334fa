// What a copied or typed command text goes through before it is recognised or searched:
// the fixed removals and replacements, the word path's removals, and the check on the
// last characters that decides whether the text is searched at all.
#pragma once

#include "core/Text.h"

namespace zeloran {

// The hamza forms of alef (أ إ آ) become the bare alef; every other character stays.
constexpr char16_t foldAlef(char16_t c) {
  return c == u'\u0623' || c == u'\u0625' || c == u'\u0622' ? u'\u0627' : c;
}
Text foldAlefs(TextView text);

// Brackets, the Latin comma, blank pairs and vowel marks removed, a few spellings made
// plain; the hamza forms of alef folded when `foldHamza` (the settings' Check8).
Text normaliseCommand(TextView text, bool foldHamza);

// The word path's removals on the normalised text: colons, then digits. `searchText` is
// what is searched (Text1), `normalised` what the diacritic-free search starts from.
struct WordPathText {
  Text searchText;
  Text normalised;
};
WordPathText wordPathText(TextView normalised);

// The text the diacritic-free search looks for, from the word path's normalised text.
Text diacriticFreeText(TextView normalised);

enum class Acceptance {
  Search,         // the last six characters are letters or blanks
  DiacriticFree,  // a character with a vowel mark's code (or ï ô ÷ ù) came first
  Reject,         // punctuation, digits, Latin letters, or a character Windows-1256 lacks
};
// Classifies the last six characters by their Windows-1256 codes, from the end.
Acceptance acceptance(TextView text);

}  // namespace zeloran
