// Editing at the insertion point: typing, Backspace, the moves, the selection's text and
// paragraph direction and alignment, as Word's Selection object does them.
#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/beans/XPropertyState.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/style/ParagraphAdjust.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/text/WritingMode2.hpp>
#include <com/sun/star/text/XParagraphCursor.hpp>
#include <com/sun/star/text/XTextPortionAppend.hpp>
#include <com/sun/star/text/XTextRangeCompare.hpp>
#include <com/sun/star/text/XTextViewCursorSupplier.hpp>
#include <com/sun/star/text/XWordCursor.hpp>

#include "word/writer/WriterImpl.h"
#include "word/writer/WriterStyleFont.h"

namespace zeloran {

namespace {

// Word's Selection.Text shows a note's reference mark as this character.
constexpr char16_t kMarkCharacter = u'\x02';

Reference<text::XParagraphCursor> paragraphs(const Reference<text::XTextCursor>& c) {
  return Reference<text::XParagraphCursor>(c, UNO_QUERY_THROW);
}

// The paragraph that holds the cursor's start.
Reference<beans::XPropertySet> paragraphAt(const Reference<text::XTextCursor>& c) {
  Reference<text::XTextCursor> start = c->getText()->createTextCursorByRange(c->getStart());
  Reference<container::XEnumeration> all =
      Reference<container::XEnumerationAccess>(start, UNO_QUERY_THROW)->createEnumeration();
  if (!all->hasMoreElements()) throw WordError(kWordOtherFailure, "no paragraph at the insertion point");
  return Reference<beans::XPropertySet>(all->nextElement(), UNO_QUERY_THROW);
}

void requireUnit(MoveUnit unit, std::initializer_list<MoveUnit> allowed) {
  for (MoveUnit u : allowed)
    if (u == unit) return;
  throw WordError(kWordOtherFailure, "Bad parameter");
}

// Word's paragraph breaks are carriage returns; Writer makes a paragraph of each "\r".
OUString paragraphBreaks(const Text& text) {
  Text out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
    out += text[i] == u'\n' ? u'\r' : text[i];
  }
  return ou(out);
}

}  // namespace

bool WriterSession::Impl::collapsed() const { return cursor->isCollapsed(); }

bool WriterSession::Impl::atStoryStart() {
  Reference<text::XTextRangeCompare> compare(story, UNO_QUERY_THROW);
  return collapsed() && compare->compareRegionStarts(story->getStart(), range(cursor)) == 0;
}

void WriterSession::Impl::setCursor(const Reference<text::XText>& text, const Reference<text::XTextRange>& at) {
  story = text;
  note.set(text, UNO_QUERY);
  inEndnote = false;
  if (note.is()) {
    Reference<lang::XServiceInfo> info(note, UNO_QUERY);
    inEndnote = info.is() && info->supportsService(ascii("com.sun.star.text.Endnote"));
  }
  cursor = text->createTextCursorByRange(at);
  spot = NumberSpot::None;
  typingStale = true;
  staleTypingClears = true;
}

void WriterSession::Impl::enterStory(const Reference<text::XText>& text) {
  story = text;
  cursor = text->createTextCursor();
  spot = NumberSpot::None;
}

// The attributes of the character before `at` (after it at the start of a paragraph); an
// empty paragraph gives those the insertion point carries already.
Typing WriterSession::Impl::typingAt(const Reference<text::XTextRange>& at, bool forward) {
  Reference<text::XTextCursor> c = story->createTextCursorByRange(at);
  Reference<text::XParagraphCursor> p = paragraphs(c);
  const bool start = p->isStartOfParagraph(), end = p->isEndOfParagraph();
  if (start && end) return typing;
  if (forward || start) c->goRight(1, true);
  else c->goLeft(1, true);
  Typing found;
  OUString style;
  props(c)->getPropertyValue(ascii("CharStyleName")) >>= style;
  if (!style.equalsAscii(kDefaultCharStyle)) found.style = toText(style);
  Reference<beans::XPropertyState> state(c, UNO_QUERY_THROW);
  if (state->getPropertyState(ascii("CharFontNameComplex")) == beans::PropertyState_DIRECT_VALUE) {
    OUString font;
    props(c)->getPropertyValue(ascii("CharFontNameComplex")) >>= font;
    found.fontBi = toText(font);
  }
  return found;
}

