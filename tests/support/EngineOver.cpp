#include "support/EngineOver.h"

#include "support/TestEngine.h"
#include "word/WordSession.h"

namespace zeloran::testing {

EngineOver::EngineOver(WordSession& word)
    : engine(Ports{&word, &clipboard, &foreground, &messageBox, &plainBox, &urls, &topmost, &windows},
             EnginePaths{verseDatabasePath(), settingsFolder.path()}) {}

}  // namespace zeloran::testing
