// The plain-orthography converter on words as the printed text spells them, each copied
// from the verse it is cited with, marks in the text's own order. The printed text writes
// a madda as alef + U+0653, never as the composed آ: an editor that composes them changes
// the test's input.
#include <gtest/gtest.h>

#include "verses/PlainOrthography.h"
#include "verses/PlainOrthographyExceptions.h"

namespace zeloran {
namespace {

struct Case {
  const char16_t* printed;
  const char16_t* plain;
};

void expectPlain(std::initializer_list<Case> cases) {
  for (const auto& c : cases)
    EXPECT_EQ(toUtf8(plainWord(c.printed)), toUtf8(c.plain)) << "printed " << toUtf8(c.printed);
}

TEST(PlainWord, DaggerAlefIsWrittenExceptInTheWordsThatNeverTakeIt) {
  expectPlain({
      {u"ٱلۡكِتَٰبُ", u"الكتاب"},        // 2:2
      {u"ٱلسَّمَٰوَٰتِ", u"السماوات"},   // 2:33
      {u"ٱلۡمَلَـٰٓئِكَةِ", u"الملائكة"},  // 2:31
      {u"ذَٰلِكَ", u"ذلك"},              // 2:2
      {u"هَٰذَا", u"هذا"},               // 2:25
      {u"ٱلرَّحۡمَٰنِ", u"الرحمن"},      // 1:1
      {u"لَٰكِنِ", u"لكن"},              // 3:198
      {u"أُوْلَـٰٓئِكَ", u"أولئك"},        // 2:5
      {u"هَـٰٓؤُلَآءِ", u"هؤلاء"},         // 2:31
      {u"أَءِلَٰهٞ", u"أإله"},            // 27:60
      {u"وَٱلَّـٰتِي", u"واللاتي"},       // 4:15
  });
}

TEST(PlainWord, LongVowelsWrittenWithWawOrYaTakeTheirStandardLetters) {
  expectPlain({
      {u"ٱلصَّلَوٰةَ", u"الصلاة"},     // 2:3
      {u"ٱلۡحَيَوٰةِ", u"الحياة"},     // 2:85
      {u"ٱلزَّكَوٰةَ", u"الزكاة"},     // 2:43
      {u"ٱلرِّبَوٰاْ", u"الربا"},      // 2:275
      {u"ٱلتَّوۡرَىٰةَ", u"التوراة"},  // 3:3
      {u"هُدَىٰهُمۡ", u"هداهم"},      // 2:272
      {u"عَلَىٰ", u"على"},            // 2:5
      {u"ٱلۡأَقۡصَا", u"الأقصى"},      // 17:1
  });
}

TEST(PlainWord, HamzaTakesTheSeatOfStandardSpelling) {
  expectPlain({
      {u"ءَامَنُواْ", u"آمنوا"},          // 2:9
      {u"ءَأَنذَرۡتَهُمۡ", u"أأنذرتهم"},  // 2:6
      {u"بِـَٔايَٰتِنَآ", u"بآياتنا"},     // 2:39
      {u"بِٱلۡأٓخِرَةِ", u"بالآخرة"},      // 2:86
      {u"ٱلۡقُرۡءَانُ", u"القرآن"},       // 2:185
      {u"لِلۡإِيمَٰنِ", u"للإيمان"},      // 3:167
      {u"شَيۡـٔٗا", u"شيئا"},            // 2:48
      {u"خِطۡـٔٗا", u"خطئا"},            // 17:31, after a letter that joins
      {u"جُزۡءٗا", u"جزءا"},             // 2:260, after one that does not
      {u"مَلۡجَـًٔا", u"ملجأ"},           // 9:57
      {u"سُوٓءًا", u"سوءا"},             // 4:110
      {u"يَشَآءُ", u"يشاء"},             // 2:90
      {u"يَسۡـَٔلُونَكَ", u"يسألونك"},    // 2:189
      {u"سَيِّـَٔاتُ", u"سيئات"},         // 16:34
      {u"وَٱلصَّـٰبِـِٔينَ", u"والصابئين"},  // 2:62
      {u"إِسۡرَـٰٓءِيلَ", u"إسرائيل"},     // 2:40
      {u"يَسۡتَهۡزِءُونَ", u"يستهزئون"},  // 6:5
      {u"بَرِيٓءٞ", u"بريء"},             // 6:19
      {u"وَمَلَإِيْهِۦ", u"وملئه"},       // 7:103
      {u"وَإِيتَآيِٕ", u"وإيتاء"},        // 16:90
      {u"شَٰطِيِٕ", u"شاطئ"},             // 28:30
      {u"ٱلۡعُلَمَـٰٓؤُاْ", u"العلماء"},   // 35:28
      {u"نَبَؤُاْ", u"نبأ"},              // 14:9
      {u"ٱمۡرُؤٌاْ", u"امرؤ"},            // 4:176
      {u"لَتَنُوٓأُ", u"لتنوء"},          // 28:76
      {u"رَءَا", u"رأى"},                // 6:76
      {u"تَرَـٰٓءَا", u"تراءى"},          // 26:61
      {u"تَبَوَّءَا", u"تبوآ"},           // 10:87, a dual: its alef stays
      {u"سَوۡءَٰتِهِمَا", u"سوآتهما"},    // 7:20
      {u"بُرَءَـٰٓؤُاْ", u"برآء"},         // 60:4
      {u"ءَأَٰلِهَتُنَا", u"أآلهتنا"},     // 43:58
      {u"ءَا۬عۡجَمِيّٞ", u"أأعجمي"},       // 41:44
      {u"ءَآلۡـَٰٔنَ", u"آلآن"},          // 10:51
      {u"ٱسۡتَيۡـَٔسَ", u"استيأس"},       // 12:110
  });
}

TEST(PlainWord, SilentAndSmallLettersFollowStandardSpelling) {
  expectPlain({
      {u"كَفَرُواْ", u"كفروا"},                // 2:6, the plural's alef stays
      {u"جَآءُو", u"جاءوا"},                   // 3:184, and is written where the Mushaf leaves it out
      {u"يَدۡعُوٓاْ", u"يدعو"},                // 2:221, a singular verb takes none
      {u"أُوْلُواْ", u"أولو"},                 // 2:269
      {u"لَتَارِكُوٓاْ", u"لتاركو"},           // 37:36
      {u"مِاْئَةَ", u"مائة"},                  // 2:259
      {u"لَأَاْذۡبَحَنَّهُۥٓ", u"لأذبحنه"},     // 27:21
      {u"سَأُوْرِيكُمۡ", u"سأريكم"},           // 7:145
      {u"لَهُۥ", u"له"},                       // 2:102, a pronoun's long vowel
      {u"بِهِۦ", u"به"},                       // 2:22
      {u"ٱلنَّبِيِّـۧنَ", u"النبيين"},          // 2:61, a letter the Mushaf writes small
      {u"يَسۡتَوُۥنَ", u"يستوون"},             // 9:19
      {u"نُـۨجِي", u"ننجي"},                   // 21:88
      {u"إِۦلَٰفِهِمۡ", u"إيلافهم"},           // 106:2
      {u"ءَاتَىٰنِۦَ", u"آتاني"},              // 27:36
      {u"يُحۡيِ", u"يحيي"},                    // 2:73
      {u"ٱلَّيۡلِ", u"الليل"},                 // 2:164
      {u"بَصۜۡطَةٗۖ", u"بسطة"},                // 7:69, the small seen on the sad
      {u"فَسۡـَٔلِ", u"فاسأل"},               // 10:94
      {u"ٱللُّؤۡلُوِٕ", u"اللؤلؤ"},            // 56:23
  });
}

TEST(PlainWord, VocativeAndAttentionAreWrittenApart) {
  expectPlain({
      {u"يَـٰٓأَيُّهَا", u"يا أيها"},      // 2:21
      {u"يَٰقَوۡمِ", u"يا قوم"},          // 2:54
      {u"وَيَـٰٓـَٔادَمُ", u"ويا آدم"},     // 7:19
      {u"هَـٰٓأَنتُمۡ", u"ها أنتم"},       // 3:66
      {u"يَبۡنَؤُمَّ", u"يا ابن أم"},      // 20:94
  });
}

// Imla has the spellings the search normaliser produces from a typed text, or a typed
// word would never meet its verse.
TEST(PlainWord, SpellingsAgreeWithTheSearchNormaliser) {
  expectPlain({
      {u"أَءِذَا", u"أئذا"},           // 13:5: standard أإذا
      {u"رَءُوفُۢ", u"رئؤف"},          // 2:207: standard رؤوف
      {u"مَسۡـُٔولٗا", u"مسئؤلا"},     // 17:34: standard مسؤولا
      {u"ٱلۡمَوۡءُۥدَةُ", u"الموءودة"},  // 81:8: on the line, no ؤو to change
  });
}

TEST(PlainWord, PauseAndSectionSignsAreDropped) {
  expectPlain({
      {u"رَيۡبَۛ", u"ريب"},              // 2:2
      {u"ٱلۡقَيُّومُۚ", u"القيوم"},       // 2:255
      {u"مَّرۡقَدِنَاۜۗ", u"مرقدنا"},      // 36:52
      {u"۞إِنَّ", u"إن"},                // 2:26
      {u"وَٱقۡتَرِب۩", u"واقترب"},        // 96:19
  });
}

TEST(PauseSigns, EverySignCountsAndTheSeenOfASadDoesNot) {
  EXPECT_EQ(pauseSignCount(u"ٱلۡقَيُّومُۚ"), 1);
  EXPECT_EQ(pauseSignCount(u"مَّرۡقَدِنَاۜۗ"), 2);  // a short pause and a mark
  EXPECT_EQ(pauseSignCount(u"عِوَجَاۜ"), 1);
  EXPECT_EQ(pauseSignCount(u"بَصۜۡطَةٗۖ"), 1);
  EXPECT_EQ(pauseSignCount(u"وَٱقۡتَرِب۩"), 0);
}

TEST(VerseColumns, ImlaIsPaddedPlainWordsAndStopsAlignsWithThePrintedWords) {
  // 2:21 begins with the vocative and 2:255-like signs sit on words.
  const char16_t* verse = u"يَـٰٓأَيُّهَا ٱلنَّاسُ ٱعۡبُدُواْ رَبَّكُمُ ٱلَّذِي خَلَقَكُمۡ وَٱلَّذِينَ مِن قَبۡلِكُمۡ لَعَلَّكُمۡ تَتَّقُونَ";
  EXPECT_EQ(toUtf8(imlaOfVerse(verse)), toUtf8(u" يا أيها الناس اعبدوا ربكم الذي خلقكم والذين من قبلكم لعلكم تتقون "));
  EXPECT_EQ(toUtf8(stopsOfVerse(verse, u"٢١")),
            toUtf8(u"ياأيها الناس اعبدوا ربكم الذي خلقكم والذين من قبلكم لعلكم تتقون ٢١"));
  const char16_t* signs = u"ذَٰلِكَ ٱلۡكِتَٰبُ لَا رَيۡبَۛ فِيهِۛ هُدٗى لِّلۡمُتَّقِينَ";  // 2:2
  EXPECT_EQ(toUtf8(imlaOfVerse(signs)), toUtf8(u" ذلك الكتاب لا ريب فيه هدى للمتقين "));
  EXPECT_EQ(toUtf8(stopsOfVerse(signs, u"٢")), toUtf8(u"ذلك الكتاب لا ريب | فيه | هدى للمتقين ٢"));
}

TEST(ExceptionTables, DaggerStemsMatchOnlyAroundTheirDagger) {
  // ذٰلك drops its alef; an alef after the lam of the same letters is not the stem's.
  EXPECT_TRUE(omitsDaggerAlef(u"ذٰلك", 1));
  EXPECT_TRUE(omitsDaggerAlef(u"كذٰلكم", 2));
  EXPECT_FALSE(omitsDaggerAlef(u"ذلٰك", 2));
  EXPECT_FALSE(omitsDaggerAlef(u"صرٰط", 2));
}

TEST(ExceptionTables, RespellingsMatchWhateverOrderTheMarksComeIn) {
  // The same word with shadda and fatha in either order.
  Text a = respelled(u"ٱلَّيۡلِ"), b = respelled(u"ٱلَّيۡلِ");
  EXPECT_EQ(a, b);
  EXPECT_EQ(toUtf8(plainWord(u"ٱلَّيۡلِ")), toUtf8(u"الليل"));
  // A whole-word respelling leaves a longer word alone (لَدَا ٱلۡبَابِ, but not وَلَدَارُ).
  EXPECT_EQ(toUtf8(plainWord(u"وَلَدَارُ")), toUtf8(u"ولدار"));
}

}  // namespace
}  // namespace zeloran
