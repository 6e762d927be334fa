// Part of a verse: where the typed words lie in the verse, and what is written for them.
#include <gmock/gmock.h>

#include <algorithm>

#include "settings/StandInFonts.h"
#include "verses/FontEncoding.h"
#include "word/FetchVerse.h"
#include "word/PartAlignment.h"
#include "settings/Styles.h"
#include "writer/WriterTestSupport.h"

namespace zeloran::testing {
namespace {

// One row for locatePart: the verse's words with "|" for a pause sign, the typed phrase, and the
// expected place as a zero-based start word and a word count. No place means the phrase is not
// found. foldHamza comes last with a default so that most rows can leave it out.
struct PlaceCase {
  const char* what;
  const char* stops;
  const char* phrase;
  bool printed;
  std::optional<PartPlace> place;
  bool foldHamza = false;
};

class LocatePartTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(LocatePartTest, PlacesThePhraseInTheVerseWords) {
  const PlaceCase& c = GetParam();
  auto place = locatePart(fromUtf8(c.stops), fromUtf8(c.phrase), c.printed, c.foldHamza);
  // Fatal on a mismatch, because the lines below dereference both optionals.
  ASSERT_EQ(place.has_value(), c.place.has_value());
  if (place) {
    EXPECT_EQ(place->start, c.place->start);
    EXPECT_EQ(place->count, c.place->count);
  }
}

// The "|" counts as a word only in the hand-written script: for "أ ب | ج د" the phrase "أ ب ج"
// gives {0, 4}, while in the printed row for "أولئك" it is skipped and the start is 4, not 5. The
// vocative "يا" is dropped on both sides, so "يا أيها الناس" counts two words. A phrase running
// past the verse is cut: "ب ج د ه" in "أ ب ج" starts at 1 and keeps the 2 words left.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocatePartTest,
    ::testing::Values(
        PlaceCase{"inside a longer word", "الحمد لله رب العلمين", "علمين", true, PartPlace{3, 1}},
        PlaceCase{"two words twice: the first", "ب ج د ب ج ه", "ب ج", true, PartPlace{0, 2}},
        PlaceCase{"first word also inside an earlier word", "أب ج ب د", "ب د", true, PartPlace{2, 2}},
        PlaceCase{"vocative left out on both sides", "يا أيها الناس اعبدوا ربكم", "يا أيها الناس", true,
                  PartPlace{0, 2}},
        PlaceCase{"vocative inside the phrase leaves no empty word", "قل يا عبادي الذين", "قل يا عبادي", true,
                  PartPlace{0, 2}},
        PlaceCase{"pause sign right after, hand-written", "الحي القيوم | لا تأخذه", "الحي القيوم", false,
                  PartPlace{0, 3}},
        PlaceCase{"pause sign right after, printed", "الحي القيوم | لا تأخذه", "الحي القيوم", true,
                  PartPlace{0, 2}},
        PlaceCase{"pause sign inside, hand-written", "أ ب | ج د", "أ ب ج", false, PartPlace{0, 4}},
        PlaceCase{"longer than the rest of the verse", "أ ب ج", "ب ج د ه", true, PartPlace{1, 2}},
        PlaceCase{"first word in no verse word", "أ ب ج", "د", true, std::nullopt},
        PlaceCase{"first two words never side by side", "أ ب ج", "أ ج", true, std::nullopt},
        PlaceCase{"empty phrase", "أ ب ج", "  ", true, std::nullopt},
        PlaceCase{"nothing left after the vocative", "يا أيها", "يا", true, std::nullopt},
        // The search folds the typed hamza forms of alef, so the verse's words are folded too.
        PlaceCase{"folded vocative phrase", "ياأيها الناس اعبدوا", "يا ايها الناس", true, PartPlace{0, 2}, true},
        PlaceCase{"folded word", "ختم الله على قلوبهم | أولئك هم", "اولئك", true, PartPlace{4, 1}, true},
        PlaceCase{"unfolded phrase still found", "ختم الله أولئك", "أولئك", true, PartPlace{2, 1}, true},
        PlaceCase{"without folding the letters differ", "ختم الله أولئك", "اولئك", true, std::nullopt}),
    [](const auto& info) {
      // GoogleTest accepts only ASCII letters, digits and underscores here, and names must be
      // unique, so two labels that differ only in punctuation would clash. The cast is needed
      // because isalnum is undefined for negative char values.
      std::string name;
      for (char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

class PartOfAyahTest : public WriterTest {};

TEST_F(PartOfAyahTest, WordInsideALongerWordWritesTheWholeVerseWordWithAFootnote) {
  // The command is left selected, so the runs below also show that the written part replaces it.
  selectCommand(u"لمين:جزء");
  e.main.OldClipBoard = u"لمين";  // what the loop keeps for a part command
  e.topBar.Check_ManualSearch = true;
  // The phrase is only a piece of the verse's fourth word; the word at index 3 is written whole.
  writePart(u"الفاتحة", 2, u"لمين");

  EXPECT_THAT(mainRuns(t.doc),
              ::testing::ElementsAre(RunView{u"{", kBracketStyle, u""}, RunView{verseWords(u"الفاتحة", 2, 3, 1), kVersePrintedStyle, kHafsFont},
                                     RunView{u"}", kBracketStyle, u""}, RunView{u"(", kNoteMarkStyle, u""},
                                     RunView{u"#1", kNoteMarkStyle, u""}, RunView{u")", kNoteMarkStyle, u""},
                                     RunView{u" ", kBodyStyle, u""}));
  EXPECT_EQ(t.doc.noteText(NoteKind::Footnote, 1), u"(1) [سورة الفاتحة:2]");
  EXPECT_EQ(t.engine.main.CommandsHandled, 1u);
  EXPECT_FALSE(e.topBar.Check_ManualSearch);
  EXPECT_EQ(t.doc.undoGroupsClosed(), 2) << "the program's styles, then the verse: one undo step each";
}

TEST_F(PartOfAyahTest, WithoutTheHafsFontThePartIsTypedInTheStandInWithUnicodesOpenTanween) {
  FakeFontCatalogue fonts{kVerseStandIn};
  e.ports.fonts = &fonts;
  writePart(u"البقرة", 255, u"سنة ولا نوم");
  Text expected = verseWords(u"البقرة", 255, 9, 3);
  // Guards the test itself: without U+065E in these words the replacement below would change
  // nothing and the comparison would prove little.
  ASSERT_NE(expected.find(u'\u065E'), Text::npos) << "the data writes the open dammatan the Hafs font's way";
  std::replace(expected.begin(), expected.end(), u'\u065E', u'\u08F1');
  // Run 0 is the opening bracket, so the part is run 1.
  EXPECT_EQ(mainRuns(t.doc).at(1), (RunView{expected, kVersePrintedStyle, kVerseStandIn}));
}

TEST_F(PartOfAyahTest, PhraseOccurringTwiceWritesTheFirstOccurrence) {
  // Mode 0 writes no reference, so only the closing bracket and a blank follow the part.
  e.styles.Option2 = 0;
  writePart(u"البقرة", 166, u"الذين اتبعوا");
  // The first is the passive "those who were followed", the second the active.
  EXPECT_EQ(t.doc.mainText(), u"{" + verseWords(u"البقرة", 166, 2, 2) + u"} ");
  // The two places start at words 2 and 5. Their vowelled texts must differ, or the check above
  // could not tell which one was written.
  EXPECT_NE(verseWords(u"البقرة", 166, 2, 2), verseWords(u"البقرة", 166, 5, 2));
}

// A reference mode for parts with what it leaves behind: 0 gives only the blank, 1 the reference
// in the text, 3 an endnote with its mark in brackets.
struct ModeCase {
  int mode;
  std::vector<RunView> tail;  // after the closing bracket
  std::size_t footnotes, endnotes;
};

// Takes WithParamInterface and not TestWithParam, since the fixture already derives from
// ::testing::Test and a second such base would be ambiguous.
class PartModeTest : public PartOfAyahTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PartModeTest, ReferenceFollowsThePartAsItsModeSays) {
  e.styles.Option2 = GetParam().mode;
  writePart(u"الفاتحة", 2, u"الحمد لله");
  // The opening runs are the same in each mode; only the tail from the parameter varies.
  std::vector<RunView> expected{{u"{", kBracketStyle, u""}, {verseWords(u"الفاتحة", 2, 0, 2), kVersePrintedStyle, kHafsFont}, {u"}", kBracketStyle, u""}};
  expected.insert(expected.end(), GetParam().tail.begin(), GetParam().tail.end());
  EXPECT_EQ(mainRuns(t.doc), expected);
  EXPECT_EQ(t.doc.footnotes().size(), GetParam().footnotes);
  EXPECT_EQ(t.doc.endnotes().size(), GetParam().endnotes);
  if (GetParam().endnotes) {
    EXPECT_EQ(t.doc.noteText(NoteKind::Endnote, 1), u"(1) [سورة الفاتحة:2]");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PartModeTest,
    ::testing::Values(ModeCase{0, {{u" ", kBodyStyle, u""}}, 0, 0},
                      ModeCase{1, {{u" [سورة الفاتحة:2]", kNoteTextStyle, u""}, {u" ", kBodyStyle, u""}}, 0, 0},
                      ModeCase{3,
                               {{u"(", kNoteMarkStyle, u""}, {u"#1", kNoteMarkStyle, u""}, {u")", kNoteMarkStyle, u""},
                                {u" ", kBodyStyle, u""}},
                               0, 1}));

// A request that must be refused, with the message expected for it.
struct RefusedCase {
  const char* sura;
  int verse;
  const char* phrase;
  const char* message;
};

class PartRefusedTest : public PartOfAyahTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(PartRefusedTest, NothingIsWrittenAndTheUserIsTold) {
  const RefusedCase& c = GetParam();
  selectCommand(u"الأمر:جزء");
  e.main.OldClipBoard = u"الأمر";
  e.topBar.Check_Hand_Search = e.topBar.Check_ManualSearch = true;
  writePart(fromUtf8(c.sura), c.verse, fromUtf8(c.phrase));

  // The selected command is still there: a refusal must not consume the user's text.
  EXPECT_EQ(t.doc.mainText(), u"الأمر:جزء");
  ASSERT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_EQ(t.messageBox.shown[0].text, fromUtf8(c.message));
  // Marked handled, or the loop would take the command up again on every tick.
  EXPECT_EQ(t.engine.main.CommandsHandled, 1u);
  EXPECT_FALSE(e.topBar.Check_ManualSearch);
  // The hand-written script was asked for above, and a refusal too must put this back to its
  // default.
  EXPECT_TRUE(e.state.PartUsesTypedText);
}

// The rows are a word that is not in the verse, two words in reversed order, an empty phrase, and
// verse 9 of a sura that has 7. The last fails while reading the verse and so gets the database
// message instead of the search one.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartRefusedTest,
    ::testing::Values(RefusedCase{"الفاتحة", 2, "الرحيم", "لم أجد الكلمات المطلوبة في هذه الآية"},
                      RefusedCase{"الفاتحة", 2, "لله الحمد", "لم أجد الكلمات المطلوبة في هذه الآية"},
                      RefusedCase{"الفاتحة", 2, "", "لم أجد الكلمات المطلوبة في هذه الآية"},
                      RefusedCase{"الفاتحة", 9, "الحمد", "تعذر قراءة هذه الآية من قاعدة الآيات"}));

TEST_F(PartOfAyahTest, MissingStyleIsCreatedAndThePartWrittenOnce) {
  t.doc.deleteStyle(kNoteMarkStyle);  // fails after the part and its note are in the document
  writePart(u"الفاتحة", 2, u"الحمد");
  // Both the text and the footnote count are checked, because a second try on top of the first
  // would leave two parts or two notes.
  EXPECT_EQ(t.doc.mainText(), u"{" + verseWords(u"الفاتحة", 2, 0, 1) + u"}(1) ");
  EXPECT_EQ(t.doc.footnotes().size(), 1u);
  EXPECT_TRUE(t.messageBox.shown.empty());
}

TEST_F(PartOfAyahTest, HandScriptWithoutGlyphTextWritesThePartInThePrintedScript) {
  e.styles.Option2 = 0;
  e.topBar.Check_Hand_Search = true;
  writePart(u"الفاتحة", 2, u"الحمد");
  // The request is for the hand-written script, yet the run carries the printed style and the Hafs
  // font.
  EXPECT_EQ(mainRuns(t.doc).at(1), (RunView{verseWords(u"الفاتحة", 2, 0, 1), kVersePrintedStyle, kHafsFont}));
  ASSERT_EQ(t.messageBox.shown.size(), 1u) << "the user is told why the script differs";
  EXPECT_EQ(t.messageBox.shown[0].text, kHandScriptMissing);
  // Uses the same engine, so the count of 1 shows that the warning is remembered between commands.
  writePart(u"الفاتحة", 3, u"الرحمن");
  EXPECT_EQ(t.messageBox.shown.size(), 1u) << "once in a run";
}

TEST_F(PartOfAyahTest, WordGoneShowsItsMessage) {
  t.doc.setClosed(true);
  writePart(u"الفاتحة", 2, u"الحمد");
  // Word is brought back before the document is inspected.
  t.doc.setClosed(false);
  ASSERT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_EQ(t.messageBox.shown[0].title, u"برنامج الوورد مغلق");
  EXPECT_EQ(t.doc.mainText(), u"");
}

// A verse table whose rows show what the built data cannot: a standalone vocative in the
// standard orthography, and the hand-written script with its pause signs as words.
const Text kO = u"يَـٰٓأَيُّهَا", kNas = u"ٱلنَّاسُ", kHayy = u"ٱلۡحَيُّ", kQayyum = u"ٱلۡقَيُّومُۚ";

// Runs the writer against a small database of its own. The base SetUp goes first so that the path
// and mode set here have the last word.
class PartFixtureTest : public PartOfAyahTest {
 protected:
  void SetUp() override {
    PartOfAyahTest::SetUp();
    // In verse 21 the plain text has five words and the printed text four, which match once "يا"
    // is removed. In verse 255 the printed text has nine words, while the glyphs number ten, like
    // the plain text counted with its "|". The blanks around that printed text must not count as
    // words.
    e.paths.database = writeVerseFixture(
        folder.path(),
        {{u"البقرة", 21, kO + u" " + kNas + u" ٱعۡبُدُواْ رَبَّكُمُ", u"QCF_P004", u"ﭑ ﭒ ﭓ ﭔ",
          u"يا أيها الناس اعبدوا ربكم"},
         {u"البقرة", 255, u" ٱللَّهُ لَآ إِلَٰهَ إِلَّا هُوَ " + kHayy + u" " + kQayyum + u" لَا تَأۡخُذُهُۥ  ",
          u"QCF_P042", u"ﱁ ﱂ ﱃ ﱄ ﱅ ﱆ ﱇ ﱈ ﱉ ﱊ", u"الله لا إله إلا هو الحي القيوم | لا تأخذه"}});
    e.styles.Option2 = 0;
  }
  TempFolder folder;
};

TEST_F(PartFixtureTest, PhraseStartingWithTheVocativeCountsWordsAfterItsRemoval) {
  // Three typed words become two, "أيها" and "الناس", so words 0 and 1 of the printed text are
  // written.
  writePart(u"البقرة", 21, u"يا أيها الناس");
  EXPECT_EQ(t.doc.mainText(), u"{" + kO + u" " + kNas + u"} ");
}

TEST_F(PartFixtureTest, PauseSignAfterThePhraseIsWrittenInTheHandScriptOnly) {
  writePart(u"البقرة", 255, u"الحي القيوم");
  // The printed word already carries its pause mark, so two words are enough.
  EXPECT_EQ(t.doc.mainText(), u"{" + kHayy + u" " + kQayyum + u"} ");

  e.topBar.Check_Hand_Search = true;
  writePart(u"البقرة", 255, u"الحي القيوم");
  // The first command left four runs, 0 to 3; run 4 is the new opening bracket and run 5 the
  // glyphs. The phrase starts at word 5 and takes three glyphs, the third being the pause sign at
  // index 7. The font is the one named in the verse's row.
  EXPECT_EQ(mainRuns(t.doc).at(5), (RunView{u"ﱆ ﱇ ﱈ", kVerseHandStyle, u"QCF_P042"}));
  EXPECT_TRUE(e.state.PartUsesTypedText) << "the printed script is the default again";
}

}  // namespace
}  // namespace zeloran::testing
