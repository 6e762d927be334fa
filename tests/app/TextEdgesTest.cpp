// Text crossing the program's edges: what comes in ill-formed is made valid, and what goes
// out as UTF-8 is always well-formed.
#include <gtest/gtest.h>

#include "core/Text.h"

namespace zeloran {
namespace {

TEST(TextEdgesTest, IllFormedUtf8BecomesTheReplacementCharacter) {
  const struct {
    const char* bytes;
    const char16_t* text;
    const char* what;
  } cases[] = {
      {"a\xED\xA0\x80z", u"a\uFFFDz", "an encoded surrogate U+D800"},
      {"a\xF4\x90\x80\x80z", u"a\uFFFDz", "a value past U+10FFFF"},
      {"a\xC0\xAFz", u"a\uFFFDz", "an overlong slash"},
      {"a\xE0\x80\xAFz", u"a\uFFFDz", "an overlong three-byte form"},
      {"a\xFFz", u"a\uFFFDz", "a byte no sequence starts with"},
      {"a\xD9z", u"a\uFFFDz", "a sequence cut short"},
      {"\xD9\x82\xF0\x9F\x98\x80", u"\u0642\U0001F600", "well-formed text stays as it is"},
  };
  for (const auto& c : cases) EXPECT_EQ(fromUtf8(c.bytes), Text(c.text)) << c.what;
}

TEST(TextEdgesTest, Utf8OutputIsWellFormedEvenForLoneSurrogates) {
  EXPECT_EQ(toUtf8(Text(u"a") + char16_t(0xD800) + u"z"), "a\xEF\xBF\xBDz");
  EXPECT_EQ(toUtf8(Text(u"a") + char16_t(0xDC00)), "a\xEF\xBF\xBD");
  // A high and a low surrogate in this order form a pair: DBFF and DFFF give U+10FFFF, the last
  // code point, so nothing is replaced.
  EXPECT_EQ(toUtf8(Text(1, char16_t(0xDBFF)) + char16_t(0xDFFF)), "\xF4\x8F\xBF\xBF");
}

TEST(TextEdgesTest, LoneSurrogatesInUtf16AreReplaced) {
  EXPECT_EQ(validUtf16(Text(u"a") + char16_t(0xD800) + u"z"), u"a\uFFFDz");
  // Low before high is no pair, so each half is replaced separately.
  EXPECT_EQ(validUtf16(Text(1, char16_t(0xDC00)) + char16_t(0xD800)), u"\uFFFD\uFFFD");
  EXPECT_EQ(validUtf16(u"\U0001F600"), u"\U0001F600");
}

TEST(TextEdgesTest, NumbersReadInEveryDigitFormArabicWritersType) {
  const struct {
    const char16_t* text;
    // Digit forms may be mixed in one number, and blanks around it are ignored.
    double value;
  } cases[] = {{u"255", 255}, {u"٢٥٥", 255}, {u"۲۵۵", 255}, {u" ٢.٥ ", 2.5}, {u"1٠", 10}};
  for (const auto& c : cases) {
    double value = 0;
    EXPECT_TRUE(readNumber(c.text, value)) << toUtf8(c.text);
    EXPECT_EQ(value, c.value) << toUtf8(c.text);
  }
  double value = 0;
  // A blank between digits is refused, not skipped: this must not read as 25.
  EXPECT_FALSE(readNumber(u"٢ ٥", value));
}

}  // namespace
}  // namespace zeloran
