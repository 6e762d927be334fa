#include "verses/PlainOrthography.h"

namespace zeloran {
namespace {

bool isPauseSign(char16_t c) { return c >= 0x06D6 && c <= 0x06DB; }

bool isLetter(char16_t c) {
  return (c >= 0x0621 && c <= 0x063A) || (c >= 0x0641 && c <= 0x064A) || c == 0x0671;
}

}  // namespace

Text plainWord(TextView word) {
  Text out;
  for (char16_t c : word) {
    if (c == 0x0671) out.push_back(u'\u0627');
    else if (isLetter(c)) out.push_back(c);
  }
  return out;
}

int pauseSignCount(TextView word) {
  int n = 0;
  for (char16_t c : word) n += isPauseSign(c);
  return n;
}

Text imlaOfVerse(TextView verse) {
  Text out = u" ";
  for (const Text& w : split(verse, u" ")) {
    if (w.empty()) continue;
    out += plainWord(w);
    out += u' ';
  }
  return out;
}

Text stopsOfVerse(TextView verse, TextView verseNumber) {
  std::vector<Text> entries;
  for (const Text& w : split(verse, u" ")) {
    if (w.empty()) continue;
    entries.push_back(removeAll(plainWord(w), u" "));
    for (int k = pauseSignCount(w); k > 0; --k) entries.push_back(u"|");
  }
  entries.push_back(Text(verseNumber));
  return join(entries, u" ");
}

}  // namespace zeloran
