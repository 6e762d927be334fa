/*
 * Breaks a command text at its colons, reads a number piece as one number or a range, and matches
 * a copied text to the selection by reducing both to one comparable form.
 */
#include "tracking/CommandText.h"

namespace zeloran {

CommandPieces splitCommand(TextView text) {
  CommandPieces c;
  c.pieces = split(trimBlanks(text), u":");
  // front() needs split to return at least one piece, even for an empty text.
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
  // "5-9" gives first 5 and last 9; "1-2-3" has three parts and is refused.
  if (parts.size() != 2 || !readNumber(parts[0], form.first) || !readNumber(parts[1], last)) return std::nullopt;
  form.last = last;
  return form;
}

namespace {

Text comparableCopy(TextView text) {
  Text out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r') {
      out += u'\n';
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else {
      out += text[i];
    }
  }
  auto edge = [](char16_t c) { return c == u' ' || c == u'\n' || c == u'\t'; };
  size_t first = 0, end = out.size();
  while (first < end && edge(out[first])) ++first;
  while (end > first && edge(out[end - 1])) --end;
  return out.substr(first, end - first);
}

}  // namespace

bool sameCopiedText(TextView copied, TextView selected) {
  Text a = comparableCopy(copied);
  // Two texts of blanks alone would both reduce to nothing and compare equal, so an empty copy
  // never matches.
  return !a.empty() && a == comparableCopy(selected);
}

}  // namespace zeloran
