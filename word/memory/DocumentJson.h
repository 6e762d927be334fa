// The document as the JSON dump shows it, whichever word processor holds it: the in-memory
// document and the live Writer document are both dumped through here, so that the two can
// be compared as they are.
#pragma once

#include <string>
#include <vector>

#include "word/memory/MemoryDocument.h"

namespace zeloran {

struct NoteSnapshot {
  int id = 0;      // the id the reference mark's run carries
  int number = 0;  // as displayed
  std::vector<Paragraph> paragraphs;  // the first run of the first paragraph is the note's own mark
};

struct DocumentSnapshot {
  std::vector<Paragraph> paragraphs;
  std::vector<NoteSnapshot> footnotes, endnotes;  // in document order
  std::vector<StyleDefinition> styles;            // the styles added to the document
};

// {"paragraphs":[{"runs":[{"text","style","font_bi","note","number"}]}],
//  "footnotes":[{"number","paragraphs"}], "endnotes":[...], "styles":[{"name","type","font"}]}
std::string documentJson(const DocumentSnapshot& document);

}  // namespace zeloran
