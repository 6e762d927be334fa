// Character styles, the numbered list and the paragraph format, as Word's Styles collection
// and Selection.ParagraphFormat give them.
#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontStrikeout.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/beans/XPropertyState.hpp>
#include <com/sun/star/container/XIndexReplace.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/style/BreakType.hpp>
#include <com/sun/star/style/CaseMap.hpp>
#include <com/sun/star/style/LineSpacing.hpp>
#include <com/sun/star/style/LineSpacingMode.hpp>
#include <com/sun/star/style/NumberingType.hpp>
#include <com/sun/star/text/HoriOrientation.hpp>
#include <com/sun/star/text/LabelFollow.hpp>
#include <com/sun/star/text/PositionAndSpaceMode.hpp>
#include <com/sun/star/text/WritingMode2.hpp>

#include "word/writer/WriterImpl.h"
#include "word/writer/WriterStyleFont.h"

namespace zeloran {

namespace {

// Style changes are the document's set-up, not the writer's work: they stay out of the undo
// list (creating one style would add two entries of its own).
template <class Change>
void outsideUndo(WriterSession::Impl& s, Change change) {
  // While locked, the undo manager records nothing. Each lock needs its own unlock, so a change
  // that throws must unlock as well before the exception travels on; otherwise later edits would
  // be missing from the undo list.
  s.undoManager->lock();
  try {
    change();
  } catch (...) {
    s.undoManager->unlock();
    throw;
  }
  s.undoManager->unlock();
}

// An inch is 72 points or 2540 hundredths of a millimetre, so 36 points give 1270. The cast cuts
// towards zero, hence the half added with the sign of the input: 10 points (352.78) give 353 and
// -10 give -353.
sal_Int32 hundredthsOfMillimetre(double points) { return static_cast<sal_Int32>(points * 2540.0 / 72.0 + (points < 0 ? -0.5 : 0.5)); }

}  // namespace

void throwStyleMissing(const Text& name) {
  throw WordError(kStyleMissing, "The requested member of the collection does not exist: " + toUtf8(name));
}

// During an insertion a style seen once is taken as still there: the program asks for the
// same few styles again and again, and the writer cannot delete one while the insertion runs.
bool WriterSession::Impl::styleExists(const Text& name) {
  // Only names that were found are remembered, so a style added later in the same insertion is
  // still noticed. Outside an insertion the container is asked each time.
  if (groupDepth > 0 && knownStyles.count(name)) return true;
  if (!charStyles->hasByName(ou(name))) return false;
  if (groupDepth > 0) knownStyles.insert(name);
  return true;
}

// The style itself is fetched from the container even when its name came from knownStyles; the
// remembered names save only the existence check.
Reference<beans::XPropertySet> WriterSession::Impl::requireStyle(const Text& name) {
  if (!styleExists(name)) throwStyleMissing(name);
  return Reference<beans::XPropertySet>(charStyles->getByName(ou(name)), UNO_QUERY_THROW);
}

void WriterSession::addCharacterStyle(const Text& name) {
  impl_->run([&] {
    Impl& s = *impl_;
    // Checked before the undo list is locked and before anything is created, so a duplicate name
    // leaves the document as it was.
    if (s.styleExists(name)) throw WordError(kStyleExistsAlready, "The style exists already: " + toUtf8(name));
    outsideUndo(s, [&] {
      Reference<lang::XMultiServiceFactory> factory(s.doc, UNO_QUERY_THROW);
      Reference<beans::XPropertySet> style(factory->createInstance(ascii("com.sun.star.style.CharacterStyle")),
                                           UNO_QUERY_THROW);
      s.charStyles->insertByName(ou(name), Any(style));  // properties only once it is in the document
      // Arabic complex-script text: without it Writer takes the text for Hindi.
      style->setPropertyValue(ascii("CharLocaleComplex"), Any(lang::Locale(ascii("ar"), ascii("SA"), OUString())));
    });
  });
}

bool WriterSession::hasStyle(const Text& name) {
  return impl_->run([&] { return impl_->styleExists(name); });
}

void WriterSession::setStyleFont(const Text& styleName, FontProperty property, const FontValue& value) {
  impl_->run([&] {
    Impl& s = *impl_;
    Reference<beans::XPropertySet> style = s.requireStyle(styleName);
    // The writer:: prefix is needed: inside this class the plain name would find the member
    // function and hide the one that works on the property set.
    outsideUndo(s, [&] { writer::setStyleFont(style, property, value); });
  });
}

void WriterSession::deleteStyle(const Text& name) {
  impl_->run([&] {
    Impl& s = *impl_;
    // Called only for its exception: an unknown name ends here with kStyleMissing, and the
    // returned style is not used.
    s.requireStyle(name);
    // Without this, styleExists would go on reporting the deleted style for as long as the
    // insertion runs. If the removal then fails, the name is simply looked up again.
    s.knownStyles.erase(name);
    outsideUndo(s, [&] { s.charStyles->removeByName(ou(name)); });
  });
}

// Builds a fresh set of numbering rules, changes its first level and gives the set to the
// paragraphs at the cursor; the other levels keep what the factory gave them. The first-line
// indent is relative to the text: a number at 18 points with text at 36 gives -18 points, stored
// as -635, so the number hangs to the left. This is not wrapped in outsideUndo, unlike the style
// changes above.
void WriterSession::applyNumberedList(const ListLevelFormat& level) {
  impl_->run([&] {
    Impl& s = *impl_;
    Reference<lang::XMultiServiceFactory> factory(s.doc, UNO_QUERY_THROW);
    Reference<container::XIndexReplace> rules(factory->createInstance(ascii("com.sun.star.text.NumberingRules")),
                                              UNO_QUERY_THROW);
    Sequence<beans::PropertyValue> first;
    // This is a copy of the level's properties. Changes to it reach the rules only through
    // replaceByIndex below.
    rules->getByIndex(0) >>= first;
    // Word's "%1" with the level's number style; Writer spells the place of the number "%1%".
    const Text format = replaceAll(level.numberFormat, u"%1", u"%1%");
    // A tab position of 9999999 or more counts as not given, and the tab then falls on the text:
    // with text at 36 points the stop is stored as 1270.
    const double tab = level.tabPositionPt >= 9999999 ? level.textPositionPt : level.tabPositionPt;
    // 1 is centred and 2 is right; any other value falls back to left.
    const sal_Int16 adjust = level.alignment == 1   ? text::HoriOrientation::CENTER
                             : level.alignment == 2 ? text::HoriOrientation::RIGHT
                                                    : text::HoriOrientation::LEFT;
    // Overwrites the entry of that name if the level already has one and appends it otherwise, so
    // no name ends up in the sequence twice.
    auto set = [&](const char* name, const Any& value) {
      for (sal_Int32 i = 0; i < first.getLength(); ++i)
        if (first[i].Name.equalsAscii(name)) {
          first[i].Value = value;
          return;
        }
      // The old length is kept because it is the index of the new last element once the sequence
      // has grown by one; realloc preserves the entries before it.
      sal_Int32 n = first.getLength();
      first.realloc(n + 1);
      first[n] = property(name, value);
    };
    set("NumberingType", Any(sal_Int16(style::NumberingType::ARABIC)));
    set("ListFormat", Any(ou(format)));
    set("StartWith", Any(sal_Int16(level.startAt)));
    set("Adjust", Any(adjust));
    set("PositionAndSpaceMode", Any(sal_Int16(text::PositionAndSpaceMode::LABEL_ALIGNMENT)));
    set("LabelFollowedBy", Any(sal_Int16(level.trailingCharacter == 0 ? text::LabelFollow::LISTTAB
                                                                       : text::LabelFollow::SPACE)));
    set("ListtabStopPosition", Any(hundredthsOfMillimetre(tab)));
    set("IndentAt", Any(hundredthsOfMillimetre(level.textPositionPt)));
    set("FirstLineIndent", Any(hundredthsOfMillimetre(level.numberPositionPt - level.textPositionPt)));
    rules->replaceByIndex(0, Any(first));
    // Comes last, so that the rules already contain the finished level when the paragraphs receive
    // them.
    props(s.cursor)->setPropertyValue(ascii("NumberingRules"), Any(rules));
  });
}

// Writes every listed property on each call, so the caller must fill in the whole format: a field
// left at its default overwrites what the paragraph had. Out-of-range choices fall back: a line
// spacing rule other than 1 or 2 gives 100 percent, an outline level outside 1 to 9 gives 0, and a
// reading order other than 0 gives left-to-right. ParaSplit is the opposite of keepTogether, as it
// says whether a paragraph may be divided between pages.
void WriterSession::setSelectionParagraphFormat(const ParagraphFormat& f) {
  impl_->run([&] {
    Reference<beans::XPropertySet> p = props(impl_->cursor);
    auto set = [&](const char* name, const Any& value) { p->setPropertyValue(ascii(name), value); };
    set("ParaLeftMargin", Any(hundredthsOfMillimetre(f.leftIndentPt)));
    set("ParaRightMargin", Any(hundredthsOfMillimetre(f.rightIndentPt)));
    set("ParaFirstLineIndent", Any(hundredthsOfMillimetre(f.firstLineIndentPt)));
    set("ParaTopMargin", Any(hundredthsOfMillimetre(f.spaceBefore)));
    set("ParaBottomMargin", Any(hundredthsOfMillimetre(f.spaceAfter)));
    // Word's rules 0, 1 and 2: single, one and a half, double.
    const sal_Int16 proportion = f.lineSpacingRule == 1 ? 150 : f.lineSpacingRule == 2 ? 200 : 100;
    set("ParaLineSpacing", Any(style::LineSpacing{style::LineSpacingMode::PROP, proportion}));
    set("ParaAdjust", Any(writerParaAdjust(f.alignment)));
    // Writer takes a number of lines where Word has a switch: at least 2 lines stay together at
    // the top and bottom of a page, and 0 turns the control off. Both properties are bytes, hence
    // sal_Int8.
    const sal_Int8 lines = f.widowControl ? 2 : 0;
    set("ParaWidows", Any(lines));
    set("ParaOrphans", Any(lines));
    set("ParaKeepTogether", Any(f.keepWithNext));  // Writer's name for keeping with the next paragraph
    set("ParaSplit", Any(!f.keepTogether));
    set("BreakType", Any(f.pageBreakBefore ? style::BreakType_PAGE_BEFORE : style::BreakType_NONE));
    set("ParaLineNumberCount", Any(!f.noLineNumbers));
    set("ParaIsHyphenation", Any(f.hyphenation));
    set("OutlineLevel", Any(sal_Int16(f.outlineLevel >= 1 && f.outlineLevel <= 9 ? f.outlineLevel : 0)));
    // Word's reading orders: 0 right-to-left, 1 left-to-right.
    set("WritingMode", Any(sal_Int16(f.readingOrder == 0 ? text::WritingMode2::RL_TB : text::WritingMode2::LR_TB)));
  });
}

}  // namespace zeloran
