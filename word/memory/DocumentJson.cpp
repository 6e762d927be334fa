// The JSON dump of a memory document, for tests and the command line.
#include <nlohmann/json.hpp>

#include "word/memory/DocumentJson.h"
#include "word/memory/DocxParts.h"

namespace zeloran {
namespace {

using nlohmann::json;

// The names become keys of a style's "font" object. Properties without a case would share the key
// "Unknown" and overwrite each other.
const char* fontPropertyName(FontProperty property) {
  switch (property) {
    case FontProperty::Name: return "Name";
    case FontProperty::NameBi: return "NameBi";
    case FontProperty::Size: return "Size";
    case FontProperty::SizeBi: return "SizeBi";
    case FontProperty::Bold: return "Bold";
    case FontProperty::BoldBi: return "BoldBi";
    case FontProperty::Color: return "Color";
    case FontProperty::Superscript: return "Superscript";
    case FontProperty::Subscript: return "Subscript";
    case FontProperty::StrikeThrough: return "StrikeThrough";
    case FontProperty::DoubleStrikeThrough: return "DoubleStrikeThrough";
    case FontProperty::Hidden: return "Hidden";
    case FontProperty::SmallCaps: return "SmallCaps";
    case FontProperty::AllCaps: return "AllCaps";
    case FontProperty::ItalicBi: return "ItalicBi";
  }
  return "Unknown";
}

json fontValue(const FontValue& value) {
  return std::visit(
      [](const auto& v) -> json {
        // if constexpr is needed because the lambda is compiled once for each alternative. Text is
        // converted to UTF-8, while numbers and flags keep their JSON type, so true is not written
        // as a string.
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, Text>) return docx::xmlSafeUtf8(v);
        else return v;
      },
      value);
}

// Turns the parts of a snapshot into JSON, looking up in that same snapshot the note numbers and
// style fonts its runs refer to. It holds only a reference, so the snapshot must outlive it.
class Dumper {
 public:
  explicit Dumper(const DocumentSnapshot& doc) : doc_(doc) {}

  // Serves the body and, through notes(), the paragraphs inside notes, so both have the same
  // shape. "outline" is left out unless the level is above 0.
  json paragraphs(const std::vector<Paragraph>& paragraphs) const {
    json list = json::array();
    for (const Paragraph& paragraph : paragraphs) {
      json runs = json::array();
      for (const Run& run : paragraph.runs) runs.push_back(this->run(run));
      json entry = {{"runs", std::move(runs)}};
      if (paragraph.outlineLevel > 0) entry["outline"] = paragraph.outlineLevel;
      list.push_back(std::move(entry));
    }
    return list;
  }

  json notes(const std::vector<NoteSnapshot>& notes) const {
    json list = json::array();
    for (const NoteSnapshot& note : notes)
      list.push_back({{"number", note.number}, {"paragraphs", paragraphs(note.paragraphs)}});
    return list;
  }

  json styles() const {
    json list = json::array();
    for (const StyleDefinition& style : doc_.styles) {
      // Starts as an explicit object so that a style without font settings gives {} rather than
      // null.
      json font = json::object();
      for (const auto& [property, value] : style.font) font[fontPropertyName(property)] = fontValue(value);
      list.push_back({{"name", docx::xmlSafeUtf8(style.name)}, {"type", style.type}, {"font", std::move(font)}});
    }
    return list;
  }

 private:
  json run(const Run& run) const {
    json out = {{"text", docx::xmlSafeUtf8(run.text)},
                {"style", docx::xmlSafeUtf8(run.style)},
                {"font_bi", docx::xmlSafeUtf8(effectiveFontBi(run))}};
    // Only runs that carry a note get these two keys; the other three are always present, even
    // when empty.
    if (run.note != NoteKind::None) {
      out["note"] = run.note == NoteKind::Footnote ? "footnote" : "endnote";
      out["number"] = noteNumber(run.note, run.noteId);
    }
    return out;
  }

  // The search stays within one kind, so a footnote and an endnote may share an id. An id without
  // a note gives 0.
  int noteNumber(NoteKind kind, int id) const {
    for (const NoteSnapshot& note : kind == NoteKind::Footnote ? doc_.footnotes : doc_.endnotes)
      if (note.id == id) return note.number;
    return 0;
  }

  // The direct font, else the style's complex-script font.
  Text effectiveFontBi(const Run& run) const {
    // A run's own font wins. Otherwise a run in style "Quote" takes that style's NameBi, and the
    // result is empty if the style is unknown or has no such text value.
    if (!run.fontBi.empty()) return run.fontBi;
    for (const StyleDefinition& style : doc_.styles) {
      if (style.name != run.style) continue;
      auto it = style.font.find(FontProperty::NameBi);
      if (it != style.font.end())
        if (const Text* name = std::get_if<Text>(&it->second)) return *name;
    }
    return Text();
  }

  const DocumentSnapshot& doc_;
};

}  // namespace

std::string documentJson(const DocumentSnapshot& document) {
  Dumper dumper(document);
  json out = {{"paragraphs", dumper.paragraphs(document.paragraphs)},
              {"footnotes", dumper.notes(document.footnotes)},
              {"endnotes", dumper.notes(document.endnotes)},
              {"styles", dumper.styles()}};
  // Indents by two spaces. dump() throws on strings that are not valid UTF-8, which is why
  // document text goes in through docx::xmlSafeUtf8.
  return out.dump(2);
}

std::string MemoryDocument::toJson() const {
  // The two note lists start empty and are filled below. Each note's number is worked out once and
  // stored beside its id, where the Dumper finds it.
  DocumentSnapshot snapshot{paragraphs(), {}, {}, styles()};
  for (NoteKind kind : {NoteKind::Footnote, NoteKind::Endnote})
    for (const Note& note : kind == NoteKind::Footnote ? footnotes() : endnotes())
      (kind == NoteKind::Footnote ? snapshot.footnotes : snapshot.endnotes)
          .push_back({note.id, noteNumber(kind, note.id), note.paragraphs});
  return documentJson(snapshot);
}

}  // namespace zeloran
