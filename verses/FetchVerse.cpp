#include "verses/FetchVerse.h"

#include "app/Engine.h"
#include "settings/StandInFonts.h"
#include "verses/FontEncoding.h"

namespace zeloran {

VerseLookup readVerse(Engine& e, const Text& sura, int32_t verse, VerseRecord& row) {
  try {
    VerseConnection db;
    db.open(e.paths.database);
    auto rows = db.verseScripts(sura, verse);
    if (rows.empty()) return VerseLookup::NotFound;
    row = std::move(rows.front());
    return VerseLookup::Found;
  } catch (const DatabaseError&) {
    return VerseLookup::Unreadable;
  }
}

void typeVerse(Engine& e, const VerseRecord& row) {
  WordSession& w = e.word();
  // Without glyph text for the verse the hand-written script would write nothing between
  // the brackets; the printed script keeps the verse.
  if (e.topBar.Check_Hand_Search && !trimBlanks(row.OthManiHand).empty()) {
    w.setSelectionStyle(u"حفص:آية:يدوي");
    w.setFontNameBi(row.OthManiFont);  // the page font of the verse's own Mushaf page
    w.typeText(trimBlanks(row.OthManiHand));
  } else {
    w.setSelectionStyle(u"حفص:آية:نصي");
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
      return;  // a missing or locked file ends the fetch without a message
    case VerseLookup::Found:
      if (!e.state.FetchOnly) typeVerse(e, row);
      return;
  }
}

}  // namespace zeloran
