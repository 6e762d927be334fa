/*
 * Sets up the engine tests use and reads expected verse texts straight from the built database,
 * not through the engine.
 */
#include "support/TestEngine.h"

#include <stdexcept>

#include "verses/VerseDatabase.h"
#include "settings/Styles.h"

namespace zeloran::testing {

std::filesystem::path verseDatabasePath() { return ZELORAN_DB_PATH; }

// Throws when the verse is missing, so a test cannot go on with an empty text.
Text printedVerse(TextView sura, int verse) {
  VerseConnection db;
  db.open(verseDatabasePath());
  auto rows = db.verseRows(sura, verse);
  if (rows.empty()) throw std::runtime_error("no such verse in the data: " + toUtf8(sura));
  return trimBlanks(rows.front().OthHafsText);
}

TestEngine::TestEngine() : EngineOver(doc) {}

void TestEngine::withDefaultSettings() {
  engine.styles.LoadIt();
  engine.styles.StyleCreat();
}

}  // namespace zeloran::testing
