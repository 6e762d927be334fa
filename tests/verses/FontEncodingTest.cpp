// The verse text for the font it is typed in: the KFGQPC Hafs fonts take the data as it is,
// every other font takes the open tanween at Unicode's own code points.
#include <gtest/gtest.h>

#include "verses/FontEncoding.h"

namespace zeloran {
namespace {

struct EncodingCase {
  const char16_t* font;
  const char16_t* verse;
  const char16_t* expected;
};

// Words of 2:2 and 2:255 as the data holds them, with each of the three open tanween.
constexpr const char16_t* kHafsWords = u"هُد\u0657ى سِنَة\u065E بِشَيۡء\u0656 ٱللَّهُ";
constexpr const char16_t* kUnicodeWords = u"هُد\u08F0ى سِنَة\u08F1 بِشَيۡء\u08F2 ٱللَّهُ";

class FontEncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(FontEncodingTest, TheTextMatchesTheFont) {
  const EncodingCase& c = GetParam();
  EXPECT_EQ(verseTextForFont(c.verse, c.font), Text(c.expected)) << toUtf8(c.font);
}

INSTANTIATE_TEST_SUITE_P(
    BothKindsOfFont, FontEncodingTest,
    ::testing::Values(
        // The Hafs-encoded fonts, whatever the letter case and word order of the family.
        EncodingCase{u"KFGQPC Uthmanic Script HAFS", kHafsWords, kHafsWords},
        EncodingCase{u"KFGQPC HAFS Uthmanic Script", kHafsWords, kHafsWords},
        EncodingCase{u"kfgqpc uthmanic script hafs", kHafsWords, kHafsWords},
        // Every other font: the three marks move, one for one, and nothing else changes.
        EncodingCase{u"Amiri Quran", kHafsWords, kUnicodeWords},
        EncodingCase{u"Scheherazade New", kHafsWords, kUnicodeWords},
        EncodingCase{u"Traditional Arabic", kHafsWords, kUnicodeWords},
        EncodingCase{u"HAFS", kHafsWords, kUnicodeWords},  // a name that only resembles the family
        EncodingCase{u"KFGQPC Uthman Taha Naskh", kHafsWords, kUnicodeWords},
        EncodingCase{u"", kHafsWords, kUnicodeWords},
        // Text already in Unicode's encoding, or without the marks, is left as it is.
        EncodingCase{u"Amiri Quran", kUnicodeWords, kUnicodeWords},
        EncodingCase{u"Amiri Quran", u"بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ ١", u"بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ ١"},
        EncodingCase{u"KFGQPC Uthmanic Script HAFS", u"", u""}));

// The brackets for the font they are typed in: the fonts the settings name draw the braces as
// the Mushaf's ornate brackets, a stand-in gets the ornate parentheses, opening on the right.
struct BracketCase {
  const char16_t* named;
  const char16_t* typedIn;
  const char16_t* bracket;
  const char16_t* expected;
};

class BracketForFontTest : public ::testing::TestWithParam<BracketCase> {};

TEST_P(BracketForFontTest, TheBracketMatchesTheFont) {
  const BracketCase& c = GetParam();
  EXPECT_EQ(bracketTextForFont(c.bracket, c.named, c.typedIn), Text(c.expected))
      << toUtf8(c.named) << " in " << toUtf8(c.typedIn) << ": " << toUtf8(c.bracket);
}

INSTANTIATE_TEST_SUITE_P(
    SpecifiedAndStandIn, BracketForFontTest,
    ::testing::Values(
        // The specified font is installed: the settings' characters go into the document.
        BracketCase{u"Al-QuranAlKareemPlus", u"Al-QuranAlKareemPlus", u"{", u"{"},
        BracketCase{u"Al-QuranAlKareemPlus", u"Al-QuranAlKareemPlus", u"}", u"}"},
        // A stand-in: the opening brace becomes U+FD3F, the closing one U+FD3E.
        BracketCase{u"Al-QuranAlKareemPlus", u"Amiri Quran", u"{", u"\uFD3F"},
        BracketCase{u"Al-QuranAlKareemPlus", u"Amiri Quran", u"}", u"\uFD3E"},
        BracketCase{u"KFGQPC Uthmanic Script HAFS", u"Amiri Quran", u"{", u"\uFD3F"},
        // Every brace of a longer bracket text, and nothing else in it.
        BracketCase{u"Al-QuranAlKareemPlus", u"Amiri Quran", u" {{", u" \uFD3F\uFD3F"},
        BracketCase{u"Al-QuranAlKareemPlus", u"Amiri Quran", u"}: ", u"\uFD3E: "},
        // Brackets of other kinds read the same in any font; ornate ones stay as they are.
        BracketCase{u"Al-QuranAlKareemPlus", u"Amiri Quran", u"(", u"("},
        BracketCase{u"Al-QuranAlKareemPlus", u"Amiri Quran", u"]", u"]"},
        BracketCase{u"Al-QuranAlKareemPlus", u"Amiri Quran", u"\uFD3F", u"\uFD3F"},
        BracketCase{u"Al-QuranAlKareemPlus", u"Amiri Quran", u"", u""}));

}  // namespace
}  // namespace zeloran
