// The shape of a command text: the pieces at its colons and the forms a number part takes.
#pragma once

#include <optional>
#include <vector>

#include "core/Text.h"

namespace zeloran {

struct CommandPieces {
  std::vector<Text> pieces;  // the trimmed text split at every ":"
  Text sura;                 // the text before the first ":", untrimmed within
  Text command;              // the second piece trimmed; empty with one piece
  size_t count() const { return pieces.size(); }
};
CommandPieces splitCommand(TextView text);

// The number part of "sura:N" or "sura:N-M", read from the second piece.
struct NumberForm {
  double first = 0;
  std::optional<double> last;  // set for a range
};
// Nothing when the piece is neither one number nor two numbers joined by "-" (an empty
// piece, a word, three hyphenated parts).
std::optional<NumberForm> readNumberForm(TextView piece);

// True when a copied text is the word processor's selection: line ends of any platform taken
// alike, and blanks and line ends at either end aside (a copied paragraph ends in one; Word's
// selection may end in its paragraph mark).
bool sameCopiedText(TextView copied, TextView selected);

}  // namespace zeloran
