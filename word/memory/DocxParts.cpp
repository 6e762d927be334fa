/*
 * Turns a memory document into the XML strings of a word-processing package, which buildParts
 * returns as named parts without touching the disk. One Builder first gives styles and notes their
 * ids for the file, then writes the body, notes, styles and settings from those same ids, so a
 * reference in one part finds its target in another. Small helpers build the elements as plain
 * strings and check nothing, so the order of concatenation is the order in the file. Text from the
 * document must pass through escape before it reaches them.
 */
#include "word/memory/DocxParts.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace zeloran::docx {
namespace {

// Goes in front of every part, the relationship and content type parts included.
constexpr char kHeader[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr char kMain[] = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
// A prefix: relationships appends the short type, such as styles or footnotes.
constexpr char kRelationship[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr char kContentType[] = "application/vnd.openxmlformats-officedocument.wordprocessingml.";

// The leading space lets several attributes be joined by plain concatenation. The value goes in
// unescaped, so text from the document has to be escaped by the caller.
std::string attr(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + value + "\"";
}

// Writes a self-closing element; the attributes must already be in the form attr returns.
std::string element(const char* name, const std::string& attributes = "") {
  return std::string("<") + name + attributes + "/>";
}

std::string valued(const char* name, const std::string& value) { return element(name, attr("w:val", value)); }

// A twip is a twentieth of a point, so 12.5 points give 250. Halves round away from zero.
std::string twips(double points) { return std::to_string(std::lround(points * 20)); }

// Word's numbering options as WordprocessingML values.
std::string numberFormat(int style) {
  // The position in this array is the option's number: 0 gives decimal and 4 lowerLetter.
  static const char* const formats[] = {"decimal", "upperRoman", "lowerRoman", "upperLetter", "lowerLetter"};
  // A style outside 0 to 4 falls back to decimal instead of reading past the array.
  return style >= 0 && style < 5 ? formats[style] : "decimal";
}

// 1 restarts the numbers in each section and 2 on each page; other values number continuously.
std::string numberRestart(int rule) {
  return rule == 2 ? "eachPage" : rule == 1 ? "eachSect" : "continuous";
}

// The numbering properties shared by settings.xml and the section; settings.xml also
// names the separator notes.
std::string noteProperties(NoteKind kind, const NoteOptions& options, bool withSeparators) {
  // The same location number means different things for the two kinds: 1 puts footnotes beneath
  // the text but endnotes at the document's end, while 0 means the page bottom and the section's
  // end.
  bool footnote = kind == NoteKind::Footnote;
  const char* tag = footnote ? "w:footnotePr" : "w:endnotePr";
  std::string position = footnote ? (options.location == 1 ? "beneathText" : "pageBottom")
                                  : (options.location == 0 ? "sectEnd" : "docEnd");
  // The schema fixes the order of these children: position, format, start, restart.
  std::string xml = std::string("<") + tag + ">" + valued("w:pos", position) +
                    valued("w:numFmt", numberFormat(options.numberStyle)) +
                    valued("w:numStart", std::to_string(options.startingNumber)) +
                    valued("w:numRestart", numberRestart(options.numberingRule));
  // The ids -1 and 0 are those under which notes() writes the two separators, so both places must
  // change together.
  if (withSeparators) {
    const char* note = footnote ? "w:footnote" : "w:endnote";
    xml += element(note, attr("w:id", "-1")) + element(note, attr("w:id", "0"));
  }
  return xml + "</" + tag + ">";
}

// Font values as the style font properties hold them (Word's True is -1).
bool flag(const FontValue& value) {
  // An int counts as true when it is not zero, so -1 and 1 both do. A double or a text gives
  // false.
  if (const bool* b = std::get_if<bool>(&value)) return *b;
  if (const int* i = std::get_if<int>(&value)) return *i != 0;
  return false;
}

// Whole numbers are accepted beside doubles, so a size stored as int 12 works like 12.0. A bool or
// a text gives 0.
double number(const FontValue& value) {
  if (const double* d = std::get_if<double>(&value)) return *d;
  if (const int* i = std::get_if<int>(&value)) return *i;
  return 0;
}

// Word keeps red in the lowest byte, while the file wants red first: 0x332211 becomes 112233.
// Values outside 24 bits, negative ones included, become auto.
std::string colour(const FontValue& value) {
  int bgr = static_cast<int>(number(value));
  if (bgr < 0 || bgr > 0xFFFFFF) return "auto";
  // Six digits and the terminating zero; the range check above keeps each byte to two digits.
  char hex[7];
  std::snprintf(hex, sizeof hex, "%02X%02X%02X", bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
  return hex;
}

// The name comes back escaped, ready for attr. A value that holds no text gives an empty name.
std::string fontName(const FontValue& value) {
  const Text* text = std::get_if<Text>(&value);
  return text ? escape(*text) : std::string();
}

// A style's run properties, in the order the schema wants them.
std::string styleRunProperties(const std::map<FontProperty, FontValue>& font) {
  // Null means the property was never set, and such a property is left out so that the base
  // style's value still applies.
  auto find = [&](FontProperty p) -> const FontValue* {
    auto it = font.find(p);
    return it == font.end() ? nullptr : &it->second;
  };
  // Three outcomes: unset writes nothing, true writes the bare element, and false writes the value
  // 0, which switches off what the base style may have switched on.
  auto toggle = [&](const char* tag, FontProperty p) {
    const FontValue* v = find(p);
    return v ? (flag(*v) ? element(tag) : valued(tag, "0")) : std::string();
  };
  // The names are gathered first because a run's properties may hold only one w:rFonts. The Bi
  // name fills the complex script slot, the other name the two Latin ones.
  std::string fonts;
  if (const FontValue* v = find(FontProperty::Name)) fonts += attr("w:ascii", fontName(*v)) + attr("w:hAnsi", fontName(*v));
  if (const FontValue* v = find(FontProperty::NameBi)) fonts += attr("w:cs", fontName(*v));
  std::string xml = fonts.empty() ? "" : element("w:rFonts", fonts);
  xml += toggle("w:b", FontProperty::Bold) + toggle("w:bCs", FontProperty::BoldBi) +
         toggle("w:iCs", FontProperty::ItalicBi) + toggle("w:caps", FontProperty::AllCaps) +
         toggle("w:smallCaps", FontProperty::SmallCaps) + toggle("w:strike", FontProperty::StrikeThrough) +
         toggle("w:dstrike", FontProperty::DoubleStrikeThrough) + toggle("w:vanish", FontProperty::Hidden);
  if (const FontValue* v = find(FontProperty::Color)) xml += valued("w:color", colour(*v));
  // Sizes are written in half points, so 10.5 points become 21.
  if (const FontValue* v = find(FontProperty::Size)) xml += valued("w:sz", std::to_string(std::lround(number(*v) * 2)));
  if (const FontValue* v = find(FontProperty::SizeBi)) xml += valued("w:szCs", std::to_string(std::lround(number(*v) * 2)));
  // Both properties share one element, and superscript wins when both are true. If one is set but
  // neither is true, baseline is written to undo a raised or lowered position from the base style;
  // if both are unset, nothing is written.
  const FontValue* superscript = find(FontProperty::Superscript);
  const FontValue* subscript = find(FontProperty::Subscript);
  if (superscript && flag(*superscript)) xml += valued("w:vertAlign", "superscript");
  else if (subscript && flag(*subscript)) xml += valued("w:vertAlign", "subscript");
  else if (superscript || subscript) xml += valued("w:vertAlign", "baseline");
  return xml;
}

// Writes the paragraph's properties in the order the schema demands. paragraphStyle may be null,
// which names no style, and newPage asks for a page break before the paragraph.
std::string paragraphProperties(const Paragraph& p, const char* paragraphStyle, bool newPage = false) {
  std::string xml = paragraphStyle ? valued("w:pStyle", paragraphStyle) : "";
  const std::optional<ParagraphFormat>& f = p.format;
  auto onOff = [](const char* tag, bool on) { return on ? element(tag) : valued(tag, "0"); };
  // With a format each switch is written whether on or off, so the style cannot decide it. newPage
  // is merged into the format's own switch because the element may appear only once.
  if (f) {
    xml += onOff("w:keepNext", f->keepWithNext) + onOff("w:keepLines", f->keepTogether) +
           onOff("w:pageBreakBefore", f->pageBreakBefore || newPage) + onOff("w:widowControl", f->widowControl) +
           onOff("w:suppressLineNumbers", f->noLineNumbers) + onOff("w:suppressAutoHyphens", !f->hyphenation);
  } else if (newPage) {
    xml += element("w:pageBreakBefore");
  }
  // Written both ways because the Normal style that styles() defines is right to left: without the
  // explicit 0 a left-to-right paragraph would inherit that.
  xml += p.rightToLeft ? element("w:bidi") : valued("w:bidi", "0");
  if (f) {
    xml += element("w:spacing", attr("w:before", twips(f->spaceBefore)) + attr("w:after", twips(f->spaceAfter)));
    // A negative first line indent becomes a positive hanging one: -18 points are written as
    // w:hanging 360.
    std::string firstLine = f->firstLineIndentPt < 0 ? attr("w:hanging", twips(-f->firstLineIndentPt))
                                                     : attr("w:firstLine", twips(f->firstLineIndentPt));
    xml += element("w:ind", attr("w:left", twips(f->leftIndentPt)) + attr("w:right", twips(f->rightIndentPt)) + firstLine);
  }
  static const char* const alignments[] = {"left", "center", "right", "both"};
  // The paragraph's own alignment is used, not the format's; setSelectionParagraphFormat copies
  // the format's value there. Values outside 0 to 3 write nothing and leave the alignment to the
  // style.
  if (p.alignment >= 0 && p.alignment < 4) xml += valued("w:jc", alignments[p.alignment]);
  // The file counts outline levels from 0; Word's 10 (body text) is written as no level.
  const int level = p.outlineLevel > 0 ? p.outlineLevel : f ? f->outlineLevel : 10;
  // The paragraph's own level wins over the format's when it is above 0. Level 2 is written as 1,
  // and anything outside 1 to 9 is left out.
  if (level >= 1 && level <= 9) xml += valued("w:outlineLvl", std::to_string(level - 1));
  return "<w:pPr>" + xml + "</w:pPr>";
}

// Writes the parts that depend on the document's content. The ids are fixed in the constructor, so
// the document must outlive the builder and stay unchanged while parts are being made.
class Builder {
 public:
  // Style ids come from the position in the list, so they stay plain ASCII whatever the style is
  // called. Note ids are counted anew for each kind: if a footnote, an endnote and a footnote hold
  // the ids 1, 2 and 3, the footnotes are written as 1 and 2 and the endnote as 1.
  explicit Builder(const MemoryDocument& doc) : doc_(doc) {
    int n = 0;
    for (const StyleDefinition& style : doc.styles()) styleIds_[style.name] = "CharacterStyle" + std::to_string(++n);
    for (NoteKind kind : {NoteKind::Footnote, NoteKind::Endnote}) {
      // The first note gets 1, since -1 and 0 belong to the separators.
      int id = 0;
      for (const Note& note : notesOf(kind)) noteIds_[{kind, note.id}] = ++id;
    }
  }

  std::string document() const {
    // The writer's text begins on the page after a table of contents.
    std::string body = tableOfContents();
    // An empty string means there is no table of contents, and then the text starts on the first
    // page.
    bool newPage = !body.empty();
    for (const Paragraph& p : doc_.paragraphs()) {
      // No owner is passed, so note marks in the body are written as references. Only the first
      // paragraph carries the page break.
      body += paragraph(p, nullptr, nullptr, newPage);
      newPage = false;
    }
    const PageSetup& page = doc_.pageSetup();
    // The page setup is in twips already, so its numbers are written without conversion.
    auto n = [](int twips) { return std::to_string(twips); };
    // The section's properties must be the last child of the body, and their own children follow
    // the schema's order too.
    body += "<w:sectPr>" + noteProperties(NoteKind::Footnote, doc_.footnoteOptions(), false) +
            noteProperties(NoteKind::Endnote, doc_.endnoteOptions(), false) +
            element("w:pgSz", attr("w:w", n(page.width)) + attr("w:h", n(page.height))) +
            element("w:pgMar", attr("w:top", n(page.top)) + attr("w:right", n(page.right)) +
                                   attr("w:bottom", n(page.bottom)) + attr("w:left", n(page.left)) +
                                   attr("w:header", n(page.header)) + attr("w:footer", n(page.footer)) +
                                   attr("w:gutter", n(page.gutter))) +
            element("w:bidi") + "</w:sectPr>";
    return kHeader + std::string("<w:document ") + kMain + "><w:body>" + body + "</w:body></w:document>";
  }

  // Writes all notes of one kind. A document without notes still gets the part with its two
  // separators, which settings.xml refers to.
  std::string notes(NoteKind kind) const {
    bool footnote = kind == NoteKind::Footnote;
    const char* tag = footnote ? "w:footnote" : "w:endnote";
    auto separator = [&](const char* type, const char* id, const char* mark) {
      return std::string("<") + tag + attr("w:type", type) + attr("w:id", id) + "><w:p><w:pPr>" +
             element("w:spacing", attr("w:after", "0") + attr("w:line", "240") + attr("w:lineRule", "auto")) +
             "</w:pPr><w:r>" + element(mark) + "</w:r></w:p></" + tag + ">";
    };
    std::string xml = separator("separator", "-1", "w:separator") +
                      separator("continuationSeparator", "0", "w:continuationSeparator");
    const char* style = footnote ? "FootnoteText" : "EndnoteText";
    for (const Note& note : notesOf(kind)) {
      // at() finds the id because the constructor registered each note of this same document.
      xml += std::string("<") + tag + attr("w:id", std::to_string(noteIds_.at({kind, note.id}))) + ">";
      // Passing the note as owner lets run() tell the note's own mark from a reference to a note.
      for (const Paragraph& p : note.paragraphs) xml += paragraph(p, style, &note);
      xml += std::string("</") + tag + ">";
    }
    const char* root = footnote ? "w:footnotes" : "w:endnotes";
    return kHeader + std::string("<") + root + " " + kMain + ">" + xml + "</" + root + ">";
  }

  std::string styles() const {
    // basedOn may be null. props is inserted as it stands and must be complete XML.
    auto builtIn = [](const char* type, const char* id, const char* name, const char* basedOn, const std::string& props) {
      return std::string("<w:style") + attr("w:type", type) + attr("w:styleId", id) + ">" + valued("w:name", name) +
             (basedOn ? valued("w:basedOn", basedOn) : "") + props + "</w:style>";
    };
    const std::string superscript = "<w:rPr>" + valued("w:vertAlign", "superscript") + "</w:rPr>";
    // 20 half points, so note text is 10 points in both the Latin and the complex script size.
    const std::string noteText = "<w:pPr>" + element("w:bidi") + "</w:pPr><w:rPr>" + valued("w:sz", "20") +
                                 valued("w:szCs", "20") + "</w:rPr>";
    // Normal is right to left, and the styles based on it inherit that.
    std::string xml =
        "<w:docDefaults><w:rPrDefault><w:rPr>" +
        element("w:lang", attr("w:val", "en-US") + attr("w:bidi", "ar-SA")) + "</w:rPr></w:rPrDefault></w:docDefaults>" +
        "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">" + valued("w:name", "Normal") +
        element("w:qFormat") + "<w:pPr>" + element("w:bidi") + "</w:pPr></w:style>" +
        "<w:style w:type=\"character\" w:default=\"1\" w:styleId=\"DefaultParagraphFont\">" +
        valued("w:name", "Default Paragraph Font") + element("w:semiHidden") + "</w:style>" +
        builtIn("paragraph", "FootnoteText", "footnote text", "Normal", noteText) +
        builtIn("character", "FootnoteReference", "footnote reference", "DefaultParagraphFont", superscript) +
        builtIn("paragraph", "EndnoteText", "endnote text", "Normal", noteText) +
        builtIn("character", "EndnoteReference", "endnote reference", "DefaultParagraphFont", superscript);
    // The contents styles are written only when tableOfContents() will use them.
    if (doc_.tableOfContents()) {
      // The title and the entries right to left, as the book's own paragraphs; Word and
      // Writer take their entries' look from "toc 1" and "toc 2".
      const std::string bidi = element("w:bidi");
      // Sizes are half points and distances twips: the title is 16 points with 12 points after it,
      // and second-level entries are indented by 18 points.
      xml += builtIn("paragraph", "TOCHeading", "TOC Heading", "Normal",
                     "<w:pPr>" + element("w:keepNext") + bidi + element("w:spacing", attr("w:after", "240")) +
                         valued("w:jc", "center") + "</w:pPr><w:rPr>" + element("w:b") + element("w:bCs") +
                         valued("w:sz", "32") + valued("w:szCs", "32") + "</w:rPr>") +
             builtIn("paragraph", "TOC1", "toc 1", "Normal",
                     "<w:pPr>" + bidi + element("w:spacing", attr("w:after", "100")) + "</w:pPr>") +
             builtIn("paragraph", "TOC2", "toc 2", "Normal",
                     "<w:pPr>" + bidi + element("w:spacing", attr("w:after", "100")) +
                         element("w:ind", attr("w:left", "360")) + "</w:pPr>");
    }
    // Type 1 is a paragraph style and any other type a character style, which also decides the
    // base style. The name is escaped because it is the caller's text; the generated id needs no
    // escaping.
    for (const StyleDefinition& style : doc_.styles()) {
      xml += std::string("<w:style") + attr("w:type", style.type == 1 ? "paragraph" : "character") +
             attr("w:customStyle", "1") + attr("w:styleId", styleIds_.at(style.name)) + ">" +
             valued("w:name", escape(style.name)) + valued("w:basedOn", style.type == 1 ? "Normal" : "DefaultParagraphFont") +
             element("w:qFormat") + "<w:rPr>" + styleRunProperties(style.font) + "</w:rPr></w:style>";
    }
    return kHeader + std::string("<w:styles ") + kMain + ">" + xml + "</w:styles>";
  }

  // The note numbering is written here and again in the section, from the same options, so the two
  // agree.
  std::string settings() const {
    return kHeader + std::string("<w:settings ") + kMain + ">" +
           (doc_.pageSetup().mirrorMargins ? element("w:mirrorMargins") : std::string()) +
           valued("w:defaultTabStop", "720") +
           noteProperties(NoteKind::Footnote, doc_.footnoteOptions(), true) +
           noteProperties(NoteKind::Endnote, doc_.endnoteOptions(), true) + "</w:settings>";
  }

 private:
  // Any kind other than Footnote gives the endnotes, so callers must not pass None.
  const std::vector<Note>& notesOf(NoteKind kind) const {
    return kind == NoteKind::Footnote ? doc_.footnotes() : doc_.endnotes();
  }

  // Word's own form of a table of contents: a building block of the gallery "Table of
  // Contents" holding the title and a TOC field over the paragraphs' outline levels (\u) and
  // the heading styles (\o), its entries links (\h) without page numbers on the web (\z).
  std::string tableOfContents() const {
    // The empty result also tells document() to add no page break.
    const std::optional<TableOfContents>& contents = doc_.tableOfContents();
    if (!contents) return "";
    Paragraph title;
    // Alignment 1 centres the title; the entries below use 3, justified.
    title.alignment = 1;
    title.runs.push_back(Run{contents->title});
    Paragraph entries;
    entries.alignment = 3;
    // A field spans several runs: begin, the instruction, separate, the result and end, in that
    // order.
    auto fieldChar = [](const char* type) { return "<w:r>" + element("w:fldChar", attr("w:fldCharType", type)) + "</w:r>"; };
    // With a last level of 3 the instruction covers the heading styles 1-3. The placeholder stands
    // as the field's result until a word processor updates the field.
    const std::string instruction = "TOC \\o \"1-" + std::to_string(contents->lastLevel) + "\" \\h \\z \\u";
    return "<w:sdt><w:sdtPr><w:docPartObj>" + valued("w:docPartGallery", "Table of Contents") +
           element("w:docPartUnique") + "</w:docPartObj></w:sdtPr><w:sdtContent>" +
           paragraph(title, "TOCHeading", nullptr) + "<w:p>" + paragraphProperties(entries, "TOC1") +
           fieldChar("begin") + "<w:r><w:instrText xml:space=\"preserve\"> " + instruction + " </w:instrText></w:r>" +
           fieldChar("separate") + run(Run{contents->placeholder}, nullptr) + fieldChar("end") +
           "</w:p></w:sdtContent></w:sdt>";
  }

  std::string paragraph(const Paragraph& p, const char* paragraphStyle, const Note* owner, bool newPage = false) const {
    std::string xml = "<w:p>" + paragraphProperties(p, paragraphStyle, newPage);
    for (const Run& r : p.runs) xml += run(r, owner);
    return xml + "</w:p>";
  }

  // A known style of the run's own comes before the reference style of a note mark. A style name
  // missing from the document's list is not written, so no run points to an undefined style.
  std::string run(const Run& r, const Note* owner) const {
    bool footnote = r.note == NoteKind::Footnote;
    std::string styleId;
    if (auto it = styleIds_.find(r.style); it != styleIds_.end()) styleId = it->second;
    else if (r.note != NoteKind::None) styleId = footnote ? "FootnoteReference" : "EndnoteReference";
    std::string xml = "<w:r><w:rPr>";
    if (!styleId.empty()) xml += valued("w:rStyle", styleId);
    if (!r.fontBi.empty()) xml += element("w:rFonts", attr("w:cs", escape(r.fontBi)));
    // Each run is marked right to left, which makes word processors apply its complex script font
    // and size.
    xml += element("w:rtl") + "</w:rPr>";
    if (r.note != NoteKind::None) {
      // Inside its own note the mark becomes the self reference, elsewhere a reference with the id
      // from noteIds_. The digits in the run's text are not written, since the word processor
      // numbers the notes itself. A mark whose note is unknown leaves the run empty.
      if (owner && owner->kind == r.note && owner->id == r.noteId) {
        xml += element(footnote ? "w:footnoteRef" : "w:endnoteRef");
      } else if (auto it = noteIds_.find({r.note, r.noteId}); it != noteIds_.end()) {
        xml += element(footnote ? "w:footnoteReference" : "w:endnoteReference", attr("w:id", std::to_string(it->second)));
      }
    } else {
      // A tab is an element of its own in WordprocessingML.
      std::size_t from = 0;
      // Each pass writes the text before a tab and then the tab; the rest follows after the loop.
      // A text of a, tab, b gives two text elements with a tab element between them.
      for (std::size_t tab; (tab = r.text.find(u'\t', from)) != Text::npos; from = tab + 1)
        xml += "<w:t xml:space=\"preserve\">" + escape(TextView(r.text).substr(from, tab - from)) + "</w:t><w:tab/>";
      xml += "<w:t xml:space=\"preserve\">" + escape(TextView(r.text).substr(from)) + "</w:t>";
    }
    return xml + "</w:r>";
  }

  const MemoryDocument& doc_;
  // From a style's name to its id in the file.
  std::map<Text, std::string> styleIds_;
  // From a note's kind and its id in memory to its id in the file.
  std::map<std::pair<NoteKind, int>, int> noteIds_;
};

// Ids run from rId1 in the order of the list. Targets are relative to the folder of the part that
// owns the relationships, hence word/document.xml from the root but styles.xml from the document.
std::string relationships(const std::vector<std::pair<std::string, std::string>>& targets) {
  std::string xml = std::string(kHeader) +
                    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  int id = 0;
  for (const auto& [type, target] : targets)
    xml += element("Relationship", attr("Id", "rId" + std::to_string(++id)) + attr("Type", kRelationship + type) +
                                       attr("Target", target));
  return xml + "</Relationships>";
}

std::string contentTypes(bool asTemplate) {
  std::string xml = std::string(kHeader) + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">" +
                    element("Default", attr("Extension", "rels") +
                                           attr("ContentType", "application/vnd.openxmlformats-package.relationships+xml")) +
                    element("Default", attr("Extension", "xml") + attr("ContentType", "application/xml"));
  // These names must match the parts that buildParts returns; a part without an override would
  // count as plain XML.
  for (const char* part : {"document", "styles", "settings", "footnotes", "endnotes"}) {
    std::string type = std::string(part) == "document" ? (asTemplate ? "template.main" : "document.main") : part;
    xml += element("Override", attr("PartName", std::string("/word/") + part + ".xml") +
                                   attr("ContentType", kContentType + type + "+xml"));
  }
  return xml + "</Types>";
}

}  // namespace

namespace {
// Judges single UTF-16 units, so both halves of a surrogate pair pass and are left to toUtf8.
bool xmlAllowed(char16_t c) {
  return c >= 0x20 ? c != 0xFFFE && c != 0xFFFF : c == u'\t' || c == u'\n' || c == u'\r';
}
}  // namespace

std::string xmlSafeUtf8(TextView text) {
  Text clean;
  clean.reserve(text.size());
  for (char16_t c : text)
    if (xmlAllowed(c)) clean += c;
  return toUtf8(clean);
}

// Each character is looked at once, so the ampersand of an entity just written is not escaped
// again. Text that is escaped already would be escaped a second time.
std::string escape(TextView text) {
  Text clean;
  clean.reserve(text.size());
  for (char16_t c : text) {
    if (!xmlAllowed(c)) continue;
    switch (c) {
      case u'&': clean += u"&amp;"; break;
      case u'<': clean += u"&lt;"; break;
      case u'>': clean += u"&gt;"; break;
      case u'"': clean += u"&quot;"; break;
      case u'\'': clean += u"&apos;"; break;
      default: clean += c;
    }
  }
  return toUtf8(clean);
}

std::vector<Part> buildParts(const MemoryDocument& doc, bool asTemplate) {
  // One builder serves all the parts, which keeps the note and style ids in them consistent.
  Builder builder(doc);
  return {
      {"[Content_Types].xml", contentTypes(asTemplate)},
      {"_rels/.rels", relationships({{"officeDocument", "word/document.xml"}})},
      {"word/_rels/document.xml.rels",
       relationships({{"styles", "styles.xml"}, {"settings", "settings.xml"},
                      {"footnotes", "footnotes.xml"}, {"endnotes", "endnotes.xml"}})},
      {"word/document.xml", builder.document()},
      {"word/styles.xml", builder.styles()},
      {"word/settings.xml", builder.settings()},
      {"word/footnotes.xml", builder.notes(NoteKind::Footnote)},
      {"word/endnotes.xml", builder.notes(NoteKind::Endnote)},
  };
}

}  // namespace zeloran::docx
