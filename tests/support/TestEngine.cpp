#include "support/TestEngine.h"

#include "verses/VerseDatabase.h"

namespace zeloran::testing {

std::filesystem::path verseDatabasePath() { return ZELORAN_DB_PATH; }

Text printedVerse(TextView sura, int verse) {
  VerseConnection db;
  db.open(verseDatabasePath());
  return trimBlanks(db.verseRows(sura, verse).at(0).OthHafsText);
}

TestEngine::TestEngine()
    : engine(Ports{&doc, &clipboard, &foreground, &messageBox, &plainBox, &urls, &topmost, &windows},
             EnginePaths{verseDatabasePath(), settingsFolder.path()}) {}

void TestEngine::withDefaultSettings() {
  engine.styles.LoadIt();
  engine.styles.StyleCreat();
}

}  // namespace zeloran::testing
