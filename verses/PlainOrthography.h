// The verse in plain (dictation) orthography, made from its Uthmani text: the Imla column
// that the word search reads, and the Stops column that the part-of-verse writer aligns
// word for word with the printed text.
#pragma once

#include "core/Text.h"

namespace zeloran {

// One Uthmani word, marks and signs included, in plain orthography. The vocative comes
// out as two words ("يا أيها"), as writers type it.
Text plainWord(TextView uthmaniWord);

// How many pause signs the word carries.
int pauseSignCount(TextView uthmaniWord);

// The verse's plain words joined by single blanks, with a blank before the first and after
// the last, so that both are found as whole words. `verse` is the text without its number.
Text imlaOfVerse(TextView verse);

// One plain word per Uthmani word (the vocative joined to its word), a "|" entry after each
// pause sign, and the verse number last, as the printed text ends with it.
Text stopsOfVerse(TextView verse, TextView verseNumber);

}  // namespace zeloran
