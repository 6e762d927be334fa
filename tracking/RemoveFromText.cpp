#include "core/Engine.h"
#include "word/WordSession.h"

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
// selects what remains of it: the text the style command styles, and nothing before it (the
// paragraph mark before a heading, selected too, would go with the next Enter). The deletion
// opens the command's one undo step, which the style action closes.
void MainForm::RemoveFromText(int n) {
  WordSession& word = e_.word();
  int copiedLength = 0;
  tryStep([&] { copiedLength = static_cast<int>(word.selectionText().size()); });
  if (!StyleCommandOpen) tryStep([&] {
      word.beginUndoGroup(kStyleCommandUndoName);
      StyleCommandOpen = true;
    });
  // Collapses the selection to its end, where the copied text ends.
  tryStep([&] { word.moveRight(MoveUnit::Word, 1, false); });
  for (int i = 0; i < n + 1; ++i) tryStep([&] { word.typeBackspace(); });
  const int kept = copiedLength - n - 1;
  StyleTextSelected = kept > 0;
  if (StyleTextSelected) tryStep([&] { word.moveLeft(MoveUnit::Character, kept, true); });
}

}  // namespace zeloran
