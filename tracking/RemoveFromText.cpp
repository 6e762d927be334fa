#include "app/Engine.h"

namespace zeloran {
namespace {

// Each step ignores its own failure: what the others manage is still worth doing.
template <typename Step>
void tryStep(Step&& step) {
  try {
    step();
  } catch (const WordError&) {
  }
}

}  // namespace

// Deletes a shortcut of n characters and its ":" from the end of the copied command and
// selects what remains of it, with the one character before it.
void MainForm::RemoveFromText(int n) {
  WordSession& word = e_.word();
  int copiedLength = 0;
  tryStep([&] { copiedLength = static_cast<int>(word.selectionText().size()); });
  // Collapses the selection to its end, where the copied text ends.
  tryStep([&] { word.moveRight(MoveUnit::Word, 1, false); });
  for (int i = 0; i < n + 1; ++i) tryStep([&] { word.typeBackspace(); });
  if (copiedLength - n > 0) tryStep([&] { word.moveLeft(MoveUnit::Character, copiedLength - n, true); });
}

}  // namespace zeloran
