#include "word/DocumentTestSupport.h"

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

}  // namespace zeloran::testing
