/*
 * Opens the database for one lookup and turns any DatabaseError into Unreadable; row is assigned
 * only when the result is Found.
 */
#include "verses/ReadVerse.h"

#include "core/Engine.h"

namespace zeloran {

VerseLookup readVerse(Engine& e, const Text& sura, int32_t verse, VerseRecord& row) {
  try {
    VerseConnection db;
    db.open(e.paths.database);
    auto rows = db.verseScripts(sura, verse);
    if (rows.empty()) return VerseLookup::NotFound;
    row = std::move(rows.front());
    return VerseLookup::Found;
  } catch (const DatabaseError&) {
    return VerseLookup::Unreadable;
  }
}

}  // namespace zeloran
