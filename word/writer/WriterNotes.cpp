// Footnotes and endnotes. A Writer note's text holds no number: Writer draws it from the
// note settings, with a prefix and a suffix of its own. Word's note starts with its mark and
// a blank, and the program brackets that mark: the brackets typed around the number become
// the settings' prefix and suffix, and the blank is the note text's first character. A .docx
// has no place for the prefix and suffix, nor for the number's style in the note: a document
// saved so gets them back when the program takes it up again.
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/style/NumberingType.hpp>
#include <com/sun/star/style/ParagraphAdjust.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/text/FootnoteNumbering.hpp>
#include <com/sun/star/text/WritingMode2.hpp>
#include <com/sun/star/text/XEndnotesSupplier.hpp>
#include <com/sun/star/text/XFootnotesSupplier.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/util/XModifiable.hpp>

#include "word/Writer.h"
#include "word/writer/WriterImpl.h"

namespace zeloran {

namespace {

// Every change to the note settings or the note paragraph style lays out every note of the
// document again when the controllers unlock, which grows with the document: the values a
// verse asks for are mostly those already there.
void setIfChanged(const Reference<beans::XPropertySet>& target, const char* name, const Any& value) {
  if (target->getPropertyValue(ascii(name)) != value) target->setPropertyValue(ascii(name), value);
}

}  // namespace

Reference<beans::XPropertySet> WriterSession::Impl::noteSettings(bool endnote) {
  Reference<beans::XPropertySet>& settings = noteSettingsOf[endnote];
  if (!settings.is())
    settings = endnote ? Reference<text::XEndnotesSupplier>(doc, UNO_QUERY_THROW)->getEndnoteSettings()
                       : Reference<text::XFootnotesSupplier>(doc, UNO_QUERY_THROW)->getFootnoteSettings();
  return settings;
}

Reference<beans::XPropertySet> WriterSession::Impl::noteParagraphStyle(bool endnote) {
  Reference<beans::XPropertySet>& style = noteStyleOf[endnote];
  if (!style.is()) {
    Reference<style::XStyleFamiliesSupplier> families(doc, UNO_QUERY_THROW);
    Reference<container::XNameAccess> paragraphStyles(
        families->getStyleFamilies()->getByName(ascii("ParagraphStyles")), UNO_QUERY_THROW);
    style.set(paragraphStyles->getByName(ascii(endnote ? "Endnote" : "Footnote")), UNO_QUERY_THROW);
  }
  return style;
}

// Text typed just before or just after a note's number: the number's prefix or suffix.
// Inside an insertion they reach the settings once, when it ends: the suffix a new note
// starts without would otherwise be taken from every note and given back a moment later.
void WriterSession::Impl::decorate(const Text& text) {
  (spot == NumberSpot::Before ? prefix : suffix) += text;
  decorationPending = true;
  decorationOfEndnote = inEndnote;
  if (groupDepth == 0) writeDecoration();
}

namespace {

// A .docx keeps the brackets around a note's number as text in the note, around Word's mark
// ("(" mark ")"); Writer reads such a file with its own number first and the mark gone, so
// those notes begin with an empty pair. Once the settings draw the brackets, the pair goes.
void dropEmptyBrackets(const Reference<container::XIndexAccess>& notes, const OUString& pair) {
  for (sal_Int32 i = 0; i < notes->getCount(); ++i) {
    Reference<text::XText> text(notes->getByIndex(i), UNO_QUERY_THROW);
    Reference<text::XTextCursor> start = text->createTextCursor();
    start->gotoStart(false);
    if (!start->goRight(static_cast<sal_Int16>(pair.getLength()), true)) continue;
    if (start->getString() == pair) start->setString(OUString());
  }
}

}  // namespace

void WriterSession::Impl::writeDecoration() {
  if (!decorationPending) return;
  Reference<beans::XPropertySet> settings = noteSettings(decorationOfEndnote);
  const OUString before = settings->getPropertyValue(ascii("Prefix")).get<OUString>() +
                          settings->getPropertyValue(ascii("Suffix")).get<OUString>();
  setIfChanged(settings, "Prefix", Any(ou(prefix)));
  setIfChanged(settings, "Suffix", Any(ou(suffix)));
  decorationPending = false;
  // Only a whole pair: outside an insertion the prefix arrives alone, before its suffix.
  const OUString pair = ou(prefix + suffix);
  if (!prefix.empty() && !suffix.empty() && before != pair)
    dropEmptyBrackets(decorationOfEndnote ? Reference<text::XEndnotesSupplier>(doc, UNO_QUERY_THROW)->getEndnotes()
                                          : Reference<text::XFootnotesSupplier>(doc, UNO_QUERY_THROW)->getFootnotes(),
                      pair);
}

namespace {

// Whether the program wrote any of these notes: some text of theirs is in its note style. The
// first notes tell; a document of thousands of someone else's notes is not read through.
bool writtenByTheProgram(const Reference<container::XIndexAccess>& notes) {
  const OUString style = ou(writer::kNoteTextStyle);
  for (sal_Int32 i = 0; i < notes->getCount() && i < 20; ++i) {
    Reference<container::XEnumeration> paragraphs =
        Reference<container::XEnumerationAccess>(notes->getByIndex(i), UNO_QUERY_THROW)->createEnumeration();
    while (paragraphs->hasMoreElements()) {
      Reference<container::XEnumerationAccess> paragraph(paragraphs->nextElement(), UNO_QUERY);
      if (!paragraph.is()) continue;
      Reference<container::XEnumeration> portions = paragraph->createEnumeration();
      while (portions->hasMoreElements()) {
        Reference<beans::XPropertySet> portion(portions->nextElement(), UNO_QUERY);
        OUString name;
        if (portion.is() && (portion->getPropertyValue(ascii("CharStyleName")) >>= name) && name == style) return true;
      }
    }
  }
  return false;
}

}  // namespace

// A .docx that Writer saved holds the numbers of the program's notes bare, in Writer's own
// black; one that Word saved has the brackets as an empty pair after them. Both read as the
// program wrote them once the document is taken up: the brackets and the note style go back
// into the settings. The writer changed nothing, so an unchanged document stays unchanged.
void WriterSession::Impl::restoreNoteNumbers() {
  Reference<util::XModifiable> modifiable(doc, UNO_QUERY);
  const bool changedBefore = !modifiable.is() || modifiable->isModified();
  bool restored = false;
  for (bool endnote : {false, true}) {
    Reference<beans::XPropertySet> settings = noteSettings(endnote);
    if (!settings->getPropertyValue(ascii("Prefix")).get<OUString>().isEmpty() ||
        !settings->getPropertyValue(ascii("Suffix")).get<OUString>().isEmpty())
      continue;  // the writer's own, or the program's already
    Reference<container::XIndexAccess> notes =
        endnote ? Reference<text::XEndnotesSupplier>(doc, UNO_QUERY_THROW)->getEndnotes()
                : Reference<text::XFootnotesSupplier>(doc, UNO_QUERY_THROW)->getFootnotes();
    if (!writtenByTheProgram(notes)) continue;
    settings->setPropertyValue(ascii("Prefix"), Any(ou(writer::kNoteNumberOpen)));
    settings->setPropertyValue(ascii("Suffix"), Any(ou(writer::kNoteNumberClose)));
    setIfChanged(settings, "CharStyleName", Any(ou(writer::kNoteTextStyle)));
    dropEmptyBrackets(notes, ou(writer::kNoteNumberOpen + writer::kNoteNumberClose));
    restored = true;
  }
  if (restored && !changedBefore) modifiable->setModified(false);
}

void WriterSession::Impl::setNumberStyle(const Text& style) {
  setIfChanged(noteSettings(inEndnote), "CharStyleName", Any(ou(style)));
}

namespace {

// Word's numbering rules: 0 continuous, 1 restart each section, 2 restart each page.
sal_Int16 footnoteCounting(int rule) {
  switch (rule) {
    case 1: return text::FootnoteNumbering::PER_CHAPTER;
    case 2: return text::FootnoteNumbering::PER_PAGE;
    default: return text::FootnoteNumbering::PER_DOCUMENT;
  }
}

void setNoteOptions(WriterSession::Impl& s, bool endnote, const NoteOptions& options) {
  Reference<beans::XPropertySet> settings = s.noteSettings(endnote);
  setIfChanged(settings, "NumberingType", Any(sal_Int16(style::NumberingType::ARABIC)));
  setIfChanged(settings, "StartAt", Any(sal_Int16(options.startingNumber - 1)));  // counted from 0
  if (!endnote) {
    setIfChanged(settings, "FootnoteCounting", Any(footnoteCounting(options.numberingRule)));
    setIfChanged(settings, "PositionEndOfDoc", Any(options.location == 1));
  }
  // Note paragraphs are left-to-right unless their paragraph style says otherwise.
  Reference<beans::XPropertySet> noteStyle = s.noteParagraphStyle(endnote);
  setIfChanged(noteStyle, "WritingMode", Any(sal_Int16(text::WritingMode2::RL_TB)));
  // Writer aligns to the left even in a right-to-left paragraph; Word's notes start at the right.
  setIfChanged(noteStyle, "ParaAdjust", Any(sal_Int16(style::ParagraphAdjust_RIGHT)));
}

void addNote(WriterSession::Impl& s, bool endnote) {
  if (s.note.is()) throw WordError(kNotAvailableHere, "Notes cannot be added inside a note");
  s.writeDecoration();  // the decoration of the note before, before this one starts its own
  s.cursor->collapseToEnd();
  Reference<lang::XMultiServiceFactory> factory(s.doc, UNO_QUERY_THROW);
  Reference<text::XFootnote> note(
      factory->createInstance(ascii(endnote ? "com.sun.star.text.Endnote" : "com.sun.star.text.Footnote")),
      UNO_QUERY_THROW);
  s.story->insertTextContent(range(s.cursor), Reference<text::XTextContent>(note, UNO_QUERY_THROW), false);
  Reference<text::XText> noteText(note, UNO_QUERY_THROW);
  s.enterStory(noteText);
  s.note = note;
  s.inEndnote = endnote;
  // Word's new note holds its mark and a blank, the insertion point after both.
  noteText->insertString(range(s.cursor), ascii(" "), false);
  s.cursor->collapseToEnd();
  s.typing = Typing{};
  s.typingStale = false;
  s.prefix.clear();
  s.suffix.clear();
}

}  // namespace

void WriterSession::setFootnoteOptions(const NoteOptions& options) {
  impl_->run([&] { setNoteOptions(*impl_, false, options); });
}

void WriterSession::setEndnoteOptions(const NoteOptions& options) {
  impl_->run([&] { setNoteOptions(*impl_, true, options); });
}

void WriterSession::addFootnote() {
  impl_->run([&] { addNote(*impl_, false); });
}

void WriterSession::addEndnote() {
  impl_->run([&] { addNote(*impl_, true); });
}

// Back in the text the note's mark stands in, just before the mark.
void WriterSession::leaveNote() {
  impl_->run([&] {
    Impl& s = *impl_;
    if (!s.note.is()) return;
    Reference<text::XTextRange> anchor = Reference<text::XTextContent>(s.note, UNO_QUERY_THROW)->getAnchor();
    s.setCursor(anchor->getText(), anchor->getStart());
  });
}

}  // namespace zeloran
