// One verse's row, read from the database the engine names.
#pragma once

#include <cstdint>

#include "core/Text.h"
#include "verses/VerseDatabase.h"

namespace zeloran {

class Engine;

enum class VerseLookup { Found, NotFound, Unreadable };

// Reads what the verse fetch types (OthHafsText, OthManiFont, OthManiHand) with one open
// of the database; changes no state.
VerseLookup readVerse(Engine& engine, const Text& sura, int32_t verse, VerseRecord& row);

}  // namespace zeloran