// Read when next needed: the program mostly gives the insertion point a style of its own
// right after moving it, and the reading costs several round trips.
void WriterSession::Impl::refreshTyping() {
  if (spot != NumberSpot::None) return;
  typingStale = true;
  staleTypingClears = false;
}

void WriterSession::Impl::resolveTyping() {
  if (!typingStale) return;
  typingStale = false;
  if (spot != NumberSpot::None) return;
  if (collapsed()) typing = typingAt(range(cursor), false);
  else if (staleTypingClears) typing = Typing{};
}

void WriterSession::Impl::deleteSelection() {
  if (spot == NumberSpot::Selected) spot = NumberSpot::None;  // a note keeps its number
  if (!collapsed()) {
    cursor->setString(OUString());
    cursor->collapseToStart();
  }
}

void WriterSession::Impl::insertText(const Text& text) {
  if (spot == NumberSpot::Before || spot == NumberSpot::After) {
    decorate(text);
    return;
  }
  if (pending.empty() && (!collapsed() || spot == NumberSpot::Selected)) {
    // Typed text takes the formatting of the first character it replaces.
    if (!collapsed()) typing = typingAt(cursor->getStart(), true);
    deleteSelection();
  }
  if (text.empty()) return;
  if (groupDepth == 0) return insertRun(paragraphBreaks(text), typing);
  if (!pending.empty() && pending.back().attrs.style == typing.style && pending.back().attrs.fontBi == typing.fontBi)
    pending.back().text += text;
  else
    pending.push_back(PendingRun{text, typing});
}

void WriterSession::Impl::sendPending() {
  std::vector<PendingRun> runs;
  runs.swap(pending);  // a failure half-way sends nothing twice
  for (const PendingRun& run : runs) insertRun(paragraphBreaks(run.text), run.attrs);
}

// One round trip: the text goes in at the insertion point with its own attributes only (not
// those of the text before it), and the insertion point moves on past it.
void WriterSession::Impl::insertRun(const OUString& chars, const Typing& attrs) {
  const lang::Locale arabic(ascii("ar"), ascii("SA"), OUString());
  Sequence<beans::PropertyValue> values(attrs.fontBi.empty() ? 2 : 3);
  values[0] = property("CharStyleName", Any(attrs.style.empty() ? ascii(kDefaultCharStyle) : ou(attrs.style)));
  values[1] = property("CharLocaleComplex", Any(arabic));
  if (!attrs.fontBi.empty()) values[2] = property("CharFontNameComplex", Any(ou(attrs.fontBi)));
  Reference<text::XTextPortionAppend>(story, UNO_QUERY_THROW)->insertTextPortion(chars, values, range(cursor));
}

// --- WordSession: at the insertion point ---

void WriterSession::typeText(const Text& text) {
  impl_->runTyping([&] { impl_->insertText(text); });
}

void WriterSession::typeBackspace() {
  impl_->runTyping([&] {
    Impl& s = *impl_;
    if (!s.pending.empty()) {  // the character before the insertion point has not been sent yet
      Text& last = s.pending.back().text;
      last.pop_back();
      if (!last.empty() && last.back() >= 0xD800 && last.back() < 0xDC00) last.pop_back();  // a whole surrogate pair
      if (last.empty()) s.pending.pop_back();
      return;
    }
    if (s.spot == NumberSpot::Before) return;
    if (s.spot == NumberSpot::After) {
      Text& decoration = s.suffix.empty() ? s.prefix : s.suffix;
      if (!decoration.empty()) decoration.pop_back();
      s.decorate(Text());
      return;
    }
    if (s.collapsed()) {
      if (s.note.is() && s.atStoryStart()) return;  // Word does not delete a note's own mark
      s.cursor->goLeft(1, true);
    }
    s.deleteSelection();
  });
}

Text WriterSession::selectionText() {
  return impl_->run([&] {
    Impl& s = *impl_;
    Text text;
    if (s.spot == NumberSpot::Before || s.spot == NumberSpot::Selected) text += kMarkCharacter;
    if (s.spot == NumberSpot::Before) return text;
    Reference<text::XTextCursor> c = s.story->createTextCursorByRange(range(s.cursor));
    if (c->isCollapsed()) c->goRight(1, true);  // Word gives the character after an insertion point
    text += toText(c->getString());
    return text;
  });
}

