// Typing, selection moves and styles of the memory document, where the program relies on
// Word's behaviour.
#include <gtest/gtest.h>

#include "word/DocumentTestSupport.h"

namespace zeloran::testing {
namespace {

// Each test gets a new document that already holds the five styles, since applying a missing style
// throws.
class EditingTest : public ::testing::Test {
 protected:
  EditingTest() { addWriterStyles(doc); }
  // Paragraphs are joined by a newline here, whereas the selection's text shows a paragraph mark
  // as "\r".
  std::string text() { return toUtf8(doc.mainText()); }
  std::string selected() { return toUtf8(doc.selectionText()); }
  MemoryDocument doc;
};

TEST_F(EditingTest, TypingMergesRunsOfEqualAttributesAndSplitsOthers) {
  typeVerse(doc, u"ٱلْحَمْدُ لِلَّهِ");
  doc.setSelectionStyle(kVerseStyle);
  doc.setFontNameBi(u"KFGQPC Uthmanic Script HAFS");
  // The two pieces have the same style and font and become one run. They do not join the verse,
  // because the closing bracket's run lies between.
  doc.typeText(u" رَبِّ");
  doc.typeText(u" ٱلْعَٰلَمِينَ");
  EXPECT_EQ(describe(doc.paragraphs()[0]),
            "{/حفص:أقواس/ | ٱلْحَمْدُ لِلَّهِ/حفص:آية:نصي/KFGQPC Uthmanic Script HAFS | "
            "}/حفص:أقواس/ |  رَبِّ ٱلْعَٰلَمِينَ/حفص:آية:نصي/KFGQPC Uthmanic Script HAFS");
}

TEST_F(EditingTest, TypingOverASelectionReplacesItInTheFormatOfItsFirstCharacter) {
  doc.setSelectionStyle(kBodyStyle);
  doc.typeText(u"قبل البقرة:255");
  // Ten characters back: six letters, the colon and three digits.
  doc.moveLeft(MoveUnit::Character, 10, true);
  EXPECT_EQ(selected(), "البقرة:255");
  doc.setSelectionStyle(kBrackets);  // on the selected command
  doc.typeText(u"{");
  EXPECT_EQ(describe(doc.paragraphs()[0]), "قبل /حفص:نص/ | {/حفص:أقواس/");
  doc.typeText(u"x");  // the insertion point goes on in that format
  EXPECT_EQ(describe(doc.paragraphs()[0]), "قبل /حفص:نص/ | {x/حفص:أقواس/");
}

TEST_F(EditingTest, StyleAtTheInsertionPointClearsTheDirectFontAndMissingStylesFail) {
  // Set before the style, so the style clears it and the first letter has no direct font. For the
  // second letter the order is reversed and Amiri stays.
  doc.setFontNameBi(u"Amiri");
  doc.setSelectionStyle(kVerseStyle);
  doc.typeText(u"أ");
  doc.setSelectionStyle(kBrackets);
  doc.setFontNameBi(u"Amiri");
  doc.typeText(u"ب");
  EXPECT_EQ(describe(doc.paragraphs()[0]), "أ/حفص:آية:نصي/ | ب/حفص:أقواس/Amiri");

  try {
    doc.setSelectionStyle(u"حفص:غير موجود");
    FAIL() << "a missing style must fail";
  } catch (const WordError& e) {
    EXPECT_EQ(e.number(), kStyleMissing);
  }
  EXPECT_THROW(doc.setStyleFont(u"حفص:غير موجود", FontProperty::Size, 12.0), WordError);
  EXPECT_THROW(doc.addCharacterStyle(kBrackets), WordError);
  // Text in the deleted style loses the style but keeps its direct font, as the last listing
  // shows.
  doc.deleteStyle(kBrackets);
  EXPECT_FALSE(doc.hasStyle(kBrackets));
  EXPECT_EQ(describe(doc.paragraphs()[0]), "أ/حفص:آية:نصي/ | ب//Amiri");
}

TEST_F(EditingTest, AfterAMoveTypingTakesTheFormatOfTheCharacterBefore) {
  doc.setSelectionStyle(kBodyStyle);
  doc.typeText(u"أ");
  doc.setSelectionStyle(kBrackets);
  doc.setFontNameBi(u"Amiri");
  doc.typeText(u"ب");
  doc.moveLeft(MoveUnit::Character, 1, false);
  // Typed between the two letters, it takes the body style of the first and joins its run.
  doc.typeText(u"1");
  doc.homeKey(MoveUnit::Line, false);  // at the start: the character after
  doc.typeText(u"0");
  doc.endKey(MoveUnit::Line, false);
  doc.setSelectionStyle(kVerseStyle);
  doc.endKey(MoveUnit::Line, false);  // no move: the style just set stays
  // Verse style without Amiri: applying the style cleared the font that the insertion point had
  // taken from the letter before.
  doc.typeText(u"2");
  EXPECT_EQ(describe(doc.paragraphs()[0]), "0أ1/حفص:نص/ | ب/حفص:أقواس/Amiri | 2/حفص:آية:نصي/");
}

TEST_F(EditingTest, StyleAndFontOnASelectionChangeOnlyTheSelectedCharacters) {
  doc.typeText(u"واحد اثنان ثلاثة");
  doc.homeKey(MoveUnit::Line, false);
  doc.moveRight(MoveUnit::Word, 1, false);
  // A word includes the blank after it, so the style covers that blank too.
  doc.moveRight(MoveUnit::Word, 1, true);
  EXPECT_EQ(selected(), "اثنان ");
  doc.setSelectionStyle(kBodyStyle);
  doc.setFontNameBi(u"Amiri");
  EXPECT_EQ(describe(doc.paragraphs()[0]), "واحد // | اثنان /حفص:نص/Amiri | ثلاثة//");
}

struct MoveCase {
  const char* name;
  // A plain function pointer is enough, as the lambdas below capture nothing.
  void (*moves)(MemoryDocument&);
  const char* selection;  // the selected text afterwards ("" for none)
  const char* typed;      // the text after typing "^" there
};

// Each case starts from "ab cd, ef" with the insertion point at its end.
const MoveCase kMoves[] = {
    {"home then word right skips the blanks", [](MemoryDocument& d) {
       // From 0 the word move passes "ab" and its blank and stops at 3.
       d.homeKey(MoveUnit::Line, false);
       d.moveRight(MoveUnit::Word, 1, false);
     }, "", "ab ^cd, ef"},
    {"word right stops before punctuation", [](MemoryDocument& d) {
       d.homeKey(MoveUnit::Line, false);
       // Stops at 3, then at 5: the comma counts as a word of its own.
       d.moveRight(MoveUnit::Word, 2, false);
     }, "", "ab cd^, ef"},
    {"word left goes to the start of the word", [](MemoryDocument& d) { d.moveLeft(MoveUnit::Word, 1, false); },
     "", "ab cd, ^ef"},
    {"home extend keeps the anchor", [](MemoryDocument& d) {
       // The anchor is at 8, so Home selects the first eight characters, and typing over them
       // leaves just the f.
       d.moveLeft(MoveUnit::Character, 1, false);
       d.homeKey(MoveUnit::Line, true);
     }, "ab cd, e", "^f"},
    {"end extend after home extend", [](MemoryDocument& d) {
       // The anchor stays at 5 while the moving end goes to 0 and then to 9, so the selection
       // turns over and ends as the last four characters.
       d.moveLeft(MoveUnit::Character, 4, false);
       d.homeKey(MoveUnit::Line, true);
       d.endKey(MoveUnit::Line, true);
     }, ", ef", "ab cd^"},
    {"right on a selection collapses to its end, counting one", [](MemoryDocument& d) {
       d.homeKey(MoveUnit::Line, false);
       // Selects 0 to 2. Of the next two steps the first collapses to 2 and the second moves to 3.
       d.moveRight(MoveUnit::Character, 2, true);
       d.moveRight(MoveUnit::Character, 2, false);
     }, "", "ab ^cd, ef"},
    {"left on a selection collapses to its start", [](MemoryDocument& d) {
       // Selects 7 to 9; the single step left is used up by collapsing to 7.
       d.moveLeft(MoveUnit::Character, 2, true);
       d.moveLeft(MoveUnit::Character, 1, false);
     }, "", "ab cd, ^ef"},
    {"word right on a selection collapses to its end", [](MemoryDocument& d) {
       d.homeKey(MoveUnit::Line, false);
       // Selects just the a, and the word move collapses to 1 without going on to the next word.
       d.moveRight(MoveUnit::Character, 1, true);
       d.moveRight(MoveUnit::Word, 1, false);
     }, "", "a^b cd, ef"},
};

TEST_F(EditingTest, MovesAndSelectionsBehaveAsWordsKeys) {
  for (const MoveCase& c : kMoves) {
    SCOPED_TRACE(c.name);
    MemoryDocument d;
    d.typeText(u"ab cd, ef");
    c.moves(d);
    // Skipped for an empty entry, because an insertion point does not read as empty text: it gives
    // the character after it.
    if (*c.selection) {
      EXPECT_EQ(toUtf8(d.selectionText()), c.selection);
    }
    // The typed mark makes the insertion point's position visible in the text.
    d.typeText(u"^");
    EXPECT_EQ(toUtf8(d.mainText()), c.typed);
  }
}

TEST_F(EditingTest, AnInsertionPointReadsAsTheCharacterAfterItAsInWord) {
  doc.typeText(u"ab");
  doc.moveLeft(MoveUnit::Character, 1, false);
  EXPECT_EQ(selected(), "b");
  doc.endKey(MoveUnit::Line, false);
  // At the end of the text the character after the insertion point is the final paragraph mark.
  EXPECT_EQ(selected(), "\r");
}

TEST_F(EditingTest, ParagraphsSplitJoinAndCarryTheirFormat) {
  doc.typeText(u"أول");
  // The alignment passes to the paragraph made by typeParagraph and to the one made by "\r" inside
  // typed text.
  doc.setParagraphAlignment(3);
  doc.typeParagraph();
  doc.typeText(u"ثان\rثالث");
  ASSERT_EQ(doc.paragraphs().size(), 3u);
  EXPECT_EQ(doc.paragraphs()[2].alignment, 3);
  doc.homeKey(MoveUnit::Line, false);
  doc.typeBackspace();  // joins the third paragraph to the second
  EXPECT_EQ(text(), "أول\nثانثالث");
  // The insertion point is at the seam of the join; three letters back is the start of the second
  // paragraph, with the first one's mark just before it.
  doc.moveLeft(MoveUnit::Character, 3, false);
  doc.moveLeft(MoveUnit::Character, 1, true);  // selects the paragraph mark
  EXPECT_EQ(selected(), "\r");
  doc.typeText(u" ");
  EXPECT_EQ(text(), "أول ثانثالث");

  doc.wholeStory();
  EXPECT_EQ(selected(), "أول ثانثالث\r");
  // From the whole story, Down collapses to the end, so the full stop is added and does not
  // replace the text.
  doc.moveDown(MoveUnit::Line, 1);  // to the end of the text, as after a template
  doc.typeText(u".");
  EXPECT_EQ(text(), "أول ثانثالث.");
  doc.wholeStory();
  doc.typeBackspace();  // the final paragraph mark stays
  EXPECT_EQ(doc.paragraphs().size(), 1u);
  EXPECT_EQ(text(), "");
}

// The style shortcut: the command "عنوان:رئيس" selected, then deleted back to its text.
TEST_F(EditingTest, RemovingAShortcutLeavesTheRestSelected) {
  doc.typeText(u"مقدمة عنوان:رئيس");
  // The command is ten characters, so length is 10.
  doc.moveLeft(MoveUnit::Character, 10, true);
  int length = static_cast<int>(doc.selectionText().size());
  // Collapses the selection to its end, which puts the backspaces after the command.
  doc.moveRight(MoveUnit::Word, 1, false);
  // Five backspaces remove the colon and the four letters after it.
  for (int i = 0; i < 5; ++i) doc.typeBackspace();
  // 10 - 4 is 6: the five letters that are left and the blank before them.
  doc.moveLeft(MoveUnit::Character, length - 4, true);
  EXPECT_EQ(selected(), " عنوان");
  doc.setSelectionStyle(kBodyStyle);
  EXPECT_EQ(describe(doc.paragraphs()[0]), "مقدمة// |  عنوان/حفص:نص/");
}

}  // namespace
}  // namespace zeloran::testing
