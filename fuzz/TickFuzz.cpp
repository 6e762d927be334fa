// A copied command through the whole copy-tracking loop into the in-memory document. Each
// line of the input is typed in the document, selected and copied with the editor in front,
// and the loop ticks until it has handled it, as the command line runs its commands. A first
// byte 0x10-0x1F sets the toolbar's modes first (its low bits: 1 part of a verse, 2 the
// hand-written script, 4 a single result previewed, 8 the hand-written fonts installed and
// loaded). The document's .docx parts and its JSON must come out well-formed.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzChecks.h"
#include "support/TestEngine.h"

namespace {

using namespace zeloran;

// Three whole long suras stay well inside the second an input may take under the sanitizers.
constexpr size_t kMaxCommands = 3;
constexpr int kTicksPerCommand = 2;  // the one that takes the copy, and one that finds nothing new

void copyAndTick(testing::TestEngine& t, const Text& command, bool first) {
  if (!first) {
    t.doc.wholeStory();
    t.doc.moveRight(MoveUnit::Character, 1, false);
    t.doc.typeParagraph();
  }
  t.doc.typeText(command);
  t.doc.moveLeft(MoveUnit::Character, static_cast<int>(command.size()), true);
  t.clipboard.copy(command);
  for (int i = 0; i < kTicksPerCommand; ++i) t.engine.main.Timer2();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  unsigned modes = 0;
  if (size > 0 && data[0] >= 0x10 && data[0] <= 0x1F) {
    modes = data[0] - 0x10;
    ++data;
    --size;
  }
  const Text input = fuzz::edgeText(data, size);
  if (!fuzz::wellFormed(input)) return -1;
  const std::vector<Text> commands = split(input, u"\n");
  if (commands.size() > kMaxCommands) return -1;

  testing::TestEngine t;
  t.withDefaultSettings();
  t.engine.topBar.Check_PartOfAyah = modes & 1;
  t.engine.topBar.Check_Hand_Search = modes & 2;
  t.engine.topBar.Check_custum = modes & 4;
  t.engine.state.HandFontsInstalled = t.engine.state.PageFontsLoaded = modes & 8;
  t.engine.main.StartIt();
  for (size_t i = 0; i < commands.size(); ++i) copyAndTick(t, commands[i], i == 0);

  fuzz::requireWellFormedParts(t.doc);
  const nlohmann::json dump = nlohmann::json::parse(t.doc.toJson(), nullptr, false);
  fuzz::require(!dump.is_discarded(), "the document's JSON does not parse");
  return 0;
}
