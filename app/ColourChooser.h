// The colour chooser (ChooseColor): three fixed palettes of colour texts "red,green,blue";
// a click takes a text, turns it into 0x00BBGGRR and gives it to the style row being
// edited, whose document style is then updated and saved. The Qt chooser only draws the
// cells and passes the clicks here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/Text.h"

namespace zeloran {

class Engine;

namespace colours {

extern const std::array<const char16_t*, 8> kImBlack;  // the grey row
extern const std::array<const char16_t*, 8> kImMain;   // the bright row
extern const std::array<const char16_t*, 48> kImAll;   // the grid, 6 rows of 8

// The colour of a palette text, red in the lowest byte; nothing when a part is not a whole
// decimal number from 0 to 255 (two grid cells carry a negative green).
std::optional<int32_t> colourOf(TextView text);

// HEXCOL2RGB: gives style row `row` (the row the chooser was opened for) the colour of
// `text` and updates its style (which saves the settings). A text that gives no colour
// changes nothing; returns whether the colour was taken, and so whether the chooser closes.
bool HEXCOL2RGB(Engine& e, int row, TextView text);

// The chooser closes, by a choice or by its close button.
void closed(Engine& e);

}  // namespace colours
}  // namespace zeloran
