// The XML parts of a .docx made from a memory document (WordprocessingML, transitional).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "word/memory/MemoryDocument.h"

namespace zeloran::docx {

struct Part {
  std::string name;  // path inside the package
  std::string xml;
};

// Every part of the package, [Content_Types].xml first; a template's main part has the
// template content type.
std::vector<Part> buildParts(const MemoryDocument& doc, bool asTemplate = false);

// The text as UTF-8 without the characters XML 1.0 forbids (C0 controls but tab, line feed
// and carriage return; U+FFFE, U+FFFF), a lone surrogate as U+FFFD: what the document's
// writers, .docx and JSON alike, put out.
std::string xmlSafeUtf8(TextView text);

// Text for XML content and attribute values: the five special characters escaped and the
// characters XML 1.0 forbids dropped.
std::string escape(TextView text);

}  // namespace zeloran::docx
