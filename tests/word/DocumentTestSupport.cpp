/*
 * Builds documents the way a verse is written and turns results into text that tests can compare.
 * A caller first adds the styles, since applying a missing one throws, then types a verse, adds a
 * footnote or endnote itself, and calls writeNoteAndBrackets while the insertion point is still in
 * that note. Results are read back as a run listing or, after a save, as the parts of the package.
 */
#include "word/DocumentTestSupport.h"

#include <zip.h>

namespace zeloran::testing {

std::string describe(const Paragraph& paragraph) {
  std::string out;
  for (const Run& run : paragraph.runs) {
    if (!out.empty()) out += " | ";
    out += run.note == NoteKind::None ? toUtf8(run.text) : "#" + toUtf8(run.text);
    out += "/" + toUtf8(run.style) + "/" + toUtf8(run.fontBi);
  }
  return out;
}

void addWriterStyles(MemoryDocument& doc) {
  for (const char16_t* name : {kBrackets, kVerseStyle, kNoteStyle, kNumberStyle, kBodyStyle})
    doc.addCharacterStyle(name);
}

void typeVerse(MemoryDocument& doc, const Text& verse) {
  doc.setSelectionStyle(kBrackets);
  doc.typeText(u"{");
  doc.setSelectionStyle(kVerseStyle);
  doc.setFontNameBi(u"KFGQPC Uthmanic Script HAFS");
  doc.typeText(verse);
  doc.setSelectionStyle(kBrackets);
  doc.typeText(u"}");
}

void writeNoteAndBrackets(MemoryDocument& doc, const Text& reference) {
  // Home goes before the note's number, so the brackets are typed around it: 1 becomes (1).
  doc.homeKey(MoveUnit::Line, false);
  doc.typeText(u"(");
  doc.moveRight(MoveUnit::Character, 1, false);
  doc.typeText(u")");
  doc.homeKey(MoveUnit::Line, true);
  doc.setSelectionStyle(kNoteStyle);
  doc.endKey(MoveUnit::Line, false);
  doc.setSelectionStyle(kNoteStyle);
  doc.endKey(MoveUnit::Line, false);
  doc.typeText(u" ");
  doc.typeBackspace();
  doc.endKey(MoveUnit::Line, false);
  doc.typeText(reference);
  doc.leaveNote();
  // After leaveNote the insertion point is before the mark: the bracket goes in front of it, End
  // with extend selects the mark to style it, and the closing bracket follows.
  doc.setSelectionStyle(kNumberStyle);
  doc.typeText(u"(");
  doc.endKey(MoveUnit::Line, true);
  doc.setSelectionStyle(kNumberStyle);
  doc.endKey(MoveUnit::Line, false);
  doc.typeText(u")");
  doc.typeText(u" ");
  doc.setSelectionStyle(kBodyStyle);
  doc.typeText(u" ");
}

std::map<std::string, std::string> readPackage(const std::filesystem::path& file) {
  std::map<std::string, std::string> parts;
  int error = 0;
  const std::u8string name = file.u8string();  // libzip takes UTF-8 names on Windows
  zip_t* zip = zip_open(reinterpret_cast<const char*>(name.c_str()), ZIP_RDONLY, &error);
  if (!zip) return parts;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
    zip_stat_t stat;
    zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat);
    // The entry's uncompressed size, so one read takes it whole.
    std::string data(stat.size, '\0');
    zip_file_t* entry = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
    zip_fread(entry, data.data(), stat.size);
    zip_fclose(entry);
    parts[stat.name] = data;
  }
  zip_close(zip);
  return parts;
}


}  // namespace zeloran::testing
