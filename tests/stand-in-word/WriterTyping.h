// What the writer does in the document before copying a command: the command typed on a
// line of its own at the end of the document, then selected by dragging the mouse over it
// from the line's start to its end. The stand-in's copy driver does it in its document, and
// the tests do it in a memory document to know what the program should leave there.
#pragma once

#include "word/memory/MemoryDocument.h"

namespace zeloran::standin {

void typeAndSelect(MemoryDocument& document, const Text& command, bool first);

}  // namespace zeloran::standin
