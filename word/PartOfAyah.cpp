// Part of a verse: the words the user typed, written in the Mushaf script of the verse
// between the brackets, then the part's reference.
#include <algorithm>
#include <limits>

#include "core/Engine.h"
#include "settings/StandInFonts.h"
#include "word/FetchVerse.h"
#include "verses/FontEncoding.h"
#include "verses/VerseDatabase.h"
#include "word/PartAlignment.h"
#include "word/Writer.h"
#include "settings/Styles.h"
#include "word/WordSession.h"

namespace zeloran {
namespace {

const Text kNoticeTitle = u"تنبيه";
const Text kWordsNotInVerse = u"لم أجد الكلمات المطلوبة في هذه الآية";

// The end of every part request, written or not: the clipboard marked handled (its text
// is the phrase alone, so the loop would take the command up again on every tick), the
// printed script back as the default, the toolbar request done.
void finishPart(Engine& e) {
  writer::commandHandled(e);
  e.state.PartUsesTypedText = true;
  e.topBar.Check_ManualSearch = false;
}

// Nothing is written rather than a wrong part; the user is told why.
void refusePart(Engine& e, const Text& why) {
  e.ShowMessageBox(kNoticeTitle, why, 1, 0);
  finishPart(e);
}

}  // namespace

void MainForm::PartOfAyah() {
  SharedState& s = e_.state;
  VerseRecord row;
  try {
    VerseConnection db;
    db.open(e_.paths.database);
    auto rows = db.verseRows(s.CurrentSorah, s.CurrentAyah);
    if (rows.empty()) return refusePart(e_, writer::kVerseUnreadable);
    row = std::move(rows.front());
  } catch (const DatabaseError&) {
    return refusePart(e_, writer::kVerseUnreadable);
  }
  PartHandFont = row.OthManiFont;

  // As for a whole verse, a verse with no glyph text is written in the printed script.
  if (e_.topBar.Check_Hand_Search && !trimBlanks(row.OthManiHand).empty()) s.PartUsesTypedText = false;
  PartVerseText = preparePartVerseText(s.PartUsesTypedText ? row.OthHafsText : row.OthManiHand);

  auto place = locatePart(row.Stops, Text1, s.PartUsesTypedText, e_.styles.Check8 != 0);
  // The place is kept in 8-bit numbers; no verse is that long, but a cut-down number would
  // write other words than the ones asked for.
  constexpr std::size_t kMost = std::numeric_limits<uint8_t>::max();
  if (!place || place->start > kMost || place->count > kMost) return refusePart(e_, kWordsNotInVerse);
  // Told only when the part is about to be written, not before a refusal.
  tellIfNoGlyphText(e_, row);
  PartStart = static_cast<uint8_t>(place->start);
  PartCount = static_cast<uint8_t>(place->count);
  WritePartOfAyah();
}

void MainForm::WritePartOfAyah() {
  using namespace writer;
  const SharedState& s = e_.state;
  const std::vector<Text> W = split(PartVerseText, u" ");
  const std::size_t begin = std::min<std::size_t>(PartStart, W.size());
  const std::size_t end = std::min<std::size_t>(begin + PartCount, W.size());
  if (begin == end) return refusePart(e_, kWordsNotInVerse);
  const Text part = join(std::vector<Text>(W.begin() + begin, W.begin() + end), u" ");

  Outcome outcome = runWithRecovery(e_, partRecovery(), [&] {
    WordSession& w = e_.word();
    typeOpeningBracket(e_);
    if (s.PartUsesTypedText) {
      const Text font = printedVerseFont(e_);
      w.setSelectionStyle(kVersePrintedStyle);
      w.setFontNameBi(font);
      w.typeText(verseTextForFont(part, font));
    } else {
      w.setSelectionStyle(kVerseHandStyle);
      w.setFontNameBi(PartHandFont);
      w.typeText(part);
    }
    typeClosingBracket(e_);

    switch (int mode = referenceMode(e_.styles.Option2)) {
      case kInText:
        w.setSelectionStyle(kNoteTextStyle);
        w.typeText(inTextReference(e_, s.CurrentSorah, s.CurrentAyah, std::nullopt));
        [[fallthrough]];
      case kNoReference:
        w.setSelectionStyle(kBodyStyle);
        w.typeText(u" ");
        break;
      default:
        if (!InRange) insertNote(e_, mode);
        break;
    }
  });

  if (outcome == Outcome::Written) {
    try {
      e_.word().activate();
    } catch (const WordError&) {
      // The part is written; a window that cannot be raised changes nothing in it.
    }
  }
  finishPart(e_);
}

}  // namespace zeloran
