// The nine character styles the program keeps in the document, the style command and the
// numbered paragraph, all through the word session.
#include <stdexcept>

#include "core/Engine.h"
#include "settings/StandInFonts.h"
#include "settings/Styles.h"
#include "word/WordSession.h"

namespace zeloran {
namespace {

// A step that cannot be done: a row or a style index that does not exist, a size that is
// not a number.
struct StepFailed : std::runtime_error {
  StepFailed() : std::runtime_error("style step failed") {}
};

WordSession& wordOf(Engine& e) {
  if (!e.ports.word) throw WordError(kWordGone, "no word processor");
  return *e.ports.word;
}

// A style's size: the row's text as a single-precision number.
bool styleSize(const Text& text, double& size) {
  double value = 0;
  if (!readNumber(text, value)) return false;
  size = static_cast<float>(value);
  return true;
}

constexpr uint8_t kMainHeadingIndex = 6, kSubHeadingIndex = 7;

// Runs one step of an action whose steps each ignore their own failure.
template <class Step>
void ignoringFailure(Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

}  // namespace

void Styles::StyleCreat() {
  LoadIt();  // the rows hold the saved settings; edits not yet saved are replaced
  // One step of the writer's undo list, and one redraw of a visible document rather than one
  // for each of the styles' many properties.
  WordSession& word = wordOf(e_);
  bool grouped = false;
  ignoringFailure([&] {
    word.beginUndoGroup(u"زيلوران: الأنماط");
    grouped = true;
  });
  for (int k = 0; k < static_cast<int>(kStyleNames.size()); ++k) applyStyleRow(k);
  if (grouped) ignoringFailure([&] { word.endUndoGroup(); });
  notifyChanged();
}

void Styles::applyStyleRow(int k) {
  const Text name = documentStyleName(k);
  auto set = [&](FontProperty property, const FontValue& value) {
    ignoringFailure([&] { wordOf(e_).setStyleFont(name, property, value); });
  };
  const bool hasRow = static_cast<size_t>(k) < styleRows.size();
  if (hasRow) styleRows[k].StyleCaption = kStyleNames[k];
  ignoringFailure([&] { wordOf(e_).addCharacterStyle(name); });  // fails when it exists already
  if (hasRow) set(FontProperty::Name, documentFont(e_, k, styleRows[k].StyleFont));
  if (k == 5) {  // the reference number: superscript, Latin digits in the program's own font
    set(FontProperty::Superscript, true);
    set(FontProperty::Name, documentFont(e_, k, u"Al Vorn Cool"));
    for (FontProperty off : {FontProperty::StrikeThrough, FontProperty::DoubleStrikeThrough, FontProperty::Hidden,
                             FontProperty::SmallCaps, FontProperty::AllCaps})
      set(off, false);
    set(FontProperty::Superscript, true);
    set(FontProperty::Subscript, false);
    set(FontProperty::ItalicBi, false);
  }
  if (hasRow) {
    const StyleRow row = styleRows[k];
    double size = 0;
    const bool sized = styleSize(row.StyleSize, size);  // a size that is not a number leaves both sizes
    if (sized) set(FontProperty::Size, size);
    set(FontProperty::Color, static_cast<int>(row.LaColor));
    set(FontProperty::NameBi, documentFont(e_, k, row.StyleFont));
    if (sized) set(FontProperty::SizeBi, size);
    set(FontProperty::BoldBi, row.StyleCheck == 1);
  }
  ignoringFailure([&] { wordOf(e_).setParagraphAlignment(3); });
}

void Styles::StyleModify() {
  if (e_.state.SettingsLoading) return;
  try {
    int k = -1;
    if (!roundHalfEven(e_.state.SelectedRowIndex, k) || k < 0 || k >= static_cast<int>(kStyleNames.size()) ||
        k >= static_cast<int>(styleRows.size()))
      throw StepFailed();
    const StyleRow row = styleRows[k];
    const Text name = documentStyleName(k);
    WordSession& word = wordOf(e_);
    const Text font = documentFont(e_, k, row.StyleFont);
    word.setStyleFont(name, FontProperty::Name, font);
    double size = 0;
    if (!styleSize(row.StyleSize, size)) throw StepFailed();
    word.setStyleFont(name, FontProperty::Size, size);
    word.setStyleFont(name, FontProperty::Color, static_cast<int>(row.LaColor));
    word.setStyleFont(name, FontProperty::NameBi, font);
    word.setStyleFont(name, FontProperty::SizeBi, size);
    word.setStyleFont(name, FontProperty::BoldBi, row.StyleCheck == 1);
  } catch (const std::exception&) {
    // Above all a document without the program's styles: create them all. They are made
    // from the file, so the edit is saved first or it would be replaced by the old value.
    SaveIt();
    StyleCreat();
    return;
  }
  SaveIt();
}

// The command ends as a verse does: one undo step, the insertion point after the styled
// text and nothing selected, so that the next key (Enter above all) keeps the text.
void Styles::WriteStyle() {
  MainForm& m = e_.main;
  auto endStep = [&] {
    if (!m.StyleCommandOpen) return;
    m.StyleCommandOpen = false;
    ignoringFailure([&] { wordOf(e_).endUndoGroup(); });
  };
  if (!m.StyleCommandOpen) ignoringFailure([&] {
      wordOf(e_).beginUndoGroup(kStyleCommandUndoName);
      m.StyleCommandOpen = true;
    });
  struct ResetSelected {
    MainForm& m;
    ~ResetSelected() { m.StyleTextSelected = true; }
  } reset{m};
  auto apply = [&] {
    if (e_.state.StyleToApply >= kStyleNames.size()) throw StepFailed();
    WordSession& word = wordOf(e_);
    word.setSelectionStyle(documentStyleName(e_.state.StyleToApply));
    // The main and sub-headings are also outline levels 1 and 2, so that a book's Navigator
    // and table of contents find them; a word processor that cannot still gets the look.
    if (e_.state.StyleToApply == kMainHeadingIndex || e_.state.StyleToApply == kSubHeadingIndex)
      ignoringFailure([&] { word.setHeadingLevel(e_.state.StyleToApply == kMainHeadingIndex ? 1 : 2); });
    // To its end; an insertion point (a command with no text before it) stays where it is.
    if (m.StyleTextSelected) {
      word.moveRight(MoveUnit::Character, 1, false);
      // The writer's next line (after Enter) is body text, not more of the heading.
      ignoringFailure([&] { word.endCharacterStyle(); });
    }
  };
  try {
    apply();
  } catch (const std::exception&) {
    // Above all a document without the program's styles (a new one's first heading): they
    // are made, inside the command's own undo step, and the style is applied after all.
    // Left unstyled and selected, the heading would go with the writer's next Enter.
    StyleCreat();
    try {
      apply();
    } catch (const std::exception&) {
    }
  }
  endStep();
}

namespace {

// Level 1 of the first numbered-list template, numbers at 0.63 cm and text at 1.27 cm.
void applyNumberedList(WordSession& word) {
  ListLevelFormat level;
  level.numberPositionPt = centimetersToPoints(0.63);
  level.textPositionPt = centimetersToPoints(1.27);
  word.applyNumberedList(level);
}

}  // namespace

void Styles::Command1() {
  ignoringFailure([&] { applyNumberedList(wordOf(e_)); });
}

void Styles::Numbering() {
  try {
    WordSession& word = wordOf(e_);
    applyNumberedList(word);
    ParagraphFormat format;
    format.leftIndentPt = centimetersToPoints(0.64);
    format.firstLineIndentPt = -centimetersToPoints(0.64);
    word.setSelectionParagraphFormat(format);
  } catch (const std::exception&) {
    return;  // nothing was numbered: stop quietly, with nothing to save
  }
  SaveIt();
}

}  // namespace zeloran
