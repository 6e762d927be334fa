#include "support/TestEngine.h"

namespace zeloran::testing {

std::filesystem::path verseDatabasePath() { return ZELORAN_DB_PATH; }

TestEngine::TestEngine()
    : engine(Ports{&doc, &clipboard, &foreground, &messageBox, &plainBox, &urls, &topmost, &windows},
             EnginePaths{verseDatabasePath(), settingsFolder.path()}) {}

void TestEngine::withDefaultSettings() {
  engine.styles.LoadIt();
  engine.styles.StyleCreat();
}

}  // namespace zeloran::testing
