// The live document in the in-memory document's JSON form, so that the two back ends can be
// compared as they stand.
//
// The one place where the two word processors legitimately differ is where a note's number
// lives. Word keeps a note's own mark as the first character of the note's text (the program
// brackets it there: "(1) [...]"); Writer keeps no number in the note's text and draws it from
// the note settings, with their prefix, suffix and character style. The dump shows a Writer
// note as Word holds it: prefix, number and suffix in that character style, then the note's
// text. Everything else is read from the document as it is.
#include <com/sun/star/beans/XPropertyState.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/text/XEndnotesSupplier.hpp>
#include <com/sun/star/text/XFootnotesSupplier.hpp>

#include <map>

#include "word/memory/DocumentJson.h"
#include "word/memory/Story.h"
#include "word/writer/WriterImpl.h"
#include "word/writer/WriterStyleFont.h"

namespace zeloran {

namespace {

class Reader {
 public:
  explicit Reader(WriterSession::Impl& s) : s_(s) {}

  DocumentSnapshot snapshot() {
    DocumentSnapshot out;
    out.paragraphs = paragraphs(s_.doc->getText());
    for (bool endnote : {false, true}) {
      Reference<container::XIndexAccess> notes =
          endnote ? Reference<text::XEndnotesSupplier>(s_.doc, UNO_QUERY_THROW)->getEndnotes()
                  : Reference<text::XFootnotesSupplier>(s_.doc, UNO_QUERY_THROW)->getFootnotes();
      for (sal_Int32 i = 0; i < notes->getCount(); ++i) {
        Reference<text::XFootnote> note(notes->getByIndex(i), UNO_QUERY_THROW);
        (endnote ? out.endnotes : out.footnotes).push_back(this->note(note, endnote, i + 1));
      }
    }
    out.styles = styles();
    return out;
  }

 private:
  std::vector<Paragraph> paragraphs(const Reference<text::XText>& text) {
    std::vector<Paragraph> out;
    Reference<container::XEnumeration> all = Reference<container::XEnumerationAccess>(text, UNO_QUERY_THROW)->createEnumeration();
    while (all->hasMoreElements()) {
      Reference<lang::XServiceInfo> element(all->nextElement(), UNO_QUERY);
      if (!element.is() || !element->supportsService(ascii("com.sun.star.text.Paragraph"))) continue;  // tables
      Paragraph paragraph;
      sal_Int16 outline = 0;
      Reference<beans::XPropertySet>(element, UNO_QUERY_THROW)->getPropertyValue(ascii("OutlineLevel")) >>= outline;
      paragraph.outlineLevel = outline;
      Reference<container::XEnumeration> portions =
          Reference<container::XEnumerationAccess>(element, UNO_QUERY_THROW)->createEnumeration();
      while (portions->hasMoreElements()) {
        Reference<beans::XPropertySet> portion(portions->nextElement(), UNO_QUERY_THROW);
        OUString type;
        portion->getPropertyValue(ascii("TextPortionType")) >>= type;
        Run run = attributes(portion);
        if (type == "Text") {
          run.text = toText(Reference<text::XTextRange>(portion, UNO_QUERY_THROW)->getString());
        } else if (type == "Footnote") {
          Reference<text::XFootnote> note;
          portion->getPropertyValue(ascii("Footnote")) >>= note;
          Reference<lang::XServiceInfo> info(note, UNO_QUERY_THROW);
          run.note = info->supportsService(ascii("com.sun.star.text.Endnote")) ? NoteKind::Endnote : NoteKind::Footnote;
          // The marks stand in the text in the order of the document's note lists.
          run.noteId = run.note == NoteKind::Endnote ? ++endnoteMarks_ : ++footnoteMarks_;
          run.text = toText(Reference<text::XTextRange>(portion, UNO_QUERY_THROW)->getString());
          (run.note == NoteKind::Endnote ? endnoteNumbers_ : footnoteNumbers_)[run.noteId] = digitsValue(run.text);
        } else {
          continue;  // bookmarks, page breaks and the like hold no text
        }
        paragraph.runs.push_back(std::move(run));
      }
      memory::normalize(paragraph);
      out.push_back(std::move(paragraph));
    }
    return out;
  }

