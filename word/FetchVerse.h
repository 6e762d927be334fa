// A verse typed into the document at the insertion point, as read from the database
// (verses/ReadVerse.h).
#pragma once

#include <cstdint>

#include "core/Text.h"
#include "verses/VerseDatabase.h"

namespace zeloran {

class Engine;

// Told once in a run when the hand-written script is asked for and the verse database has
// no glyph text for the verse: it is then written in the printed script. Callers that read
// the verse before typing anything tell it then, not between a bracket and the verse.
inline const Text kHandScriptMissing =
    u"الخط اليدوي غير متاح: قاعدة الآيات لا تحوي نص خطوط المصحف، فتُكتب الآيات بالخط المطبوع";
void tellIfNoGlyphText(Engine& engine, const VerseRecord& row);

// Types a verse read by readVerse at the insertion point, in the printed or the hand-written
// script as the toolbar says. A verse with no glyph text is typed in the printed script.
void typeVerse(Engine& engine, const VerseRecord& row);

// Reads one verse and types it. Sets VerseNotFound when the verse has no row; types nothing
// while FetchOnly is set. A database failure ends it quietly; a word processor failure
// reaches the caller, whose recovery creates missing styles or reports a lost connection.
void FetchVerse(Engine& engine, const Text& sura, int32_t verse);

}  // namespace zeloran
