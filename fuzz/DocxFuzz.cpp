// Arbitrary text typed into the in-memory document and saved as a .docx whose XML parts must
// still parse. Control characters of the input steer the typing: LF a new paragraph, 0x01 a
// footnote, 0x02 an endnote, 0x03 back out of the note, 0x04 the last piece typed becomes a
// character style applied to what follows, 0x05 selects the last piece typed (as the program
// selects a command it typed: whole characters, never half of a surrogate pair).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzChecks.h"
#include "word/memory/MemoryDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zeloran;
  const Text input = fuzz::edgeText(data, size);
  if (!fuzz::wellFormed(input)) return -1;

  MemoryDocument doc;
  Text piece, typed;
  auto typePiece = [&] {
    if (!piece.empty()) doc.typeText(piece);
    typed = piece;
  };
  try {
    for (char16_t c : input) {
      if (c > 0x05 && c != u'\n') {
        piece += c;
        continue;
      }
      typePiece();
      switch (c) {
        case u'\n': doc.typeParagraph(); break;
        case 0x01: doc.addFootnote(); break;
        case 0x02: doc.addEndnote(); break;
        case 0x03: doc.leaveNote(); break;
        case 0x04:
          if (!doc.hasStyle(piece)) doc.addCharacterStyle(piece);
          doc.setSelectionStyle(piece);
          doc.setFontNameBi(piece);
          break;
        case 0x05: doc.moveLeft(MoveUnit::Character, static_cast<int>(typed.size()), true); break;
        default: break;
      }
      piece.clear();
    }
    typePiece();
  } catch (const WordError&) {
    // The document refused a step, as Word would; what was typed so far is still saved.
  }
  fuzz::requireWellFormedDocx(doc);
  return 0;
}