void WriterSession::homeKey(MoveUnit unit, bool extend) {
  impl_->run([&] {
    Impl& s = *impl_;
    requireUnit(unit, {MoveUnit::Line});
    const bool collapsed = s.collapsed();
    const bool wasStart = collapsed && paragraphs(s.cursor)->isStartOfParagraph();
    const NumberSpot before = s.spot;
    if (!extend && !collapsed) s.cursor->collapseToStart();
    paragraphs(s.cursor)->gotoStartOfParagraph(extend);
    // In a note's first paragraph the line starts before the note's number.
    if (s.note.is()) {
      Reference<text::XTextRangeCompare> compare(s.story, UNO_QUERY_THROW);
      bool firstParagraph = compare->compareRegionStarts(s.story->getStart(), s.cursor->getStart()) == 0;
      if (firstParagraph) s.spot = extend ? NumberSpot::Selected : NumberSpot::Before;
    }
    if (!(wasStart && before == s.spot) && !extend) s.refreshTyping();
  });
}

void WriterSession::endKey(MoveUnit unit, bool extend) {
  impl_->run([&] {
    Impl& s = *impl_;
    requireUnit(unit, {MoveUnit::Line});
    const bool collapsed = s.collapsed();
    const bool wasEnd = collapsed && s.spot == NumberSpot::None && paragraphs(s.cursor)->isEndOfParagraph();
    if (!extend) {
      if (!collapsed) s.cursor->collapseToEnd();
      s.spot = NumberSpot::None;
    }
    paragraphs(s.cursor)->gotoEndOfParagraph(extend);
    if (!wasEnd && !extend) s.refreshTyping();
  });
}

void WriterSession::moveRight(MoveUnit unit, int count, bool extend) {
  impl_->run([&] {
    Impl& s = *impl_;
    requireUnit(unit, {MoveUnit::Character, MoveUnit::Word});
    bool moved = false;
    for (int i = 0; i < count; ++i) {
      if (s.spot == NumberSpot::Before) {  // over the note's number
        s.spot = extend ? NumberSpot::Selected : NumberSpot::After;
        moved = true;
        continue;
      }
      if (s.spot == NumberSpot::After) s.spot = NumberSpot::None;
      if (!extend && (!s.collapsed() || s.spot == NumberSpot::Selected)) {  // a selection collapses first
        s.cursor->collapseToEnd();
        s.spot = NumberSpot::None;
        moved = true;
        continue;
      }
      if (unit == MoveUnit::Word) moved |= static_cast<bool>(Reference<text::XWordCursor>(s.cursor, UNO_QUERY_THROW)->gotoNextWord(extend));
      else moved |= static_cast<bool>(s.cursor->goRight(1, extend));
    }
    if (moved && !extend) s.refreshTyping();
  });
}

void WriterSession::moveLeft(MoveUnit unit, int count, bool extend) {
  impl_->run([&] {
    Impl& s = *impl_;
    requireUnit(unit, {MoveUnit::Character, MoveUnit::Word});
    bool moved = false;
    for (int i = 0; i < count; ++i) {
      if (s.spot == NumberSpot::Before) break;
      if (!extend && (!s.collapsed() || s.spot == NumberSpot::Selected)) {
        s.cursor->collapseToStart();
        if (s.spot == NumberSpot::Selected) s.spot = NumberSpot::Before;
        moved = true;
        continue;
      }
      // From the note text's start (just after the number) over the number.
      if (s.note.is() && s.spot != NumberSpot::Selected && s.atStoryStart()) {
        if (!extend) s.spot = NumberSpot::Before;
        moved = true;
        continue;
      }
      if (unit == MoveUnit::Word) moved |= static_cast<bool>(Reference<text::XWordCursor>(s.cursor, UNO_QUERY_THROW)->gotoPreviousWord(extend));
      else moved |= static_cast<bool>(s.cursor->goLeft(1, extend));
      if (s.spot == NumberSpot::After) s.spot = NumberSpot::None;
    }
    if (moved && !extend) s.refreshTyping();
  });
}

void WriterSession::wholeStory() {
  impl_->run([&] {
    Impl& s = *impl_;
    s.cursor->gotoStart(false);
    s.cursor->gotoEnd(true);
    s.spot = s.note.is() ? NumberSpot::Selected : NumberSpot::None;
  });
}

