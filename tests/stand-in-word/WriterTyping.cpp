/*
 * Puts each command after the first in a new paragraph, collapsing the whole-story selection first
 * so that typing replaces no earlier text.
 */
#include "stand-in-word/WriterTyping.h"

namespace zeloran::standin {

void typeAndSelect(MemoryDocument& document, const Text& command, bool first) {
  if (!first) {
    document.wholeStory();
    document.moveRight(MoveUnit::Character, 1, false);  // Ctrl+End
    document.typeParagraph();
  }
  document.typeText(command);
  document.homeKey(MoveUnit::Line, false);
  document.endKey(MoveUnit::Line, true);
}

}  // namespace zeloran::standin
