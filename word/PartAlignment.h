// Where the words a user typed lie in a verse, counted in the verse's own words. The verse's
// `Stops` text is its words in standard orthography, word for word with the verse text, with
// "|" entries standing for the pause signs that the hand-written script writes as words.
#pragma once

#include <cstddef>
#include <optional>

#include "core/Text.h"

namespace zeloran {

struct PartPlace {
  std::size_t start = 0;  // index of the first word of the part
  std::size_t count = 0;  // words to write, pause signs included
};

// The verse text to write from: trimmed, runs of blanks folded as the data needs.
Text preparePartVerseText(TextView verseText);

// Places `phrase` in the verse. One typed word may be part of a longer verse word; a longer
// phrase is placed by its first two words written in full, at their first occurrence. A
// vocative "يا" is left out on both sides. In the hand-written script (`printedScript`
// false) a pause sign inside the part or right after it is written with it. Nothing when
// the phrase is empty or not in the verse. The place never reaches past the verse's words.
// With `foldHamza` (the search's hamza folding) the hamza forms of alef count as the bare
// alef on both sides, as the search that found the verse compared them.
std::optional<PartPlace> locatePart(TextView stops, TextView phrase, bool printedScript, bool foldHamza);

}  // namespace zeloran
