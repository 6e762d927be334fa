// Footnotes and endnotes of the memory document: the round trip the verse writer makes
// and the numbering of several notes.
#include <gtest/gtest.h>

#include "word/DocumentTestSupport.h"

namespace zeloran::testing {
namespace {

class NotesTest : public ::testing::Test {
 protected:
  // The styles must exist before any note is written, because the writer's sequence sets them by
  // name.
  NotesTest() { addWriterStyles(doc); }

  // The order matters: adding the note moves the insertion point into it, and writeNoteAndBrackets
  // starts from there, writes the reference and finishes in the main text.
  void verseWithNote(const Text& verse, NoteKind kind, const Text& reference) {
    typeVerse(doc, verse);
    kind == NoteKind::Footnote ? doc.addFootnote() : doc.addEndnote();
    writeNoteAndBrackets(doc, reference);
  }

  // Numbers come back in the order of the list passed in, so the result also shows how that list
  // is ordered.
  std::vector<int> numbers(const std::vector<Note>& notes) {
    std::vector<int> out;
    for (const Note& note : notes) out.push_back(doc.noteNumber(note.kind, note.id));
    return out;
  }

  MemoryDocument doc;
};

TEST_F(NotesTest, ANewNoteHoldsItsMarkAndASpaceWithTheInsertionPointAfterThem) {
  doc.typeText(u"نص");
  doc.addFootnote();
  ASSERT_TRUE(doc.inNote());
  ASSERT_EQ(doc.footnotes().size(), 1u);
  // A run is shown as text/style/font, with " | " between runs and "#1" for a reference mark. Here
  // the mark and the space have neither style nor font.
  EXPECT_EQ(describe(doc.footnotes()[0].paragraphs[0]), "#1// |  //");
  doc.typeText(u"حاشية");
  EXPECT_EQ(toUtf8(doc.noteText(NoteKind::Footnote, 1)), "1 حاشية");

  doc.leaveNote();
  EXPECT_FALSE(doc.inNote());
  doc.typeText(u"X");  // just before the reference mark
  EXPECT_EQ(describe(doc.paragraphs()[0]), "نصX// | #1//");
  doc.leaveNote();  // outside a note: nothing happens
  doc.typeText(u"Y");
  EXPECT_EQ(toUtf8(doc.mainText()), "نصXY1");
}

TEST_F(NotesTest, TheWritersNoteSequenceBracketsTheNumberInBothPlaces) {
  // The mark ends up between "(" and ") " in the text and between "(" and ")" in the note. The
  // closing blank in the body style keeps later typing out of the note mark style.
  verseWithNote(u"ٱللَّهُ لَآ إِلَٰهَ إِلَّا هُوَ", NoteKind::Footnote, u"[سورة البقرة:255]");
  EXPECT_EQ(describe(doc.paragraphs()[0]),
            "{/حفص:أقواس/ | ٱللَّهُ لَآ إِلَٰهَ إِلَّا هُوَ/حفص:آية:نصي/KFGQPC Uthmanic Script HAFS | "
            "}/حفص:أقواس/ | (/حفص:رقم التوثيق/ | #1/حفص:رقم التوثيق/ | ) /حفص:رقم التوثيق/ |  /حفص:نص/");
  ASSERT_EQ(doc.footnotes().size(), 1u);
  EXPECT_EQ(describe(doc.footnotes()[0].paragraphs[0]),
            "(/حفص:حاشية سفلية/ | #1/حفص:حاشية سفلية/ | )/حفص:حاشية سفلية/ |  // | "
            "[سورة البقرة:255]/حفص:حاشية سفلية/");
  EXPECT_EQ(toUtf8(doc.noteText(NoteKind::Footnote, 1)), "(1) [سورة البقرة:255]");
}

TEST_F(NotesTest, FootnotesAndEndnotesAreNumberedApartInTheOrderOfTheirMarks) {
  doc.setFootnoteOptions(NoteOptions{0, 0, 1, 2});
  verseWithNote(u"أ", NoteKind::Footnote, u"[1]");
  verseWithNote(u"ب", NoteKind::Endnote, u"[2]");
  verseWithNote(u"ج", NoteKind::Footnote, u"[3]");
  // The endnote between the two footnotes takes 1 from its own count, so the second footnote is 2
  // and not 3.
  EXPECT_EQ(toUtf8(doc.mainText()), "{أ}(1)  {ب}(1)  {ج}(2)  ");

  // A footnote added before the others takes number 1 and moves them on.
  doc.homeKey(MoveUnit::Line, false);
  doc.addFootnote();
  doc.typeText(u"[0]");
  doc.leaveNote();
  EXPECT_EQ(toUtf8(doc.mainText()), "1{أ}(2)  {ب}(1)  {ج}(3)  ");
  // The new note was created last but is listed first: a list in order of creation would give 2,
  // 3, 1 here.
  EXPECT_EQ(numbers(doc.footnotes()), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(toUtf8(doc.noteText(NoteKind::Footnote, 1)), "1 [0]");
  EXPECT_EQ(toUtf8(doc.noteText(NoteKind::Footnote, 3)), "(3) [3]");
  EXPECT_EQ(toUtf8(doc.noteText(NoteKind::Endnote, 1)), "(1) [2]");
  EXPECT_EQ(doc.footnoteOptions().numberingRule, 2);

  // Deleting a reference mark deletes its note and renumbers the rest.
  doc.moveRight(MoveUnit::Character, 1, false);
  // Leaving the note put the insertion point before its mark. One step right crosses the mark, so
  // the backspace removes the mark and not the bracket after it. The footnotes numbered 2 and 3
  // become 1 and 2 again.
  doc.typeBackspace();
  EXPECT_EQ(toUtf8(doc.mainText()), "{أ}(1)  {ب}(1)  {ج}(2)  ");
  EXPECT_EQ(toUtf8(doc.noteText(NoteKind::Footnote, 2)), "(2) [3]");
  EXPECT_EQ(doc.footnotes().size(), 2u);
}

TEST_F(NotesTest, ANoteOverASelectionGoesAtItsEndAndNotesCannotNest) {
  doc.typeText(u"أبج");
  // Selects the last two of the three letters. They survive the insertion, unlike a selection that
  // is typed over.
  doc.moveLeft(MoveUnit::Character, 2, true);
  doc.addEndnote();
  // The refused call leaves the insertion point in the endnote, so leaveNote still has a note to
  // leave.
  EXPECT_THROW(doc.addFootnote(), WordError);
  doc.leaveNote();
  EXPECT_EQ(toUtf8(doc.mainText()), "أبج1");
  EXPECT_EQ(doc.endnoteOptions().location, 1);
}

}  // namespace
}  // namespace zeloran::testing
