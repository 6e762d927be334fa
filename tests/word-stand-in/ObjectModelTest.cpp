// The stand-in Word's objects in process, under the program's COM back end: every operation
// made through Word's object model leaves the stand-in's document as the same operation
// leaves a memory document, fails where it fails with the same Word error, and reads back the
// same selection; a name the objects do not have is unknown to them.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "stand-in-word/StandIn.h"
#include "stand-in-word/WordObjects.h"
#include "support/FakePorts.h"
#include "word/com/ComWordSession.h"
#include "word/memory/MemoryDocument.h"

namespace zeloran::testing {
namespace {

using Steps = std::function<void(WordSession&)>;

// The paragraph properties that the JSON dump leaves out.
std::string paragraphFormats(const MemoryDocument& document) {
  // Each paragraph gives one line, so a difference in the number of paragraphs shows up as well as
  // a difference in their values.
  std::ostringstream out;
  for (const Paragraph& p : document.paragraphs()) {
    out << "rtl " << p.rightToLeft << " align " << p.alignment;
    // A paragraph without a list prints no list part at all, which keeps it distinct from one
    // whose list holds default values. The same goes for the format below.
    if (p.list)
      out << " list " << toUtf8(p.list->numberFormat) << ' ' << p.list->trailingCharacter << ' '
          << p.list->numberStyle << ' ' << p.list->numberPositionPt << ' ' << p.list->alignment << ' '
          << p.list->textPositionPt << ' ' << p.list->tabPositionPt << ' ' << p.list->resetOnHigher << ' '
          << p.list->startAt;
    if (p.format)
      out << " format " << p.format->leftIndentPt << ' ' << p.format->rightIndentPt << ' ' << p.format->firstLineIndentPt
          << ' ' << p.format->spaceBefore << ' ' << p.format->spaceAfter << ' ' << p.format->lineSpacingRule << ' '
          << p.format->alignment << ' ' << p.format->widowControl << p.format->keepWithNext << p.format->keepTogether
          << p.format->pageBreakBefore << p.format->noLineNumbers << p.format->hyphenation << ' '
          << p.format->outlineLevel << ' ' << p.format->readingOrder;
    out << '\n';
  }
  return out.str();
}

// What a run of steps leaves: the document, its paragraphs' formats, the selection's text,
// whether the insertion point is in a note, and the Word error that stopped the steps.
struct Outcome {
  std::string json, formats;
  Text selection;
  // Read apart from the JSON, as it tells where the next typing would go.
  bool inNote = false;
  // Stays 0 when the steps run to their end.
  int error = 0;
};

// For the memory side the session and the document are one object. For the other side the steps go
// through COM while the document is read directly, so a value the COM layer merely reads back
// wrongly cannot hide what was stored.
Outcome run(WordSession& session, const MemoryDocument& document, const Steps& steps) {
  Outcome out;
  try {
    steps(session);
  } catch (const WordError& e) {
    // The steps stop at the first WordError, but what they did before it is still collected and
    // compared. Other exceptions pass through and fail the test.
    out.error = e.number();
  }
  out.json = document.toJson();
  out.formats = paragraphFormats(document);
  out.inNote = document.inNote();
  // Reading the selection can fail by itself. The number then becomes the text, so both sides must
  // fail alike to compare equal, and the steps' own error stays untouched in out.error.
  try {
    out.selection = session.selectionText();
  } catch (const WordError& e) {
    out.selection = u"error " + decimal(e.number());
  }
  return out;
}

// The program's COM back end over the stand-in's Application object, in process.
struct OverStandIn {
  standin::StandIn standIn{{}};
  IDispatch* application = standin::newApplication(standIn);
  // Starting a new Word reaches the same application, as the stand-in's class object does.
  com::ComWordSession session{application, [this] {
                                // Adds a reference for each wrapper handed out, apart from the one
                                // that the destructor gives back.
                                application->AddRef();
                                return com::Dispatch(application);
                              }};
  ~OverStandIn() { application->Release(); }
};

// A fresh document does not have this style: one case expects applying it to fail, another adds it
// first.
const Text kStyle = u"حفص:آية:نصي";

// One list of steps serves both sides, so a case states no expected text of its own.
struct StepsCase {
  const char* name;
  Steps steps;
};

// GoogleTest finds this overload through the parameter's namespace and prints the case by its
// name; otherwise it would dump the bytes of the struct.
void PrintTo(const StepsCase& c, std::ostream* os) { *os << c.name; }

class SameAsMemory : public ::testing::TestWithParam<StepsCase> {};

TEST_P(SameAsMemory, TheStandInsDocumentIsTheMemoryDocuments) {
  OverStandIn over;
  MemoryDocument reference;
  const Outcome expected = run(reference, reference, GetParam().steps);
  const Outcome actual = run(over.session, over.standIn.document(), GetParam().steps);
  EXPECT_EQ(actual.error, expected.error);
  EXPECT_EQ(actual.json, expected.json);
  EXPECT_EQ(actual.formats, expected.formats);
  // Compared as UTF-8 so that a failure prints readable text.
  EXPECT_EQ(toUtf8(actual.selection), toUtf8(expected.selection));
  EXPECT_EQ(actual.inNote, expected.inNote);
  EXPECT_FALSE(over.standIn.recordOpen()) << "an undo record was left open";
}

// The positions 12.5, 30 and 36 differ, so two of them swapped on the way through COM would show.
// paragraphFormats prints this level as "list (%1) 1 3 12.5 2 30 36 1 4".
ListLevelFormat listLevel() {
  ListLevelFormat level;
  level.numberFormat = u"(%1)";
  level.trailingCharacter = 1;
  level.numberStyle = 3;
  level.numberPositionPt = 12.5;
  level.alignment = 2;
  level.textPositionPt = 30;
  level.tabPositionPt = 36;
  level.resetOnHigher = 1;
  level.startAt = 4;
  return level;
}

// Printed as "format 10 20.5 -5 6 3 1 3 011110 2 0": the group of six digits is the flags from
// widowControl to hyphenation. The negative indent and the half point check that sign and fraction
// survive.
ParagraphFormat paragraphFormat() {
  ParagraphFormat f;
  f.leftIndentPt = 10;
  f.rightIndentPt = 20.5;
  f.firstLineIndentPt = -5;
  f.spaceBefore = 6;
  f.spaceAfter = 3;
  f.lineSpacingRule = 1;
  f.alignment = 3;
  f.widowControl = false;
  f.keepWithNext = true;
  f.keepTogether = true;
  f.pageBreakBefore = true;
  f.noLineNumbers = true;
  f.hyphenation = false;
  f.outlineLevel = 2;
  f.readingOrder = 0;
  return f;
}

INSTANTIATE_TEST_SUITE_P(
    Operations, SameAsMemory,
    ::testing::Values(
        StepsCase{"TypingReplacesTheSelectionAndMovesSelect",
                  [](WordSession& w) {
                    // The "\r" starts a second paragraph, and the Home that follows goes to the
                    // start of that one.
                    w.typeText(u"بسم الله الرحمن\rالرحيم");
                    w.homeKey(MoveUnit::Line, false);
                    w.moveRight(MoveUnit::Word, 1, false);
                    w.moveRight(MoveUnit::Character, 3, true);
                    w.typeText(u"س");
                    // Ending on two extending moves makes the compared selection depend on where
                    // the anchor stayed, not just on the insertion point.
                    w.endKey(MoveUnit::Line, true);
                    w.moveLeft(MoveUnit::Character, 2, true);
                  }},
        StepsCase{"BackspaceWholeStoryAndMoveDown",
                  [](WordSession& w) {
                    w.typeText(u"أ\rب\rج");
                    w.wholeStory();
                    // Moving left from a selection collapses it to its start, so the Down and
                    // Backspace work from the beginning of the story.
                    w.moveLeft(MoveUnit::Character, 1, false);
                    w.moveDown(MoveUnit::Line, 1);
                    w.typeBackspace();
                    w.moveRight(MoveUnit::Word, 2, false);
                  }},
        StepsCase{"AMissingStyleFailsWith5941",
                  [](WordSession& w) {
                    w.typeText(u"نص");
                    // Throws, which ends the steps; the text typed before it must still be in both
                    // documents.
                    w.setSelectionStyle(kStyle);
                  }},
        StepsCase{"StylesTakeEveryKindOfFontValue",
                  [](WordSession& w) {
                    w.addCharacterStyle(kStyle);
                    // The values below are text, fractional numbers, an integer colour and
                    // booleans, each of which has to keep its type when passed through COM.
                    w.setStyleFont(kStyle, FontProperty::Name, Text(u"Amiri Quran"));
                    w.setStyleFont(kStyle, FontProperty::NameBi, Text(u"Amiri Quran"));
                    w.setStyleFont(kStyle, FontProperty::Size, 18.5);
                    w.setStyleFont(kStyle, FontProperty::SizeBi, 20.0);
                    w.setStyleFont(kStyle, FontProperty::Color, 0x0000FF);
                    w.setStyleFont(kStyle, FontProperty::BoldBi, true);
                    w.setStyleFont(kStyle, FontProperty::Superscript, false);
                    w.setStyleFont(kStyle, FontProperty::ItalicBi, true);
                    w.setSelectionStyle(kStyle);
                    // Set after the style, because applying a style clears the direct font.
                    w.setFontNameBi(u"Amiri");
                    w.typeText(u"آية");
                    // The steps hold no assertions, so a wrong answer becomes error 1. If one side
                    // alone answers wrongly, its number differs from the 5173 of the other.
                    if (!w.hasStyle(kStyle) || w.hasStyle(u"حفص:غيره")) throw WordError(1, "hasStyle");
                    w.addCharacterStyle(kStyle);  // exists already: Word's 5173
                  }},
        StepsCase{"AFootnoteAndItsOptions",
                  [](WordSession& w) {
                    w.typeText(u"الآية");
                    w.setFootnoteOptions(NoteOptions{0, 0, 3, 2});
                    // Moves the insertion point into the new note, so the reference typed next is
                    // the note's text until leaveNote.
                    w.addFootnote();
                    w.typeText(u"[سورة الفاتحة:2]");
                    w.leaveNote();
                    // leaveNote puts the insertion point before the note's mark. This step passes
                    // over the mark, and the text that follows lands after it.
                    w.moveRight(MoveUnit::Character, 1, false);
                    w.typeText(u" بعد");
                  }},
        StepsCase{"AnEndnoteOnTheWholeContent",
                  [](WordSession& w) {
                    w.typeText(u"أول\rثان");
                    w.setEndnoteOptions(NoteOptions{1, 0, 1, 0});
                    w.addEndnote();
                    w.typeText(u"الحاشية");
                    w.leaveNote();
                  }},
        StepsCase{"ACancelledUndoGroupTakesItsWorkBack",
                  [](WordSession& w) {
                    w.typeText(u"قبل");
                    // The group spans main text, a new note and the note's own text, so cancelling
                    // has work in both places to take back. The second group shows that one can
                    // still be opened and ended after a cancel.
                    w.beginUndoGroup(u"زيلوران");
                    w.typeText(u" أثناء");
                    w.addFootnote();
                    w.typeText(u"حاشية");
                    w.leaveNote();
                    w.cancelUndoGroup();
                    w.beginUndoGroup(u"زيلوران");
                    w.typeText(u" بعد");
                    w.endUndoGroup();
                  }},
        StepsCase{"AlignmentListAndParagraphFormat",
                  [](WordSession& w) {
                    w.typeText(u"أ\rب\rج");
                    // The insertion point is in the third paragraph after the typing, so
                    // direction, alignment and list go there. The formats listing is what shows
                    // them.
                    w.rtlPara();
                    w.setParagraphAlignment(1);
                    w.homeKey(MoveUnit::Line, false);
                    w.applyNumberedList(listLevel());
                    w.moveDown(MoveUnit::Line, 1);
                    w.setSelectionParagraphFormat(paragraphFormat());
                  }},
        StepsCase{"TheConnectionCalls", [](WordSession& w) {
                    // These calls change no text; what matters is that they end without an error
                    // on both sides.
                    w.requireActiveDocument();
                    w.requireSelection();
                    w.switchKeyboardToArabic();
                    if (w.applicationVersion() != u"16.0") throw WordError(1, "version");
                    w.typeText(u"نص");
                  }}));

TEST(StandInDocuments, NewOpenedAndRecentDocumentsAreTheMemoryDocuments) {
  TempFolder folder;
  const std::filesystem::path file = folder.path() / std::filesystem::path(u"كتاب.docx");
  // Not a real package: opening needs no more here than that the file exists.
  std::ofstream(file) << "x";
  OverStandIn over;
  MemoryDocument reference;
  // The casts give both pointers one type, which a braced list in a range-for requires.
  for (WordSession* w : {static_cast<WordSession*>(&over.session), static_cast<WordSession*>(&reference)}) {
    w->typeText(u"قديم");
    w->openDocument(file);
    w->typeText(u"جديد");
  }
  EXPECT_EQ(over.standIn.document().toJson(), reference.toJson());
  EXPECT_EQ(over.standIn.caption(), u"كتاب.docx");
  const std::vector<RecentFile> recent = over.session.recentFiles();
  ASSERT_EQ(recent.size(), 1u);
  EXPECT_EQ(recent[0].path, file);
  EXPECT_EQ(recent[0].name, u"كتاب.docx");
  over.session.newDocument();
  reference.newDocument();
  EXPECT_EQ(over.standIn.document().toJson(), reference.toJson());
  // A new document has no file, so the caption is a numbered name instead of the file name seen
  // above.
  EXPECT_EQ(over.standIn.caption(), u"Document2");
  try {
    over.session.openDocument(folder.path() / "missing.docx");
    // FAIL returns from the test and does not throw, so the handler below cannot swallow it.
    FAIL() << "opened a file that is not there";
  } catch (const WordError& e) {
    EXPECT_EQ(e.number(), kWordOtherFailure);
  }
}

// The names go to GetIDsOfNames directly, without the COM back end, which would itself ask for
// names the objects have.
TEST(StandInNames, AMemberNobodyCallsIsAnUnknownName) {
  standin::StandIn standIn{{}};
  IDispatch* application = standin::newApplication(standIn);
  for (const wchar_t* name : {L"NoSuchMember", L"Documents", L"documents"}) {
    // The interface takes non-const string pointers, hence the cast.
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    // Starts as 0, so finding DISPID_UNKNOWN later proves that the call wrote it.
    DISPID id = 0;
    const HRESULT hr = application->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (std::wstring(name) == L"NoSuchMember") {
      EXPECT_EQ(hr, DISP_E_UNKNOWNNAME);
      EXPECT_EQ(id, DISPID_UNKNOWN);
    } else {
      EXPECT_EQ(hr, S_OK) << "names are found whatever their letter case";
    }
  }
  application->Release();
}

// Binary mode keeps line ends as they are, so the result can be compared with toJson byte for
// byte. A file that is not there reads as an empty string.
std::string contentOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(StandInReadBack, TheFileFollowsEveryChangeAndIsReplacedWhole) {
  TempFolder folder;
  const std::filesystem::path file = folder.path() / "document.json";
  standin::StandIn standIn(file);
  EXPECT_FALSE(std::filesystem::exists(file)) << "written before the stand-in was up";
  // The first write happens here, not in the constructor, and holds an empty document.
  standIn.publish();
  EXPECT_EQ(contentOf(file), MemoryDocument().toJson());
  IDispatch* application = standin::newApplication(standIn);
  {
    // The inner scope ends the session before the application's reference is released below.
    com::ComWordSession session{application};
    session.requireActiveDocument();  // no change: nothing written
    EXPECT_EQ(standIn.changes(), 0u);
    session.typeText(u"البقرة:255");
    EXPECT_EQ(contentOf(file), standIn.document().toJson());
    // Selects the last three characters, "255", which the next typing replaces.
    session.moveLeft(MoveUnit::Character, 3, true);
    session.typeText(u"٢٥٦");
  }
  application->Release();
  // The two typings count; selecting between them does not.
  EXPECT_EQ(standIn.changes(), 2u);
  EXPECT_EQ(contentOf(file), standIn.document().toJson());
  EXPECT_NE(contentOf(file).find(toUtf8(u"البقرة:٢٥٦")), std::string::npos) << contentOf(file);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".writing")) << "the temporary file was left";
}

}  // namespace
}  // namespace zeloran::testing
