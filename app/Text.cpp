/*
 * Converts between UTF-8 and the program's UTF-16 text and supplies the small string and number
 * helpers other code builds on. The helpers return new values and keep no state. The two number
 * functions form a chain: readNumber turns typed text into a double, and roundHalfEven brings that
 * into int range, each reporting failure by false and leaving its output argument untouched.
 */
#include "app/Text.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace zeloran {

Text fromUtf8(std::string_view s) {
  Text out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    char32_t cp;
    int extra;
    // The lead byte's high bits tell how many continuation bytes follow, and the mask keeps its
    // payload bits. A byte matching no pattern becomes one replacement character.
    if (c < 0x80) { cp = c; extra = 0; }
    else if ((c >> 5) == 0x6) { cp = c & 0x1F; extra = 1; }
    else if ((c >> 4) == 0xE) { cp = c & 0x0F; extra = 2; }
    else if ((c >> 3) == 0x1E) { cp = c & 0x07; extra = 3; }
    else { out.push_back(u'\uFFFD'); ++i; continue; }
    bool bad = false;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= s.size()) { bad = true; break; }
      auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 0x2) { bad = true; break; }
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Just the lead byte is skipped, so decoding resumes at the next byte and a valid character
    // after a cut sequence is kept.
    if (bad) { out.push_back(u'\uFFFD'); ++i; continue; }
    i += extra + 1;
    if (cp >= 0x10000) {
      // Values beyond 16 bits become a surrogate pair: U+1F600 leaves 0xF600 after the
      // subtraction, giving D83D and DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

std::string toUtf8(TextView t) {
  std::string out;
  out.reserve(t.size() * 2);
  for (size_t i = 0; i < t.size(); ++i) {
    char32_t cp = t[i];
    // A high surrogate is combined when a low one follows, and the extra increment keeps the
    // second half from being encoded again.
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < t.size() && t[i + 1] >= 0xDC00 && t[i + 1] < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (t[i + 1] - 0xDC00);
      ++i;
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

// Removes U+0020 alone: tabs and line breaks stay. Text made of blanks comes out empty.
Text trimBlanks(TextView t) {
  size_t b = 0, e = t.size();
  while (b < e && t[b] == u' ') ++b;
  while (e > b && t[e - 1] == u' ') --e;
  return Text(t.substr(b, e - b));
}

Text replaceAll(TextView t, TextView from, TextView to) {
  // An empty pattern would match at the same position forever.
  if (from.empty()) return Text(t);
  Text out;
  out.reserve(t.size());
  size_t pos = 0;
  while (true) {
    size_t hit = t.find(from, pos);
    if (hit == TextView::npos) break;
    out.append(t.substr(pos, hit - pos));
    out.append(to);
    // The search resumes after the match in the source, so inserted text is not searched again.
    pos = hit + from.size();
  }
  out.append(t.substr(pos));
  return out;
}

// The result has at least one piece, even for empty text. Neighbouring separators give empty
// pieces: "a^^b" splits into "a", "" and "b", which join restores exactly.
std::vector<Text> split(TextView t, TextView sep) {
  std::vector<Text> pieces;
  size_t pos = 0;
  while (true) {
    size_t hit = t.find(sep, pos);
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
// The size test comes first because the subtraction is unsigned and would wrap for a suffix longer
// than the text.
bool endsWith(TextView t, TextView s) { return t.size() >= s.size() && t.substr(t.size() - s.size()) == s; }
bool startsWith(TextView t, TextView p) { return t.size() >= p.size() && t.substr(0, p.size()) == p; }

Text decimal(long long v) {
  std::string s = std::to_string(v);
  return Text(s.begin(), s.end());
}

// Accepts an optional sign, ASCII digits and one point, so "5." and ".5" pass, while ".", "1e3"
// and Arabic-Indic digits fail.
bool readNumber(TextView text, double& value) {
  Text t = trimBlanks(text);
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
  // Anything left after the digits rejects the whole text, so "12a" is not read as 12.
  if (!digits || i != t.size()) return false;
  value = negative ? -whole : whole;
  return true;
}

bool roundHalfEven(double v, int& result) {
  // A very long run of digits can reach infinity in readNumber; it is refused here.
  if (!std::isfinite(v)) return false;
  double r = std::nearbyint(v);  // default rounding mode: to nearest, ties to even
  // Converting a double outside int's range is undefined, so the rounded value is checked before
  // the cast. Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  if (r < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
      r > static_cast<double>(std::numeric_limits<int32_t>::max()))
    return false;
  result = static_cast<int>(r);
  return true;
}

}  // namespace zeloran
