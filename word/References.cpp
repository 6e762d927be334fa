// The reference after a verse, a block or a part: in the text, as a footnote numbered per
// page, or as an endnote numbered through the document.
#include <limits>

#include "core/Engine.h"
#include "settings/StandInFonts.h"
#include "word/Writer.h"
#include "settings/Styles.h"
#include "word/WordSession.h"

namespace zeloran {

namespace writer {

namespace {

Text reference(Engine& e, const Text& sura, int32_t first, std::optional<int32_t> last) {
  const Styles& st = e.styles;
  Text verses = decimal(first);
  if (last) verses += u"-" + decimal(*last);
  return st.Footer1 + sura + st.Footer2 + verses + st.Footer3;
}

// While a block is written its reference spans the first verse requested to the last one
// written; otherwise it names the current verse.
Text currentReference(Engine& e, bool inText) {
  const MainForm& m = e.main;
  const SharedState& s = e.state;
  if (m.InRange) {
    int32_t first = rangeVerse(m.RangeStart);
    return inText ? inTextReference(e, s.CurrentSorah, first, m.LastVerseWritten)
                  : noteReference(e, s.CurrentSorah, first, m.LastVerseWritten);
  }
  return inText ? inTextReference(e, s.CurrentSorah, s.CurrentAyah, std::nullopt)
                : noteReference(e, s.CurrentSorah, s.CurrentAyah, std::nullopt);
}

}  // namespace

Text noteReference(Engine& e, const Text& sura, int32_t first, std::optional<int32_t> last) {
  return reference(e, sura, first, last);
}

Text inTextReference(Engine& e, const Text& sura, int32_t first, std::optional<int32_t> last) {
  return u" " + reference(e, sura, first, last);
}

int referenceMode(const std::optional<int>& option) {
  return option && *option >= kNoReference && *option <= kEndnote ? *option : kNoReference;
}

int32_t rangeVerse(double requested) {
  int verse = 0;
  if (roundHalfEven(requested, verse)) return verse;
  // Beyond a 32-bit number: no sura has such a verse, so the block ends where the sura does.
  return requested > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
}

namespace {
constexpr char16_t kRightToLeftEmbedding = u'\u202B', kPopDirectionalFormatting = u'\u202C';
}  // namespace

void typeOpeningBracket(Engine& e, bool bracket) {
  WordSession& w = e.word();
  bool leftToRight = false;
  try {
    // A verse alone on its line reads as an Arabic paragraph: that paragraph turns right to
    // left, as the writer would turn it, rather than holding marks.
    if (w.paragraphLeftToRight()) {
      if (w.selectionIsWholeParagraph()) w.rtlPara();
      else leftToRight = true;
    }
  } catch (const std::exception&) {
    // Not known: written as in a right-to-left paragraph, the usual case.
    leftToRight = false;
  }
  e.main.VerseEmbedded = leftToRight;
  const Text text = (leftToRight ? Text(1, kRightToLeftEmbedding) : Text()) + (bracket ? bracketText(e, e.styles.OpenItOth) : Text());
  if (text.empty()) return;
  w.setSelectionStyle(kBracketStyle);
  w.typeText(text);
}

void typeClosingBracket(Engine& e, bool bracket) {
  WordSession& w = e.word();
  const Text text = (bracket ? bracketText(e, e.styles.CloseItOth) : Text()) +
                    (e.main.VerseEmbedded ? Text(1, kPopDirectionalFormatting) : Text());
  e.main.VerseEmbedded = false;
  if (text.empty()) return;
  w.setSelectionStyle(kBracketStyle);
  w.typeText(text);
}

void insertNote(Engine& e, int mode) {
  WordSession& w = e.word();
  if (mode == kFootnote) {
    w.setFootnoteOptions(NoteOptions{0, 0, 1, 2});  // page bottom, 1 2 3, from 1, per page
    w.addFootnote();
  } else {
    w.setEndnoteOptions(NoteOptions{1, 0, 1, 0});  // document end, 1 2 3, from 1, continuous
    w.addEndnote();
  }
  e.main.EndFooter();
}

}  // namespace writer

void MainForm::write_footer() {
  using namespace writer;
  switch (int mode = referenceMode(e_.styles.Option1)) {
    case kInText:
      e_.word().setSelectionStyle(kInTextReferenceStyle);
      e_.word().typeText(currentReference(e_, true));
      break;
    case kFootnote:
    case kEndnote:
      insertNote(e_, mode);
      break;
    default:
      break;
  }
}

void MainForm::EndFooter() {
  using namespace writer;
  WordSession& w = e_.word();
  // The insertion point stands in the new note after its number: bracket the number.
  w.homeKey(MoveUnit::Line, false);
  w.typeText(kNoteNumberOpen);
  w.moveRight(MoveUnit::Character, 1, false);
  w.typeText(kNoteNumberClose);
  w.homeKey(MoveUnit::Line, true);
  w.setSelectionStyle(kNoteTextStyle);
  w.endKey(MoveUnit::Line, false);
  w.setSelectionStyle(kNoteTextStyle);
  w.endKey(MoveUnit::Line, false);
  // A blank typed and taken back makes what follows take the note style.
  w.typeText(u" ");
  w.typeBackspace();
  w.endKey(MoveUnit::Line, false);
  w.typeText(currentReference(e_, false));
  w.leaveNote();
  WriteBraketsInText();
}

void MainForm::WriteBraketsInText() {
  using namespace writer;
  WordSession& w = e_.word();
  // Back in the main text, just before the note's mark. The mark alone is selected and
  // stepped over: a verse written in the middle of a line has the user's own text after
  // the mark, which must keep its style and stay after the closing parenthesis.
  w.setSelectionStyle(kNoteMarkStyle);
  w.typeText(kNoteNumberOpen);
  w.moveRight(MoveUnit::Character, 1, true);
  w.setSelectionStyle(kNoteMarkStyle);
  w.moveRight(MoveUnit::Character, 1, false);
  w.typeText(kNoteNumberClose);
  // One blank after the mark, in the body style, so that the writer's next words are body
  // text; two blanks would stand in the text as a typing error.
  w.setSelectionStyle(kBodyStyle);
  w.typeText(u" ");
  e_.MakeTopmost(WindowName::TopBar);
}

}  // namespace zeloran