  Run attributes(const Reference<beans::XPropertySet>& portion) {
    Run run;
    OUString style;
    portion->getPropertyValue(ascii("CharStyleName")) >>= style;
    run.style = ownStyle(style);
    Reference<beans::XPropertyState> state(portion, UNO_QUERY_THROW);
    if (state->getPropertyState(ascii("CharFontNameComplex")) == beans::PropertyState_DIRECT_VALUE) {
      OUString font;
      portion->getPropertyValue(ascii("CharFontNameComplex")) >>= font;
      run.fontBi = toText(font);
    }
    return run;
  }

  // Writer's own styles ("Standard", "Footnote Symbol") stand for Word's default formatting.
  static Text ownStyle(const OUString& name) { return writersOwn(name) ? Text() : toText(name); }

  // Writer's built-in character styles (programmatic names). A style's "user defined" flag
  // cannot tell: Writer clears it on a style that note settings use.
  static bool writersOwn(const OUString& name) {
    static const char* const kBuiltIn[] = {
        "Standard", "Footnote Symbol", "Footnote anchor", "Page Number", "Caption characters", "Drop Caps",
        "Numbering Symbols", "Bullet Symbols", "Internet link", "Visited Internet Link", "Placeholder",
        "Index Link", "Endnote Symbol", "Line numbering", "Main index entry", "Endnote anchor", "Rubies",
        "Vertical Numbering Symbols", "Emphasis", "Citation", "Strong Emphasis", "Source Text", "Example",
        "User Entry", "Variable", "Definition", "Teletype"};
    if (name.isEmpty()) return true;
    for (const char* builtIn : kBuiltIn)
      if (name.equalsAscii(builtIn)) return true;
    return false;
  }

  NoteSnapshot note(const Reference<text::XFootnote>& note, bool endnote, int id) {
    NoteSnapshot out;
    out.id = id;
    out.number = (endnote ? endnoteNumbers_ : footnoteNumbers_)[id];
    out.paragraphs = paragraphs(Reference<text::XText>(note, UNO_QUERY_THROW));
    if (out.paragraphs.empty()) out.paragraphs.emplace_back();
    // The number as Writer draws it, where Word keeps it.
    Reference<beans::XPropertySet> settings = s_.noteSettings(endnote);
    OUString prefix, suffix, style;
    settings->getPropertyValue(ascii("Prefix")) >>= prefix;
    settings->getPropertyValue(ascii("Suffix")) >>= suffix;
    settings->getPropertyValue(ascii("CharStyleName")) >>= style;
    const Text numberStyle = ownStyle(style);
    Run mark{decimal(out.number), numberStyle, Text(), endnote ? NoteKind::Endnote : NoteKind::Footnote, out.id};
    std::vector<Run> number{Run{toText(prefix), numberStyle, Text()}, mark, Run{toText(suffix), numberStyle, Text()}};
    Paragraph& first = out.paragraphs.front();
    first.runs.insert(first.runs.begin(), number.begin(), number.end());
    memory::normalize(first);
    return out;
  }

  std::vector<StyleDefinition> styles() {
    std::vector<StyleDefinition> out;
    const Sequence<OUString> names = s_.charStyles->getElementNames();
    for (sal_Int32 i = 0; i < names.getLength(); ++i) {
      if (writersOwn(names[i])) continue;
      Reference<beans::XPropertySet> style(s_.charStyles->getByName(names[i]), UNO_QUERY_THROW);
      out.push_back({toText(names[i]), 2, writer::styleFont(style)});
    }
    return out;
  }

  static int digitsValue(const Text& text) {
    int value = 0;
    for (char16_t c : text)
      if (c >= u'0' && c <= u'9') value = value * 10 + (c - u'0');
    return value;
  }

  WriterSession::Impl& s_;
  int footnoteMarks_ = 0, endnoteMarks_ = 0;
  std::map<int, int> footnoteNumbers_, endnoteNumbers_;  // displayed numbers by note id
};

}  // namespace

std::string WriterSession::toJson() {
  return impl_->run([&] { return documentJson(Reader(*impl_).snapshot()); });
}

}  // namespace zeloran