// A line is a paragraph here, as in the in-memory model; a selection collapses to its end.
void WriterSession::moveDown(MoveUnit unit, int count) {
  impl_->run([&] {
    Impl& s = *impl_;
    requireUnit(unit, {MoveUnit::Line});
    s.cursor->collapseToEnd();
    s.spot = NumberSpot::None;
    Reference<text::XTextCursor> lineStart = s.story->createTextCursorByRange(range(s.cursor));
    paragraphs(lineStart)->gotoStartOfParagraph(true);
    const sal_Int32 column = lineStart->getString().getLength();
    bool moved = false;
    for (int i = 0; i < count; ++i) {
      if (!paragraphs(s.cursor)->gotoNextParagraph(false)) {
        s.cursor->gotoEnd(false);
        break;
      }
      moved = true;
    }
    if (moved) {
      Reference<text::XTextCursor> lineEnd = s.story->createTextCursorByRange(range(s.cursor));
      paragraphs(lineEnd)->gotoEndOfParagraph(true);
      s.cursor->goRight(std::min(column, lineEnd->getString().getLength()), false);
    }
    s.refreshTyping();
  });
}

void WriterSession::rtlPara() {
  impl_->run([&] {
    props(impl_->cursor)->setPropertyValue(ascii("WritingMode"), Any(sal_Int16(text::WritingMode2::RL_TB)));
  });
}

// Set on the paragraph itself rather than at a collapsed cursor: the writer types into the
// office's own view, not through this session, and the paragraph's attributes are what a
// typed character takes. Writer keeps no character style on an empty paragraph, so the
// paragraph takes the style's own font settings instead.
void WriterSession::arabicPara(const Text& characterStyle) {
  impl_->run([&] {
    Impl& s = *impl_;
    if (!s.styleExists(characterStyle)) throwStyleMissing(characterStyle);
    const Any arabic(lang::Locale(ascii("ar"), ascii("SA"), OUString()));
    Reference<beans::XPropertySet> paragraph = paragraphAt(s.cursor);
    paragraph->setPropertyValue(ascii("CharLocaleComplex"), arabic);
    paragraph->setPropertyValue(ascii("CharLocale"), arabic);
    Reference<beans::XPropertySet> style(s.charStyles->getByName(ou(characterStyle)), UNO_QUERY_THROW);
    for (const auto& [property, value] : writer::styleFont(style)) writer::setStyleFont(paragraph, property, value);
  });
}

namespace {
WriterSession::FontLook fontLook(const Reference<beans::XPropertySet>& character) {
  WriterSession::FontLook look;
  OUString font;
  character->getPropertyValue(ascii("CharFontNameComplex")) >>= font;
  look.complexFont = toText(font);
  float height = 0;
  character->getPropertyValue(ascii("CharHeightComplex")) >>= height;
  look.complexHeight = height;
  return look;
}
}  // namespace

WriterSession::ParagraphLook WriterSession::paragraphLook() {
  return impl_->run([&] {
    Reference<beans::XPropertySet> paragraph = paragraphAt(impl_->cursor);
    ParagraphLook look;
    sal_Int16 mode = 0;
    paragraph->getPropertyValue(ascii("WritingMode")) >>= mode;
    look.rightToLeft = mode == text::WritingMode2::RL_TB;
    auto tag = [&](const char* name) {
      lang::Locale locale;
      paragraph->getPropertyValue(OUString::createFromAscii(name)) >>= locale;
      return utf8(locale.Country.isEmpty() ? locale.Language : locale.Language + "-" + locale.Country);
    };
    look.complexLocale = tag("CharLocaleComplex");
    look.locale = tag("CharLocale");
    look.font = fontLook(paragraph);
    return look;
  });
}

WriterSession::FontLook WriterSession::characterStyleLook(const Text& name) {
  return impl_->run([&] {
    return fontLook(Reference<beans::XPropertySet>(impl_->charStyles->getByName(ou(name)), UNO_QUERY_THROW));
  });
}

// Word's paragraph alignments: 0 left, 1 centre, 2 right, 3 justified.
sal_Int16 writerParaAdjust(int alignment) {
  switch (alignment) {
    case 1: return sal_Int16(style::ParagraphAdjust_CENTER);
    case 2: return sal_Int16(style::ParagraphAdjust_RIGHT);
    case 3: return sal_Int16(style::ParagraphAdjust_BLOCK);
    default: return sal_Int16(style::ParagraphAdjust_LEFT);
  }
}

