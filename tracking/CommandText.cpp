#include "tracking/CommandText.h"

namespace zeloran {

CommandPieces splitCommand(TextView text) {
  CommandPieces c;
  c.pieces = split(trimBlanks(text), u":");
  c.sura = c.pieces.front();
  if (c.pieces.size() >= 2) c.command = trimBlanks(c.pieces[1]);
  return c;
}

std::optional<NumberForm> readNumberForm(TextView piece) {
  if (piece.empty()) return std::nullopt;
  std::vector<Text> parts = split(piece, u"-");
  NumberForm form;
  if (parts.size() == 1) {
    if (!readNumber(parts[0], form.first)) return std::nullopt;
    return form;
  }
  double last = 0;
  if (parts.size() != 2 || !readNumber(parts[0], form.first) || !readNumber(parts[1], last)) return std::nullopt;
  form.last = last;
  return form;
}

}  // namespace zeloran
