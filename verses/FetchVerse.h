#pragma once

#include <cstdint>

#include "app/Text.h"

namespace zeloran {

class Engine;

// The printed Uthmani verse text is written in this complex-script font.
inline const Text kHafsFont = u"KFGQPC Uthmanic Script HAFS";

// Reads one verse and types it at the insertion point, in the printed or the hand-written
// script as the toolbar says. Sets VerseNotFound when the verse has no row; types nothing
// while FetchOnly is set. A verse with no glyph text is typed in the printed script. A database failure ends it quietly; a word processor failure
// reaches the caller, whose recovery creates missing styles or reports a lost connection.
void FetchVerse(Engine& engine, const Text& sura, int32_t verse);

}  // namespace zeloran
