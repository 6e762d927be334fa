// Sura names as writers type them: with or without hamza on the alef, with a final ى or
// ي, or the sura's number; each resolved to the name the verse table stores.
#pragma once

#include <optional>
#include <vector>

#include "core/Text.h"

namespace zeloran {

// The name as compared: blanks at the ends removed; with `foldHamza` (the settings' Check8)
// the alef forms أ إ آ ٱ made bare and ى made ي.
Text suraNameKey(TextView name, bool foldHamza);

// The stored name of the sura `typed` names among `names` (the 114 stored names in order),
// by name or by its number 1-114 in any digit form; nothing when it names no sura.
std::optional<Text> findSura(const std::vector<Text>& names, TextView typed, bool foldHamza);

// For a name that names no sura: the `most` stored names nearest to it as writers misspell
// them (hamza forms, ة for ه, ى for ي, a missing or extra "ال", letters wrong), the nearest
// first; none for an empty name or a number.
std::vector<Text> nearestSuraNames(const std::vector<Text>& names, TextView typed, size_t most = 3);

}  // namespace zeloran
