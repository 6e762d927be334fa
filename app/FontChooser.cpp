/*
 * A list of font families is filled, filtered and picked from here, and the pick goes to one style
 * row. ShowFonts runs first, since it sets the row that choose writes to; click or selectFont then
 * sets the selection that choose reads. The free functions at the end need no chooser and name the
 * font drawn in place of a missing one.
 */
#include "app/FontChooser.h"

#include <algorithm>

#include "core/Engine.h"
#include "settings/StandInFonts.h"
#include "settings/Styles.h"

namespace zeloran {
namespace {

// Letter case folded for the Latin letters; Arabic has none.
Text lowerCase(TextView text) {
  Text out(text);
  for (char16_t& c : out)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return out;
}

}  // namespace

bool offeredFace(const Text& family) {
  // This is a substring test on the folded name, so "Semibold" is left out as well as "Bold".
  const Text lower = lowerCase(family);
  return !family.empty() && !contains(lower, u"bold") && !contains(lower, u"italic");
}

FontChooser::FontChooser(Engine& engine) : e_(engine) {}

void FontChooser::ShowFonts(int forRow) {
  row = forRow;
  if (List2.size() >= 2) {
    selected.reset();
  } else if (e_.ports.fonts) {
    for (const Text& family : e_.ports.fonts->families())
      if (offeredFace(family)) List2.push_back(family);
    std::sort(List2.begin(), List2.end());
    // unique drops only neighbouring repeats, so the sort has to come first.
    List2.erase(std::unique(List2.begin(), List2.end()), List2.end());
  }
  if (row >= 0 && static_cast<size_t>(row) < e_.styles.styleRows.size()) previewFont = e_.styles.styleRows[row].StyleFont;
}

void FontChooser::selectFont(const Text& font) {
  selected.reset();
  for (size_t i = 0; i < List2.size(); ++i)
    if (List2[i] == font) {
      selected = i;
      return;
    }
}

std::vector<size_t> FontChooser::shown() const {
  std::vector<size_t> out;
  const Text wanted = lowerCase(search);
  // The results are positions in List2, not in the filtered list, so they can go straight to
  // click: with Arial, Tahoma and Times, searching "TA" gives {1}.
  for (size_t i = 0; i < List2.size(); ++i)
    if (wanted.empty() || contains(lowerCase(List2[i]), wanted)) out.push_back(i);
  return out;
}

void FontChooser::setSearch(const Text& text) { search = text; }

void FontChooser::click(size_t index) {
  if (index >= List2.size()) return;
  selected = index;
  previewFont = List2[index];
}

bool FontChooser::choose() {
  if (!selected || *selected >= List2.size() || List2[*selected].empty()) {
    e_.ShowMessageBox(u"تنبيه", kChooseAFont, 1, 0);
    return false;
  }
  return e_.styles.setStyleFont(row, List2[*selected]);
}

Text standInFor(Engine& e, int styleIndex, const Text& family) {
  FontCatalogue* fonts = e.ports.fonts;
  if (!fonts || family.empty() || fonts->isInstalled(family)) return {};
  const Text own = documentFont(e, styleIndex, family);
  if (own != family) return own;
  const Text matched = fonts->substitute(family);
  return matched == family ? Text() : matched;
}

Text fontWithStandIn(Engine& e, int styleIndex, const Text& family) {
  const Text standIn = standInFor(e, styleIndex, family);
  return standIn.empty() ? family : family + u" → " + standIn;
}

}  // namespace zeloran
