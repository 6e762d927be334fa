// Helpers for the memory document's tests: readable run listings and the note sequence
// the verse writer performs.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <string>

#include "word/memory/MemoryDocument.h"

namespace zeloran::testing {

inline constexpr char16_t kBrackets[] = u"حفص:أقواس";
inline constexpr char16_t kVerseStyle[] = u"حفص:آية:نصي";
inline constexpr char16_t kNoteStyle[] = u"حفص:حاشية سفلية";
inline constexpr char16_t kNumberStyle[] = u"حفص:رقم التوثيق";
inline constexpr char16_t kBodyStyle[] = u"حفص:نص";

// "text/style/font" per run, joined by " | "; a mark shows as #number.
std::string describe(const Paragraph& paragraph);

// A document holding the five styles above.
void addWriterStyles(MemoryDocument& doc);

// The parts of a saved .docx or .dotx package by name; empty when it cannot be opened.
std::map<std::string, std::string> readPackage(const std::filesystem::path& file);

// Types "{", the verse and "}" in their styles, as one verse is written.
void typeVerse(MemoryDocument& doc, const Text& verse);

// The note-text and mark-brackets steps that follow a new note: the note's number in
// brackets, the reference, then back in the text the mark in brackets and two spaces.
void writeNoteAndBrackets(MemoryDocument& doc, const Text& reference);

}  // namespace zeloran::testing
