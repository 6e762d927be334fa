// A whole engine over the in-memory document and scripted ports, with a settings folder
// of its own and the verse database built at set-up.
#pragma once

#include "core/Engine.h"
#include "support/EngineOver.h"
#include "support/FakePorts.h"
#include "word/memory/MemoryDocument.h"

namespace zeloran::testing {

std::filesystem::path verseDatabasePath();

// The printed text of a verse as the built data holds it, trimmed: what the writer types.
Text printedVerse(TextView sura, int verse);

// The document comes first: the engine is built over it.
struct MemoryDocumentHolder {
  MemoryDocument doc;
};

struct TestEngine : MemoryDocumentHolder, EngineOver {
  TestEngine();
  // Loads the settings file (writing the defaults first) and creates the nine styles in
  // the document, as a document started by the program has them.
  void withDefaultSettings();
};

}  // namespace zeloran::testing
