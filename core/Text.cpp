/*
 * Converts text between UTF-8 and the engine's UTF-16 and supplies the string and number helpers
 * built on it. The functions keep no state between calls and return new values, so a view passed
 * in need only live for the call. Malformed text is repaired with U+FFFD rather than reported,
 * while the two numeric readers answer false and leave their output argument as it was. Number
 * reading goes through the blank trimming and digit mapping here, so it accepts what they accept.
 */
#include "core/Text.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace zeloran {

Text fromUtf8(std::string_view s) {
  // Text from outside (arguments, standard input, files) may be ill-formed: each bad byte,
  // and each complete sequence that encodes no character (an overlong form, a surrogate,
  // a value past U+10FFFF), becomes U+FFFD, so the engine only ever holds valid UTF-16.
  Text out;
  // Enough for any input: a sequence of one to three bytes gives one UTF-16 unit, four bytes give
  // at most two, and a bad byte gives one.
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    char32_t cp;
    int extra;
    if (c < 0x80) { cp = c; extra = 0; }
    else if ((c >> 5) == 0x6) { cp = c & 0x1F; extra = 1; }
    else if ((c >> 4) == 0xE) { cp = c & 0x0F; extra = 2; }
    else if ((c >> 3) == 0x1E) { cp = c & 0x07; extra = 3; }
    else { out.push_back(kReplacementCharacter); ++i; continue; }
    bool bad = false;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= s.size()) { bad = true; break; }
      auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 0x2) { bad = true; break; }
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Only the lead byte is given up, so a good character behind a broken sequence survives: E2 41
    // gives U+FFFD and then "A".
    if (bad) { out.push_back(kReplacementCharacter); ++i; continue; }
    i += extra + 1;
    // The smallest value that needs each length, indexed by the number of continuation bytes. C0
    // 80 decodes to 0, below 0x80, so it is overlong; `i` is already past both bytes, and the pair
    // gives a single U+FFFD.
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[extra] || (cp >= 0xD800 && cp < 0xE000) || cp > 0x10FFFF) {
      out.push_back(kReplacementCharacter);
    } else if (cp >= 0x10000) {
      // The remaining 20 bits are split between two surrogates: U+1F600 leaves 0xF600, which gives
      // D83D and DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

namespace {
bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c < 0xDC00; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c < 0xE000; }
}  // namespace

Text validUtf16(TextView t) {
  Text out(t);
  for (size_t i = 0; i < out.size(); ++i) {
    // A proper pair is stepped over whole; otherwise its low half would be met next and replaced
    // as a lone one.
    if (isHighSurrogate(out[i]) && i + 1 < out.size() && isLowSurrogate(out[i + 1])) ++i;
    else if (isHighSurrogate(out[i]) || isLowSurrogate(out[i])) out[i] = kReplacementCharacter;
  }
  return out;
}

std::string toUtf8(TextView t) {
  std::string out;
  out.reserve(t.size() * 2);
  for (size_t i = 0; i < t.size(); ++i) {
    char32_t cp = t[i];
    if (isHighSurrogate(t[i]) && i + 1 < t.size() && isLowSurrogate(t[i + 1])) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (t[i + 1] - 0xDC00);
      ++i;
    } else if (isHighSurrogate(t[i]) || isLowSurrogate(t[i])) {
      cp = kReplacementCharacter;  // a lone surrogate has no UTF-8 form
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

Text trimBlanks(TextView t) {
  size_t b = 0, e = t.size();
  while (b < e && t[b] == u' ') ++b;
  while (e > b && t[e - 1] == u' ') --e;
  return Text(t.substr(b, e - b));
}

Text replaceAll(TextView t, TextView from, TextView to) {
  // An empty `from` would be found at `pos` again and again without moving it, and the loop would
  // not end.
  if (from.empty()) return Text(t);
  Text out;
  out.reserve(t.size());
  size_t pos = 0;
  while (true) {
    size_t hit = t.find(from, pos);
    if (hit == TextView::npos) break;
    out.append(t.substr(pos, hit - pos));
    out.append(to);
    // The search goes on behind the match in the source, so inserted text is not searched again:
    // "aaa" with "aa" replaced by "a" gives "aa".
    pos = hit + from.size();
  }
  out.append(t.substr(pos));
  return out;
}

std::vector<Text> split(TextView t, TextView sep) {
  std::vector<Text> pieces;
  size_t pos = 0;
  while (true) {
    size_t hit = t.find(sep, pos);
    // An empty separator yields the whole text as one piece, and an empty text yields one empty
    // piece.
    if (hit == TextView::npos || sep.empty()) break;
    pieces.emplace_back(t.substr(pos, hit - pos));
    pos = hit + sep.size();
  }
  pieces.emplace_back(t.substr(pos));
  return pieces;
}

Text join(const std::vector<Text>& pieces, TextView sep) {
  Text out;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i) out.append(sep);
    out.append(pieces[i]);
  }
  return out;
}

bool contains(TextView t, TextView what) { return t.find(what) != TextView::npos; }
// The length test must come first: the unsigned subtraction would wrap for a shorter text, and
// `substr` would throw.
bool endsWith(TextView t, TextView s) { return t.size() >= s.size() && t.substr(t.size() - s.size()) == s; }
bool startsWith(TextView t, TextView p) { return t.size() >= p.size() && t.substr(0, p.size()) == p; }

Text decimal(long long v) {
  std::string s = std::to_string(v);
  return Text(s.begin(), s.end());
}

Text asciiDigits(TextView text) {
  Text out(text);
  for (char16_t& c : out) {
    if (c >= u'\u0660' && c <= u'\u0669') c = static_cast<char16_t>(u'0' + (c - u'\u0660'));
    else if (c >= u'\u06F0' && c <= u'\u06F9') c = static_cast<char16_t>(u'0' + (c - u'\u06F0'));
  }
  return out;
}

bool readNumber(TextView text, double& value) {
  // Arabic writers type Arabic-Indic or Extended Arabic-Indic digits as often as ASCII ones.
  Text t = asciiDigits(trimBlanks(text));
  if (t.empty()) return false;
  size_t i = 0;
  bool negative = false;
  if (t[i] == u'+' || t[i] == u'-') { negative = t[i] == u'-'; ++i; }
  double whole = 0;
  bool digits = false;
  while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') { whole = whole * 10 + (t[i] - u'0'); ++i; digits = true; }
  if (i < t.size() && t[i] == u'.') {
    ++i;
    double scale = 0.1;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') { whole += (t[i] - u'0') * scale; scale /= 10; ++i; digits = true; }
  }
  // At least one digit is required, on either side of the point: "5." and ".5" are read, "." and
  // "-" are not. Anything left over, such as the second number in "3 4", rejects the whole text.
  if (!digits || i != t.size()) return false;
  value = negative ? -whole : whole;
  return true;
}

bool roundHalfEven(double v, int& result) {
  if (!std::isfinite(v)) return false;
  double r = std::nearbyint(v);  // default rounding mode: to nearest, ties to even
  // Checked before the cast, because converting a double outside the range of int is undefined.
  // The rounded value is compared, so 2147483647.4 still fits and 2147483647.5 does not.
  if (r < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
      r > static_cast<double>(std::numeric_limits<int32_t>::max()))
    return false;
  result = static_cast<int>(r);
  return true;
}

}  // namespace zeloran