bool WriterSession::paragraphLeftToRight() {
  return impl_->run([&] {
    sal_Int16 mode = text::WritingMode2::PAGE;
    paragraphAt(impl_->cursor)->getPropertyValue(ascii("WritingMode")) >>= mode;
    if (mode == text::WritingMode2::PAGE) {
      // Taken from its surroundings: the page style's direction.
      impl_->pageStyle()->getPropertyValue(ascii("WritingMode")) >>= mode;
    }
    return mode == text::WritingMode2::LR_TB;
  });
}

void WriterSession::setHeadingLevel(int level) {
  impl_->run([&] {
    if (level != 1 && level != 2) throw WordError(kWordOtherFailure, "no such heading level");
    // Writer's own heading styles carry the outline level and have body text as their next
    // style; the program's character style on the text keeps the look. A style set through
    // the cursor drops the paragraph's own direction and alignment, which are put back, and
    // the heading styles' italic and bold are not the program's headings'.
    Reference<beans::XPropertySet> paragraph = paragraphAt(impl_->cursor);
    const char* const kept[] = {"WritingMode", "ParaAdjust", "ParaLastLineAdjust"};
    std::vector<Any> values;
    for (const char* name : kept) values.push_back(paragraph->getPropertyValue(ascii(name)));
    props(impl_->cursor)->setPropertyValue(ascii("ParaStyleName"), Any(ascii(level == 1 ? "Heading 1" : "Heading 2")));
    paragraph = paragraphAt(impl_->cursor);
    for (size_t i = 0; i < values.size(); ++i) paragraph->setPropertyValue(ascii(kept[i]), values[i]);
    for (const char* posture : {"CharPosture", "CharPostureComplex"})
      paragraph->setPropertyValue(ascii(posture), Any(awt::FontSlant_NONE));
    for (const char* weight : {"CharWeight", "CharWeightComplex"})
      paragraph->setPropertyValue(ascii(weight), Any(awt::FontWeight::NORMAL));
  });
}

void WriterSession::endCharacterStyle() {
  impl_->run([&] {
    impl_->showSelection();
    Reference<text::XTextViewCursorSupplier> views(impl_->model->getCurrentController(), UNO_QUERY_THROW);
    Reference<beans::XPropertyState>(views->getViewCursor(), UNO_QUERY_THROW)->setPropertyToDefault(ascii("CharStyleName"));
  });
}

bool WriterSession::selectionIsWholeParagraph() {
  return impl_->run([&] {
    const Reference<text::XTextCursor>& c = impl_->cursor;
    if (c->isCollapsed()) return false;
    Reference<text::XParagraphCursor> start = paragraphs(c->getText()->createTextCursorByRange(c->getStart()));
    Reference<text::XParagraphCursor> end = paragraphs(c->getText()->createTextCursorByRange(c->getEnd()));
    return start->isStartOfParagraph() && end->isEndOfParagraph();
  });
}

void WriterSession::setParagraphAlignment(int alignment) {
  impl_->run([&] { props(impl_->cursor)->setPropertyValue(ascii("ParaAdjust"), Any(writerParaAdjust(alignment))); });
}

void WriterSession::setFontNameBi(const Text& family) {
  impl_->runTyping([&] {
    Impl& s = *impl_;
    if (!s.pending.empty() || s.collapsed()) {
      s.typing.fontBi = family;
      return;
    }
    props(s.cursor)->setPropertyValue(ascii("CharFontNameComplex"), Any(ou(family)));
  });
}

void WriterSession::setSelectionStyle(const Text& styleName) {
  impl_->runStyling([&] {
    Impl& s = *impl_;
    if (!s.styleExists(styleName)) throwStyleMissing(styleName);
    if (!s.pending.empty()) {  // the insertion point is collapsed in the text
      s.typing = Typing{styleName, Text()};
      s.typingStale = false;
      return;
    }
    if (s.spot == NumberSpot::Selected) s.setNumberStyle(styleName);
    const bool collapsed = s.collapsed();
    if (collapsed && s.spot != NumberSpot::Selected) {
      s.typing = Typing{styleName, Text()};  // the style's formatting replaces the direct one
      s.typingStale = false;
      return;
    }
    if (!collapsed) props(s.cursor)->setPropertyValue(ascii("CharStyleName"), Any(ou(styleName)));
  });
}

}  // namespace zeloran
