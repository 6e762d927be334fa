// What every fuzz target checks besides the sanitizers: the text that reaches the engine,
// and documents whose saved parts still parse as XML.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Text.h"
#include "word/memory/MemoryDocument.h"

namespace zeloran::fuzz {

// The input's bytes as text from outside arrives: UTF-8 through the program's edge conversion.
Text edgeText(const uint8_t* data, size_t size);

// The input's bytes as raw UTF-16 code units, paired or not (an odd last byte is dropped).
Text rawUtf16(const uint8_t* data, size_t size);

// No lone surrogate. The edges turn ill-formed text from outside into U+FFFD, so the engine
// never sees one: a target whose input still holds one after edgeText leaves it out.
bool wellFormed(TextView text);

// Aborts with the parser's message and the offending part when `xml` is not well-formed
// XML 1.0 with its namespace prefixes bound.
void requireWellFormedXml(const std::string& partName, const std::string& xml);

// Every XML part of the document's .docx, built in memory.
void requireWellFormedParts(const MemoryDocument& doc);

// The document saved as a .docx file, read back from the package and each part parsed.
void requireWellFormedDocx(const MemoryDocument& doc);

// Aborts with `what` when `condition` does not hold: a finding, kept by the fuzzer.
void require(bool condition, const char* what);

}  // namespace zeloran::fuzz
