/*
 * Pins, as tables of input and expected result, the text steps around a word search.
 * normaliseCommand cleans the copied text, wordPathText takes out colons and digits and yields two
 * variants, diacriticFreeText prepares the other search form, and acceptance judges a text by its
 * last characters. The functions are called directly on literals, without an engine or a database.
 */
#include <gtest/gtest.h>

#include "search/Normalise.h"

namespace zeloran {
namespace {

// The last field is printed with the input when a row fails; it is empty where a neighbouring row
// already explains the case.
struct NormaliseCase {
  const char16_t* input;
  bool foldHamza;
  const char16_t* expected;
  const char* why;
};

TEST(NormaliseCommand, RemovesAndReplacesInItsOrder) {
  // The rows fix the order: brackets, blank pairs, vowel marks, spellings, then alefs. A bracket
  // between blanks leaves a pair that is removed, but a mark leaves a pair that stays, so marks
  // must go after the pairs. Folding before the spelling step would turn أإذا into ااذا, which the
  // spelling rule could no longer recognise. Pairs go in one pass: three blanks leave one, four
  // leave none.
  const NormaliseCase cases[] = {
      {u"الْحَمْدُ لِلَّهِ", true, u"الحمد لله", "vowel marks and shadda"},
      {u"(الرَّحْمَن)", true, u"الرحمن", "round brackets"},
      {u"[قل], {هو}", true, u"قل هو", "square and curly brackets, Latin comma"},
      {u"رحمة، واسعة", true, u"رحمة، واسعة", "the Arabic comma stays"},
      {u"السَّمَوَاتِ", true, u"السماوات", "marks go before the spelling is replaced"},
      {u"أإذا", true, u"ائذا", "spelling first, then the alef folded"},
      {u"أإذا", false, u"أئذا", "no folding without Check8"},
      {u"آمن إن أحد", true, u"امن ان احد", "three hamza forms of alef folded"},
      {u"آمن إن أحد", false, u"آمن إن أحد", ""},
      {u"مؤمن سئل", true, u"مؤمن سئل", "ؤ and ئ never fold"},
      {u"رءوف ؤو", true, u"رءوف ئؤ", "ؤو spelled ئؤ"},
      {u"قل  هو", true, u"قلهو", "a blank pair joins the words"},
      {u"قل   هو", true, u"قل هو", "an odd run keeps one blank"},
      {u"قل    هو", true, u"قلهو", "an even run vanishes"},
      {u"قل ( هو", true, u"قلهو", "a bracket removed between blanks makes a pair"},
      {u"قل \u064E هو", true, u"قل  هو", "a mark removed between blanks does not"},
      {u"البقرة:255", true, u"البقرة:255", "colons and digits stay for the parser"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(normaliseCommand(c.input, c.foldHamza), Text(c.expected)) << c.why << ": " << toUtf8(c.input);
}

TEST(WordPathText, RemovesColonsThenDigitsAndMendsJoinedSpellings) {
  struct Case {
    const char16_t* normalised;
    const char16_t* searchText;
    const char16_t* kept;  // what the diacritic-free search starts from
  };
  // Taking out a colon or digit can join letters into a spelling that needs mending: الس:موات
  // becomes السموات, and only searchText goes on to السماوات. The blank before a removed digit
  // stays, and a text of digits and colons alone ends up empty in both results.
  const Case cases[] = {
      {u"الرحمن 2", u"الرحمن ", u"الرحمن "},
      {u"الفاتحة:abc", u"الفاتحةabc", u"الفاتحةabc"},
      {u"الس:موات", u"السماوات", u"السموات"},
      {u"أ1إذا", u"أئذا", u"أإذا"},
      {u"12:34", u"", u""},
      {u"a:b:c", u"abc", u"abc"},
  };
  for (const auto& c : cases) {
    WordPathText r = wordPathText(c.normalised);
    EXPECT_EQ(r.searchText, Text(c.searchText)) << toUtf8(c.normalised);
    EXPECT_EQ(r.normalised, Text(c.kept)) << toUtf8(c.normalised);
  }
}

TEST(DiacriticFreeText, MendsTheSpellingAndDropsDoubleQuotes) {
  // The input is the unmended form that wordPathText keeps, so this function has to mend the
  // spelling itself.
  EXPECT_EQ(diacriticFreeText(u"قال \"السموات\""), u"قال السماوات");
}

TEST(Acceptance, ClassifiesTheLastSixCharactersByTheirArabicCodePage) {
  struct Case {
    const char16_t* text;
    Acceptance expected;
    const char* why;
  };
  // The scan runs backwards over at most six characters, and the first one that does not pass
  // decides. In رحمة، واسعة the comma is seventh from the end and unseen; one letter fewer makes
  // it sixth and rejects the text. In Windows-1256 the codes of ô, ÷ and ù lie between those of
  // the vowel marks and ï just before them, which is why they share the marks' result.
  const Case cases[] = {
      {u"الحمد لله", Acceptance::Search, "letters and a blank"},
      {u"رحمة، واسعة", Acceptance::Search, "the comma lies before the last six"},
      {u"رحمة، واسع", Acceptance::Reject, "the comma among the last six"},
      {u"abc الرحمن", Acceptance::Search, "only the last six count"},
      {u"الرحمن abc", Acceptance::Reject, "Latin letters"},
      {u"الرحمنA", Acceptance::Reject, ""},
      {u"ما هذا؟", Acceptance::Reject, "Arabic question mark"},
      {u"الرحمن2", Acceptance::Reject, "digit"},
      {u"الرحمن\n", Acceptance::Reject, "a line feed ends a copied paragraph"},
      {u"ذلك الكتب\u06D6", Acceptance::Reject, "a Quranic small high mark is not in the code page"},
      {u"الرحمن\u0660", Acceptance::Reject, "Arabic-Indic digits are not in the code page"},
      {u"كتاب\u06BE", Acceptance::Reject, "heh doachashmee, code 170"},
      {u"كتاب\u061B", Acceptance::Reject, "Arabic semicolon"},
      {u"رحمة-الله", Acceptance::Reject, "a hyphen"},
      {u"كتابï", Acceptance::DiacriticFree, "ï"},
      {u"كتابô", Acceptance::DiacriticFree, "ô"},
      {u"كتاب÷", Acceptance::DiacriticFree, "÷"},
      {u"كتابù", Acceptance::DiacriticFree, "ù"},
      {u"كتب\u064E", Acceptance::DiacriticFree, "a vowel mark"},
      {u"ïabc", Acceptance::Reject, "the first rejecting character from the end decides"},
      {u"abcï", Acceptance::DiacriticFree, ""},
      {u"كتـاب\u200F", Acceptance::Search, "tatweel and the right-to-left mark pass"},
      {u"ب", Acceptance::Search, "a short text repeats its first character"},
      {u"a  ", Acceptance::Reject, "blanks are skipped, the first character decides"},
      {u"   ", Acceptance::Search, "blanks alone pass"},
  };
  for (const auto& c : cases) EXPECT_EQ(acceptance(c.text), c.expected) << c.why << ": " << toUtf8(c.text);
}

}  // namespace
}  // namespace zeloran
