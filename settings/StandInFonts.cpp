/*
 * Chooses, for each style index, the font name that goes into the document, by asking the font
 * catalogue what is installed. Brackets take the same route, and their text is then matched to the
 * font that was chosen.
 */
#include "settings/StandInFonts.h"

#include "core/Engine.h"
#include "verses/FontEncoding.h"
#include "settings/Styles.h"

namespace zeloran {

namespace {

constexpr int kBracketRow = 2, kMainHeadingRow = 6, kSubHeadingRow = 7;

// The result points into the caller's array, so it stays valid only as long as that array; null
// means no entry is installed.
template <std::size_t N>
const Text* firstInstalled(FontCatalogue& fonts, const Text (&standIns)[N]) {
  for (const Text& standIn : standIns)
    if (fonts.isInstalled(standIn)) return &standIn;
  return nullptr;
}

}  // namespace

Text documentFont(Engine& e, int styleIndex, const Text& family) {
  FontCatalogue* fonts = e.ports.fonts;
  if (!fonts || styleIndex == 1 || fonts->isInstalled(family)) return family;
  auto installedOr = [&](const Text& standIn) { return fonts->isInstalled(standIn) ? standIn : family; };
  const Text* found = nullptr;
  switch (styleIndex) {
    case 0:  // the verse
    case kBracketRow:
      return installedOr(kVerseStandIn);
    case 3:  // the reference in the text
    case 4:  // the note
    case 5:  // the note's number
      return installedOr(kReferenceStandIn);
    case kMainHeadingRow:
      found = firstInstalled(*fonts, kMainHeadingStandIns);
      break;
    case kSubHeadingRow:
      found = firstInstalled(*fonts, kSubHeadingStandIns);
      break;
    default:
      break;
  }
  if (!found) found = firstInstalled(*fonts, kInterfaceStandIns);
  return found ? *found : family;
}

Text printedVerseFont(Engine& e) { return documentFont(e, 0, kHafsFont); }

Text bracketText(Engine& e, const Text& bracket) {
  const std::vector<StyleRow>& rows = e.styles.styleRows;
  // Before a load there is only row 0, so no bracket font is known yet.
  if (rows.size() <= kBracketRow) return bracket;
  const Text& named = rows[kBracketRow].StyleFont;
  return bracketTextForFont(bracket, named, documentFont(e, kBracketRow, named));
}

}  // namespace zeloran
