/*
 * Palette texts are turned into packed colour numbers here and handed to one style row. A click
 * passes its text to HEXCOL2RGB, which parses it through colourOf, stores the colour in the row,
 * points the shared row index at that row and then has the style updated. closed puts the shared
 * index back to 0 when the chooser goes away.
 */
#include "app/ColourChooser.h"

#include <cmath>

#include "core/Engine.h"
#include "settings/Styles.h"

namespace zeloran::colours {

const std::array<const char16_t*, 8> kImBlack = {u"0,0,0",       u"149,149,149", u"178,178,178", u"209,209,209",
                                                 u"234,234,234", u"248,248,248", u"250,251,250", u"255,255,255"};
const std::array<const char16_t*, 8> kImMain = {u"255,40,0", u"255,210,0", u"255,255,0", u"0,255,0",
                                                u"1,255,255", u"44,0,255", u"210,0,255", u"255,0,255"};
const std::array<const char16_t*, 48> kImAll = {
    u"251,234,234", u"253,245,235", u"254,250,234", u"240,247,237", u"236,243,244", u"235,244,250", u"239,237,246", u"247,237,241",
    u"247,209,210", u"253,233,211", u"255,245,209", u"223,239,218", u"214,231,232", u"213,231,245", u"223,217,239", u"238,215,228",
    u"243,177,178", u"251,223,180", u"255,241,178", u"206,231,193", u"189,215,221", u"185,217,241", u"203,192,231", u"230,191,213",
    u"234,024,000", u"245,205,137", u"249,230,130", u"180,217,159", u"152,195,203", u"143,198,232", u"178,159,217", u"216,159,191",
    u"209,030,000", u"223,173,033", u"228,205,000", u"136,189,098", u"073,159,170", u"056,163,207", u"135,-96,188", u"187,-95,152",
    u"112,00,000",  u"190,145,21",  u"194,174,0",   u"114,160,73",  u"59,132,142",  u"43,135,175",  u"105,71,158",  u"157,69,128",
};

std::optional<int32_t> colourOf(TextView text) {
  const std::vector<Text> parts = split(text, u",");
  // Exactly three parts are required, which also keeps the parts[i] reads below in bounds.
  if (parts.size() != 3) return std::nullopt;
  int32_t colour = 0;
  for (int i = 0; i < 3; ++i) {
    double value = 0;
    // Leading zeros are decimal: "024" is twenty-four.
    if (!readNumber(parts[i], value) || value != std::floor(value) || value < 0 || value > 255) return std::nullopt;
    // Red lands in bits 0-7, green in 8-15 and blue in 16-23: "255,210,0" gives 255 + 210 * 256 =
    // 54015, or 0x0000D2FF. The range check above keeps each part inside its own byte.
    colour |= static_cast<int32_t>(value) << (8 * i);
  }
  return colour;
}

bool HEXCOL2RGB(Engine& e, int row, TextView text) {
  const std::optional<int32_t> colour = colourOf(text);
  // Text and row are both checked before the first write, so a refused click leaves the styles and
  // the shared index as they were.
  if (!colour || row < 0 || static_cast<size_t>(row) >= e.styles.styleRows.size()) return false;
  e.styles.setLaColor(row, *colour);
  // The shared row index may name another row by now (a font or size edited meanwhile):
  // the modification is for the row this chooser was opened for.
  e.state.SelectedRowIndex = row;
  e.styles.StyleModify();
  return true;
}

void closed(Engine& e) { e.state.SelectedRowIndex = 0; }

}  // namespace zeloran::colours
