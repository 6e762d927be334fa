#include "word/FetchVerse.h"

#include "core/Engine.h"
#include "settings/StandInFonts.h"
#include "verses/FontEncoding.h"
#include "verses/ReadVerse.h"
#include "word/WordSession.h"

namespace zeloran {

void tellIfNoGlyphText(Engine& e, const VerseRecord& row) {
  if (!e.topBar.Check_Hand_Search || !trimBlanks(row.OthManiHand).empty() || e.main.HandScriptMissingTold) return;
  e.main.HandScriptMissingTold = true;
  e.ShowMessageBox(u"تنبيه", kHandScriptMissing, 1, 0);
}

void typeVerse(Engine& e, const VerseRecord& row) {
  WordSession& w = e.word();
  // Without glyph text for the verse the hand-written script would write nothing between
  // the brackets; the printed script keeps the verse.
  tellIfNoGlyphText(e, row);
  const bool hand = e.topBar.Check_Hand_Search && !trimBlanks(row.OthManiHand).empty();
  // A block types the blank after this verse in the same style.
  e.main.LastVerseStyle = hand ? u"حفص:آية:يدوي" : u"حفص:آية:نصي";
  w.setSelectionStyle(e.main.LastVerseStyle);
  if (hand) {
    w.setFontNameBi(row.OthManiFont);  // the page font of the verse's own Mushaf page
    w.typeText(trimBlanks(row.OthManiHand));
  } else {
    const Text font = printedVerseFont(e);
    w.setFontNameBi(font);
    w.typeText(verseTextForFont(trimBlanks(row.OthHafsText), font));
  }
}

void FetchVerse(Engine& e, const Text& sura, int32_t verse) {
  VerseRecord row;
  switch (readVerse(e, sura, verse, row)) {
    case VerseLookup::NotFound:
      e.state.VerseNotFound = true;
      return;
    case VerseLookup::Unreadable:
      // A missing or locked file ends the fetch; a block stops there rather than asking
      // again for every verse number up to its end.
      e.main.FetchUnreadable = true;
      return;
    case VerseLookup::Found:
      if (!e.state.FetchOnly) typeVerse(e, row);
      return;
  }
}

}  // namespace zeloran
