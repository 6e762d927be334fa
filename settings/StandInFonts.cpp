#include "settings/StandInFonts.h"

#include "app/Engine.h"
#include "verses/FetchVerse.h"

namespace zeloran {

Text documentFont(Engine& e, int styleIndex, const Text& family) {
  FontCatalogue* fonts = e.ports.fonts;
  if (!fonts || styleIndex == 1 || fonts->isInstalled(family)) return family;
  auto installedOr = [&](const Text& standIn) { return fonts->isInstalled(standIn) ? standIn : family; };
  switch (styleIndex) {
    case 0:  // the verse
    case 2:  // its brackets
      return installedOr(kVerseStandIn);
    case 3:  // the reference in the text
    case 4:  // the note
    case 5:  // the note's number
      return installedOr(kReferenceStandIn);
    default:
      for (const Text& standIn : kInterfaceStandIns)
        if (fonts->isInstalled(standIn)) return standIn;
      return family;
  }
}

Text printedVerseFont(Engine& e) { return documentFont(e, 0, kHafsFont); }

}  // namespace zeloran
