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

}  // namespace
}  // namespace zeloran
