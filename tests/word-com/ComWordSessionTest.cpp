// The Word back end over a scripted automation object: every operation makes the calls of
// Word's object model with the names, arguments, argument types and order Word expects, and
// the errors Word raises reach the engine with Word's numbers.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <thread>

#include "word-com/ScriptedWord.h"
#include "word/com/ComWordSession.h"
#include "settings/Styles.h"
#include "word/WordSession.h"

namespace zeloran::testing {
namespace {

using Calls = std::vector<std::string>;
// The path under which the scripted Word records the selection; most expected calls below are put
// together from it. It must stand before kSelection, which is initialised from it.
const std::string kSel = "Application.ActiveWindow.Selection";
const std::string kDoc = "Application.ActiveDocument";

struct Fixture : ::testing::Test {
  ScriptedWord word;
  // This reference belongs to the fixture, which releases it in its destructor while the scripted
  // Word still exists.
  IDispatch* app = word.application();
  com::ComWordSession session{app};
  ~Fixture() override { app->Release(); }
  // The calls one operation makes.
  Calls callsOf(const std::function<void(WordSession&)>& operation) {
    // Throws away what the setup or an earlier operation recorded, so the result holds this
    // operation's calls alone.
    word.takeCalls();
    operation(session);
    return word.takeCalls();
  }
};

// One operation with the complete list of calls it must make: nothing missing, nothing added,
// nothing in another order.
struct OperationCase {
  const char* name;
  std::function<void(WordSession&)> operation;
  Calls expected;
};

// Failure messages show the case's name, as GoogleTest finds this function by the argument's type.
void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.name; }

class WordCalls : public Fixture, public ::testing::WithParamInterface<OperationCase> {};

// The way to the selection: through the active window, never straight from the application.
// Operations on the selection repeat both reads each time, so the list opens each of their
// expectations.
const Calls kSelection = {"get Application.ActiveWindow", "get " + kSel};

Calls onSelection(Calls rest) {
  Calls out = kSelection;
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

// UTF-8 bytes, as the record holds them. A hexadecimal escape runs on over any hexadecimal digit
// that follows; here the colon after B5 ends it, and a text put in its place must not begin with
// such a digit.
const std::string kQuote = "\xD8\xAD\xD9\x81\xD8\xB5:\xD8\xA3\xD9\x82\xD9\x88\xD8\xA7\xD8\xB3";  // حفص:أقواس

std::vector<OperationCase> operationCases() {
  const std::string whole = "get " + kDoc + ".Content";
  // The whole document as a range: Content gives its start and end, 0 and 120 in the scripted
  // Word, and Range is then called with those two numbers.
  const Calls wholeRange = {"get " + kDoc, whole, "get " + kDoc + ".Content.Start", "get " + kDoc + ".Content.End",
                            "get " + kDoc + ".Range(I4 0, I4 120)"};
  // An object got with arguments appears without them in later paths: what Range(I4 0, I4 120)
  // returned is plain Range from here on.
  Calls endnoteOptions = wholeRange;
  // The order of these puts is part of the expectation and differs from the footnote's: here the
  // numbering rule comes second and the number style last, while for footnotes it is the other way
  // round.
  for (const char* line : {"get Application.ActiveDocument.Range.EndnoteOptions",
                           "put Application.ActiveDocument.Range.EndnoteOptions.Location = I4 1",
                           "put Application.ActiveDocument.Range.EndnoteOptions.NumberingRule = I4 0",
                           "put Application.ActiveDocument.Range.EndnoteOptions.StartingNumber = I4 1",
                           "put Application.ActiveDocument.Range.EndnoteOptions.NumberStyle = I4 0"})
    endnoteOptions.push_back(line);
  // The endnotes come from the whole range, but the note is anchored at the selection: its Range
  // is fetched afterwards and passed to Add as an object.
  Calls endnote = wholeRange;
  for (const std::string& line : std::vector<std::string>{"get Application.ActiveDocument.Range.Endnotes", "get Application.ActiveWindow",
                                  "get " + kSel, "get " + kSel + ".Range",
                                  "call Application.ActiveDocument.Range.Endnotes.Add(DISPATCH " + kSel +
                                      ".Range, BSTR \"\")"})
    endnote.push_back(line);
  // Units, counts and flags travel as I4: moving right by 3 words while extending is MoveRight(I4
  // 2, I4 3, I4 1), and without extending the last argument is 0. Cancelling an undo group first
  // ends it, since Word then treats the group as one step, and Undo(I4 1) takes the whole of it
  // back.
  return {
      {"ActiveDocument", [](WordSession& w) { w.requireActiveDocument(); }, {"get " + kDoc}},
      {"Version", [](WordSession& w) { EXPECT_EQ(w.applicationVersion(), u"16.0"); }, {"get Application.Version"}},
      {"ActiveWindowSelection", [](WordSession& w) { w.requireSelection(); }, kSelection},
      {"KeyboardArabic", [](WordSession& w) { w.switchKeyboardToArabic(); }, {"call Application.Keyboard(I4 1025)"}},
      {"ActivateReadsCaption", [](WordSession& w) { w.activate(); },
       {"get Application.ActiveWindow", "get Application.ActiveWindow.Caption"}},
      {"Style",
       [](WordSession& w) { w.setSelectionStyle(u"حفص:أقواس"); },
       {"get " + kDoc, "get " + kDoc + ".Styles", "get " + kDoc + ".Styles.Item(BSTR \"" + kQuote + "\")",
        "get Application.ActiveWindow", "get " + kSel,
        "put " + kSel + ".Style = DISPATCH " + kDoc + ".Styles.Item"}},
      {"TypeText", [](WordSession& w) { w.typeText(u"بِسْمِ"); },
       onSelection({"call " + kSel + ".TypeText(BSTR \"\xD8\xA8\xD9\x90\xD8\xB3\xD9\x92\xD9\x85\xD9\x90\")"})},
      {"FontNameBi", [](WordSession& w) { w.setFontNameBi(u"KFGQPC Uthmanic Script HAFS"); },
       onSelection({"get " + kSel + ".Font", "put " + kSel + ".Font.NameBi = BSTR \"KFGQPC Uthmanic Script HAFS\""})},
      {"TypeBackspace", [](WordSession& w) { w.typeBackspace(); }, onSelection({"call " + kSel + ".TypeBackspace"})},
      {"RtlPara", [](WordSession& w) { w.rtlPara(); }, onSelection({"call " + kSel + ".RtlPara"})},
      {"SelectionText", [](WordSession& w) { EXPECT_EQ(w.selectionText(), u"الفاتحة:2"); },
       onSelection({"get " + kSel + ".Text"})},
      {"HomeKeyLineExtend", [](WordSession& w) { w.homeKey(MoveUnit::Line, true); },
       onSelection({"call " + kSel + ".HomeKey(I4 5, I4 1)"})},
      {"EndKeyLineMove", [](WordSession& w) { w.endKey(MoveUnit::Line, false); },
       onSelection({"call " + kSel + ".EndKey(I4 5, I4 0)"})},
      {"MoveRightWords", [](WordSession& w) { w.moveRight(MoveUnit::Word, 3, true); },
       onSelection({"call " + kSel + ".MoveRight(I4 2, I4 3, I4 1)"})},
      {"MoveLeftCharacters", [](WordSession& w) { w.moveLeft(MoveUnit::Character, 9, false); },
       onSelection({"call " + kSel + ".MoveLeft(I4 1, I4 9, I4 0)"})},
      {"WholeStory", [](WordSession& w) { w.wholeStory(); }, onSelection({"call " + kSel + ".WholeStory"})},
      {"MoveDownLine", [](WordSession& w) { w.moveDown(MoveUnit::Line, 1); },
       onSelection({"call " + kSel + ".MoveDown(I4 5, I4 1)"})},
      {"Justify", [](WordSession& w) { w.setParagraphAlignment(3); },
       onSelection({"get " + kSel + ".ParagraphFormat", "put " + kSel + ".ParagraphFormat.Alignment = I4 3"})},
      {"FootnoteOptions", [](WordSession& w) { w.setFootnoteOptions(NoteOptions{0, 0, 1, 2}); },
       onSelection({"get " + kSel + ".FootnoteOptions", "put " + kSel + ".FootnoteOptions.Location = I4 0",
                    "put " + kSel + ".FootnoteOptions.NumberStyle = I4 0",
                    "put " + kSel + ".FootnoteOptions.StartingNumber = I4 1",
                    "put " + kSel + ".FootnoteOptions.NumberingRule = I4 2"})},
      {"FootnoteAdd", [](WordSession& w) { w.addFootnote(); },
       onSelection({"get " + kSel + ".Range", "get " + kSel + ".Footnotes",
                    "call " + kSel + ".Footnotes.Add(DISPATCH " + kSel + ".Range, BSTR \"\")"})},
      {"EndnoteOptionsOnWholeContent", [](WordSession& w) { w.setEndnoteOptions(NoteOptions{1, 0, 1, 0}); },
       endnoteOptions},
      {"EndnoteAdd", [](WordSession& w) { w.addEndnote(); }, endnote},
      {"LeaveNote", [](WordSession& w) { w.leaveNote(); },
       {"get Application.ActiveWindow", "get Application.ActiveWindow.View",
        "put Application.ActiveWindow.View.SeekView = I4 0"}},
      {"StylesAddCharacter", [](WordSession& w) { w.addCharacterStyle(u"حفص:نص"); },
       {"get " + kDoc, "get " + kDoc + ".Styles",
        "call " + kDoc + ".Styles.Add(BSTR \"\xD8\xAD\xD9\x81\xD8\xB5:\xD9\x86\xD8\xB5\", I4 2)"}},
      {"UndoRecordStart", [](WordSession& w) { w.beginUndoGroup(u"آية"); },
       {"get Application.UndoRecord", "call Application.UndoRecord.StartCustomRecord(BSTR \"\xD8\xA2\xD9\x8A\xD8\xA9\")"}},
      {"UndoRecordEnd", [](WordSession& w) { w.endUndoGroup(); },
       {"get Application.UndoRecord", "call Application.UndoRecord.EndCustomRecord"}},
      {"UndoRecordCancel", [](WordSession& w) { w.cancelUndoGroup(); },
       {"get Application.UndoRecord", "call Application.UndoRecord.EndCustomRecord", "get " + kDoc,
        "call " + kDoc + ".Undo(I4 1)"}},
  };
}

// The values are set for each case, though only some read them: the text for SelectionText, the
// caption for activate, and the style for setSelectionStyle, which would raise an error if it were
// absent. Setting them first keeps them apart from the recorded operation.
TEST_P(WordCalls, MakeWordsCallsInOrder) {
  word.setValue(kSel + ".Text", u"الفاتحة:2");
  word.setValue("Application.ActiveWindow.Caption", u"Document1 - Word");
  word.styles.insert(u"حفص:أقواس");
  EXPECT_EQ(callsOf(GetParam().operation), GetParam().expected);
}

// Each name becomes the end of a test name, so it may hold only letters, digits and underscores
// and must not occur twice.
INSTANTIATE_TEST_SUITE_P(EachOperation, WordCalls, ::testing::ValuesIn(operationCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Each font property of a style under its own name, with the type Word's Font takes for it.
TEST_F(Fixture, StyleFontPropertiesKeepWordsTypes) {
  // The style has to exist, or looking it up would raise an error before any font property is set.
  word.styles.insert(u"حفص:نص");
  const std::string font = kDoc + ".Styles.Item.Font.";
  // The put text is the end of the last recorded call. Sizes go as single-precision R4 although
  // they are given as doubles. Flags go as I4 with -1 for true, not as BOOL, and the colour
  // 0x0000FF goes as I4 255.
  struct Case {
    FontProperty property;
    FontValue value;
    std::string put;
  } cases[] = {
      {FontProperty::Name, Text(u"Al Vorn Cool"), "Name = BSTR \"Al Vorn Cool\""},
      {FontProperty::NameBi, Text(u"Traditional Arabic"), "NameBi = BSTR \"Traditional Arabic\""},
      {FontProperty::Size, 18.0, "Size = R4 18"},
      {FontProperty::SizeBi, 16.5, "SizeBi = R4 16.5"},
      {FontProperty::Bold, true, "Bold = I4 -1"},
      {FontProperty::BoldBi, false, "BoldBi = I4 0"},
      {FontProperty::Color, 0x0000FF, "Color = I4 255"},
      {FontProperty::Superscript, true, "Superscript = I4 -1"},
      {FontProperty::Subscript, false, "Subscript = I4 0"},
      {FontProperty::StrikeThrough, false, "StrikeThrough = I4 0"},
      {FontProperty::DoubleStrikeThrough, false, "DoubleStrikeThrough = I4 0"},
      {FontProperty::Hidden, false, "Hidden = I4 0"},
      {FontProperty::SmallCaps, false, "SmallCaps = I4 0"},
      {FontProperty::AllCaps, false, "AllCaps = I4 0"},
      {FontProperty::ItalicBi, false, "ItalicBi = I4 0"},
  };
  for (const Case& c : cases) {
    Calls calls = callsOf([&](WordSession& w) { w.setStyleFont(u"حفص:نص", c.property, c.value); });
    // The next line takes the last call, which an empty list does not have.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "put " + font + c.put);
    // The third call, after the document and its Styles, is the lookup of the style by name.
    EXPECT_EQ(calls[2], "get " + kDoc + ".Styles.Item(BSTR \"\xD8\xAD\xD9\x81\xD8\xB5:\xD9\x86\xD8\xB5\")");
  }
}

TEST_F(Fixture, NumberedListTemplateOfTheNumberGalleryAppliedToTheSelection) {
  ListLevelFormat level;
  // A point is 1/72 inch and an inch 2.54 cm, so 0.63 cm is 0.63 / 2.54 * 72 = 17.8583 points and
  // 1.27 cm is exactly 36.
  level.numberPositionPt = centimetersToPoints(0.63);
  level.textPositionPt = centimetersToPoints(1.27);
  Calls calls = callsOf([&](WordSession& w) { w.applyNumberedList(level); });
  const std::string tmpl = "Application.ListGalleries.Item.ListTemplates.Item";
  const std::string lvl = tmpl + ".ListLevels.Item";
  // The first six calls, which lead to the list level, are compared in order. The settings after
  // them are only looked for, in whatever order they come, and the last call is fixed again.
  Calls head(calls.begin(), calls.begin() + 6);
  EXPECT_EQ(head, (Calls{"get Application.ListGalleries", "get Application.ListGalleries.Item(I4 2)",
                         "get Application.ListGalleries.Item.ListTemplates",
                         "get " + tmpl + "(I4 1)", "get " + tmpl + ".ListLevels", "get " + lvl + "(I4 1)"}));
  // Looks for a complete line, so path, type and value must all match.
  auto has = [&](const std::string& line) { return std::find(calls.begin(), calls.end(), line) != calls.end(); };
  EXPECT_TRUE(has("put " + lvl + ".NumberFormat = BSTR \"%1\""));
  EXPECT_TRUE(has("put " + lvl + ".NumberPosition = R4 17.8583"));
  EXPECT_TRUE(has("put " + lvl + ".TextPosition = R4 36"));
  // The record prints singles to six significant digits, so a value such as 9999999 also reads as
  // 1e+07 here.
  EXPECT_TRUE(has("put " + lvl + ".TabPosition = R4 1e+07"));
  EXPECT_TRUE(has("put " + lvl + ".Font.Bold = I4 9999999"));
  EXPECT_TRUE(has("put " + lvl + ".Font.NameBi = BSTR \"\""));
  EXPECT_TRUE(has("put " + lvl + ".LinkedStyle = BSTR \"\""));
  EXPECT_TRUE(has("put " + tmpl + ".Name = BSTR \"\""));
  // The template is applied last, when its level is already filled in, and it is passed as the
  // object that was changed above.
  EXPECT_EQ(calls.back(), "call " + kSel + ".Range.ListFormat.ApplyListTemplate(DISPATCH " + tmpl +
                              ", BOOL false, I4 0, I4 2)");
}

TEST_F(Fixture, ParagraphFormatOfTheNumberedParagraph) {
  ParagraphFormat f;
  // 0.64 cm is 0.64 / 2.54 * 72 = 18.1417 points. The first line's indent is the same length
  // negative, so that line starts at the margin, 18.1417 - 18.1417 = 0, and the lines after it
  // hang.
  f.leftIndentPt = centimetersToPoints(0.64);
  f.firstLineIndentPt = -centimetersToPoints(0.64);
  Calls calls = callsOf([&](WordSession& w) { w.setSelectionParagraphFormat(f); });
  const std::string p = "put " + kSel + ".ParagraphFormat.";
  auto has = [&](const std::string& line) { return std::find(calls.begin(), calls.end(), line) != calls.end(); };
  // Only the two indents were set above; the other lines expect the defaults of ParagraphFormat,
  // which are written to Word too. Flags again go as I4, with -1 for true. The order of the puts
  // is left open.
  for (const std::string& line :
       {p + "LeftIndent = R4 18.1417", p + "FirstLineIndent = R4 -18.1417", p + "SpaceBeforeAuto = I4 0",
        p + "LineSpacingRule = I4 0", p + "Alignment = I4 0", p + "WidowControl = I4 -1", p + "Hyphenation = I4 -1",
        p + "KeepWithNext = I4 0", p + "OutlineLevel = I4 10", p + "MirrorIndents = I4 0", p + "ReadingOrder = I4 1"})
    EXPECT_TRUE(has(line)) << line;
}

// Word's window is found by the active window's caption: Word's title adds its own name after
// the document's; another window of a similar name is left where it is.
TEST_F(Fixture, ActivateBringsTheWindowTitledWithTheCaptionToTheFront) {
  // STATIC is a class Windows registers itself, so the test needs no window class of its own. The
  // window is created visible so that it can be brought to the front.
  auto window = [](const wchar_t* title) {
    return CreateWindowExW(0, L"STATIC", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  };
  // This handle hides the fixture's member of the same name, which is why the caption below is set
  // through this->word.
  HWND word = window(L"\u0628\u062D\u062B.docx - Word");  // بحث.docx - Word
  // Shares the document's bare name but lacks .docx, so it does not contain the caption. A search
  // by the bare name could pick this window instead.
  HWND other = window(L"\u0628\u062D\u062B - Word");
  ASSERT_TRUE(word && other);
  // The other window is put in front first and that is confirmed; otherwise the test could pass
  // without activate doing anything.
  SetForegroundWindow(other);
  ASSERT_EQ(GetForegroundWindow(), other);
  this->word.setValue("Application.ActiveWindow.Caption", u"بحث.docx");
  session.activate();
  EXPECT_EQ(GetForegroundWindow(), word);
  // Both windows are removed so that they do not stay on the desktop during later tests.
  DestroyWindow(word);
  DestroyWindow(other);
}

// COM objects of the interface thread's apartment are not to be used from another thread:
// such a call is refused before it reaches Word.
TEST_F(Fixture, ACallFromAnotherThreadIsRefusedBeforeItReachesWord) {
  word.takeCalls();
  int number = 0;
  std::thread other([&] {
    // The error is caught inside the thread, because an exception that leaves a thread's function
    // ends the whole program.
    try {
      session.typeText(u"x");
    } catch (const WordError& e) {
      number = e.number();
    }
  });
  // Only after the join may number be read here, as the other thread writes it.
  other.join();
  EXPECT_EQ(number, kWordOtherFailure);
  EXPECT_TRUE(word.calls.empty());
  // The refusal must not harm the session: from its own thread the same call still reaches Word.
  session.typeText(u"x");
  EXPECT_FALSE(word.calls.empty());
}

// Word's error numbers reach the engine as Word raised them.
TEST_F(Fixture, MissingStyleIsError5941AndHasStyleSaysNo) {
  try {
    session.setSelectionStyle(u"حفص:رئيس");
    FAIL() << "no error";
  } catch (const WordError& e) {
    EXPECT_EQ(e.number(), kStyleMissing);
  }
  // The same missing style that raised an error above is an ordinary no here, without an
  // exception.
  EXPECT_FALSE(session.hasStyle(u"حفص:رئيس"));
  // Adding the style through the session makes the scripted Word know it, so the next question is
  // answered from changed state and not from a fixed reply.
  session.addCharacterStyle(u"حفص:رئيس");
  EXPECT_TRUE(session.hasStyle(u"حفص:رئيس"));
}

TEST_F(Fixture, WordGoneIsError462) {
  // Three different failure codes must arrive as the one number. The casts are needed because
  // these hexadecimal literals are unsigned while HRESULT is signed.
  for (HRESULT gone : {static_cast<HRESULT>(0x800706BA), static_cast<HRESULT>(0x80010108),
                       static_cast<HRESULT>(0x800706BE)}) {
    // From here on the scripted Word answers with this failure, and the next round replaces it
    // with the next code.
    word.gone = gone;
    try {
      session.typeText(u"x");
      FAIL() << "no error";
    } catch (const WordError& e) {
      EXPECT_EQ(e.number(), kWordGone) << std::hex << gone;
    }
  }
}

TEST_F(Fixture, OtherWordErrorsKeepTheirNumber) {
  // The key is the path alone, without the kind of call or the arguments. wordErrorCode wraps the
  // number as the failure code Word would give, and the session has to get 4605 out of it again.
  word.raises[kSel + ".TypeText"] = wordErrorCode(4605);  // "This method or property is not available"
  try {
    session.typeText(u"x");
    FAIL() << "no error";
  } catch (const WordError& e) {
    EXPECT_EQ(e.number(), 4605);
    // The message must also name the member that failed, since the number alone does not tell
    // which call it was.
    EXPECT_NE(std::string(e.what()).find("TypeText"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace zeloran::testing
