/*
 * Wires an engine to the given word session and to fake ports, and plays the writer's copy for it.
 */
#include "support/EngineOver.h"

#include "support/TestEngine.h"
#include "word/WordSession.h"

namespace zeloran::testing {

EngineOver::EngineOver(WordSession& word)
    : engine(Ports{&word, &clipboard, &foreground, &messageBox, &plainBox, &urls, &topmost, &windows},
             EnginePaths{verseDatabasePath(), settingsFolder.path()}) {}

// Selects backwards by the command's length in UTF-16 units, one character move for each.
void EngineOver::copyInEditor(const Text& command) {
  engine.word().typeText(command);
  engine.word().moveLeft(MoveUnit::Character, static_cast<int>(command.size()), true);
  clipboard.copy(command);
}

}  // namespace zeloran::testing
