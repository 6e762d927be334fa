// One verse written alone: its brackets, its text, its reference, and what happens when the
// word processor fails along the way.
#include <gmock/gmock.h>

#include "core/Urls.h"
#include "verses/FontEncoding.h"
#include "settings/Styles.h"
#include "writer/WriterTestSupport.h"

namespace zeloran::testing {
namespace {

using ::testing::ElementsAre;

class WriteVerseTest : public WriterTest {
 protected:
  // Verse 255 of البقرة as the default settings write it, note mark number 1.
  std::vector<RunView> verse255() {
    return {{u"{", kBracketStyle, u""},   {printedVerse(u"البقرة", 255), kVersePrintedStyle, kHafsFont},
            {u"}", kBracketStyle, u""},   {u"(", kNoteMarkStyle, u""},
            {u"#1", kNoteMarkStyle, u""}, {u")", kNoteMarkStyle, u""},
            {u" ", kBodyStyle, u""}};
  }
};

TEST_F(WriteVerseTest, VerseWithDefaultSettingsReplacesTheCommandAndGetsAFootnote) {
  selectCommand(u"البقرة:255");
  e.topBar.Check_One_ayah = e.topBar.Picture1 = e.topBar.Check_ManualSearch = true;
  writeVerse(u"البقرة", 255);

  EXPECT_EQ(mainRuns(t.doc), verse255());
  ASSERT_EQ(t.doc.footnotes().size(), 1u);
  EXPECT_EQ(t.doc.noteText(NoteKind::Footnote, 1), u"(1) [سورة البقرة:255]");
  // The blank after the note's number is the note's own, in the note's default style.
  EXPECT_THAT(runsOf(t.doc.footnotes()[0].paragraphs.at(0)),
              ElementsAre(RunView{u"(", kNoteTextStyle, u""}, RunView{u"#1", kNoteTextStyle, u""},
                          RunView{u")", kNoteTextStyle, u""}, RunView{u" ", u"", u""},
                          RunView{u"[سورة البقرة:255]", kNoteTextStyle, u""}));
  EXPECT_EQ(t.doc.footnoteOptions().numberingRule, 2) << "footnotes restart on every page";
  EXPECT_FALSE(t.doc.inNote());
  EXPECT_EQ(t.doc.undoGroupsClosed(), 2) << "the program's styles, then the verse: one undo step each";

  EXPECT_EQ(t.engine.main.CommandsHandled, 1u);
  EXPECT_FALSE(e.topBar.Check_One_ayah || e.topBar.Picture1 || e.topBar.Check_ManualSearch);
  EXPECT_THAT(t.topmost.calls, ElementsAre(WindowName::TopBar));
  EXPECT_TRUE(t.messageBox.shown.empty());
}

TEST_F(WriteVerseTest, ReferenceModesNoneAndInText) {
  e.styles.Option1 = 0;
  writeVerse(u"البقرة", 255);
  EXPECT_EQ(mainRuns(t.doc).back(), (RunView{u"}", kBracketStyle, u""}));

  e.styles.Option1 = 1;
  writeVerse(u"البقرة", 255);
  EXPECT_EQ(mainRuns(t.doc).back(), (RunView{u" [سورة البقرة:255]", kInTextReferenceStyle, u""}));

  e.styles.Option1.reset();  // no choice selected writes nothing, as 0
  writeVerse(u"البقرة", 255);
  EXPECT_EQ(mainRuns(t.doc).back(), (RunView{u"}", kBracketStyle, u""}));
  EXPECT_TRUE(t.doc.footnotes().empty() && t.doc.endnotes().empty());
}

TEST_F(WriteVerseTest, EndnotesAreNumberedThroughTheDocument) {
  e.styles.Option1 = 3;
  writeVerse(u"البقرة", 255);
  writeVerse(u"الفاتحة", 1);

  EXPECT_TRUE(t.doc.footnotes().empty());
  ASSERT_EQ(t.doc.endnotes().size(), 2u);
  EXPECT_EQ(t.doc.noteText(NoteKind::Endnote, 1), u"(1) [سورة البقرة:255]");
  EXPECT_EQ(t.doc.noteText(NoteKind::Endnote, 2), u"(2) [سورة الفاتحة:1]");
  EXPECT_EQ(t.doc.endnoteOptions().numberingRule, 0);
  EXPECT_EQ(t.doc.endnoteOptions().location, 1);
  EXPECT_EQ(t.doc.mainText(),
            u"{" + printedVerse(u"البقرة", 255) + u"}(1) {" + printedVerse(u"الفاتحة", 1) + u"}(2) ");
}

TEST_F(WriteVerseTest, SettingsAreReadAtTheMomentOfWriting) {
  // Edited in the settings window, not saved.
  e.styles.OpenItOth = u"﴿";
  e.styles.CloseItOth = u"﴾";
  e.styles.Footer2 = u"";
  e.styles.Option1 = 1;
  writeVerse(u"البقرة", 255);
  EXPECT_EQ(t.doc.mainText(), u"﴿" + printedVerse(u"البقرة", 255) + u"﴾ [سورة البقرة255]");
}

TEST_F(WriteVerseTest, VerseWrittenInTheMiddleOfALineLeavesTheTextAfterItAlone) {
  selectCommand(u"البقرة:255", u"قال تعالى ", u" فتأمل");
  writeVerse(u"البقرة", 255);

  EXPECT_EQ(t.doc.mainText(), u"قال تعالى {" + printedVerse(u"البقرة", 255) + u"}(1)  فتأمل");
  const auto runs = mainRuns(t.doc);
  EXPECT_EQ(runs.back(), (RunView{u" فتأمل", u"", u""}));
  EXPECT_EQ(runs[runs.size() - 3], (RunView{u")", kNoteMarkStyle, u""}));
}

// A verse quoted in a left-to-right paragraph keeps its own order: the brackets and what lies
// between them are embedded right to left; the paragraph stays left to right, and the note
// mark after them is the paragraph's. A right-to-left paragraph gets no marks at all (the
// tests above).
class EmbeddedVerseTest : public WriteVerseTest {
 protected:
  void SetUp() override {
    WriteVerseTest::SetUp();
    ParagraphFormat english;
    english.readingOrder = 1;
    t.doc.setSelectionParagraphFormat(english);
    selectCommand(u"البقرة:255", u"As the verse says: ", u" and so on.");
  }
  void expectEmbedded(const Text& between) {
    EXPECT_EQ(t.doc.mainText(), u"As the verse says: \u202B{" + between + u"}\u202C(1)  and so on.");
    EXPECT_TRUE(t.doc.paragraphLeftToRight()) << "the paragraph stays left to right";
    EXPECT_FALSE(e.main.VerseEmbedded);
  }
};

// The command alone in a left-to-right paragraph: the verse makes an Arabic paragraph of it,
// with no marks.
TEST_F(WriteVerseTest, ACommandAloneInALeftToRightParagraphTurnsItRightToLeft) {
  ParagraphFormat english;
  english.readingOrder = 1;
  t.doc.setSelectionParagraphFormat(english);
  selectCommand(u"البقرة:255");
  writeVerse(u"البقرة", 255);
  EXPECT_EQ(mainRuns(t.doc), verse255());
  EXPECT_FALSE(t.doc.paragraphLeftToRight());
}

TEST_F(EmbeddedVerseTest, OneVerse) {
  writeVerse(u"البقرة", 255);
  expectEmbedded(printedVerse(u"البقرة", 255));
}

// A toolbar panel left ticked writes a verse without brackets of its own: it is embedded all
// the same.
TEST_F(EmbeddedVerseTest, OneVerseWithoutItsOwnBrackets) {
  e.topBar.Check_All_Sorah = true;
  writeVerse(u"البقرة", 255);
  EXPECT_EQ(t.doc.mainText(), u"As the verse says: \u202B" + printedVerse(u"البقرة", 255) + u"\u202C(1)  and so on.");
}

TEST_F(EmbeddedVerseTest, ARange) {
  writeRange(u"الفاتحة", 2, 3);
  expectEmbedded(printedVerse(u"الفاتحة", 2) + u" " + printedVerse(u"الفاتحة", 3));
}

TEST_F(EmbeddedVerseTest, PartOfAVerse) {
  writePart(u"البقرة", 255, u"الحي القيوم");
  const Text text = t.doc.mainText();
  EXPECT_EQ(text.substr(0, 21), u"As the verse says: \u202B{");
  EXPECT_NE(text.find(u"}\u202C(1)  and so on."), Text::npos) << toUtf8(text);
}

TEST_F(WriteVerseTest, FetchOnlyWritesBracketsAndReferenceButNoVerse) {
  e.state.FetchOnly = true;
  writeVerse(u"البقرة", 255);
  EXPECT_EQ(t.doc.mainText(), u"{}(1) ");
  EXPECT_EQ(t.doc.noteText(NoteKind::Footnote, 1), u"(1) [سورة البقرة:255]");
  EXPECT_FALSE(e.state.FetchOnly);
}

TEST_F(WriteVerseTest, VerseThatDoesNotExistWritesNothingAndKeepsTheCommand) {
  selectCommand(u"الفاتحة:8");
  writeVerse(u"الفاتحة", 8);
  EXPECT_EQ(t.doc.mainText(), u"الفاتحة:8");
  EXPECT_TRUE(t.doc.footnotes().empty());
  EXPECT_TRUE(e.state.VerseNotFound);
  EXPECT_TRUE(t.messageBox.shown.empty());
  EXPECT_EQ(t.engine.main.CommandsHandled, 1u);
}

TEST_F(WriteVerseTest, AnUnreadableDatabaseWritesNothingAndSaysSo) {
  selectCommand(u"البقرة:255");
  e.paths.database = "/nonexistent/MizanorTextAndHand.db";
  writeVerse(u"البقرة", 255);
  EXPECT_EQ(t.doc.mainText(), u"البقرة:255");
  EXPECT_TRUE(t.doc.footnotes().empty());
  ASSERT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_EQ(t.messageBox.shown[0].text, kVerseUnreadable);
}

// A style deleted from the document: the first try fails with 5941 where the style is
// needed, the nine styles are created, and the verse is written once, with nothing the
// failed try had typed left behind (the later styles fail after the verse and the note).
class MissingStyleTest : public WriteVerseTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MissingStyleTest, StylesAreCreatedAndTheVerseIsWrittenOnce) {
  const Text style = fromUtf8(GetParam());
  t.doc.deleteStyle(style);
  selectCommand(u"البقرة:255");
  writeVerse(u"البقرة", 255);

  EXPECT_NE(t.doc.style(style), nullptr);
  EXPECT_EQ(mainRuns(t.doc), verse255());
  EXPECT_EQ(t.doc.footnotes().size(), 1u);
  EXPECT_EQ(t.doc.noteText(NoteKind::Footnote, 1), u"(1) [سورة البقرة:255]");
  EXPECT_TRUE(t.messageBox.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Styles, MissingStyleTest,
                         ::testing::Values("حفص:أقواس", "حفص:آية:نصي", "حفص:حاشية سفلية", "حفص:رقم التوثيق"));

const Text kFailedTitle = u"خطأ في الاتصال ببرنامج الوورد";

void expectConnectionMessage(const ScriptedMessageBox& box, const Text& title) {
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_EQ(box.shown[0].title, title);
  EXPECT_EQ(box.shown[0].buttonSet, 1);
}

// The writer is told what keeps the verse from the document and what to do about it: open a
// document, open the word processor again (the program follows it), or try again.
TEST_F(WriteVerseTest, WordGoneOrNoDocumentSaysWhatToDoAndWritesNothing) {
  struct Case {
    const char* what;
    bool closed, hasDocument;
    const char16_t *title, *text;
  };
  const Case cases[] = {
      {"closed", true, true, u"برنامج الوورد مغلق",
       u"أُغلق برنامج الوورد أو تعذر الوصول إليه\r\nافتحه من جديد، وسيعمل زيلوران معه دون إعادة تشغيل\r\n"},
      {"no document", false, false, u"لا توجد وثيقة مفتوحة",
       u"لا توجد وثيقة مفتوحة في برنامج الوورد\r\nافتح وثيقة أو أنشئ واحدة، ثم أعد الأمر\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.messageBox.shown.clear();
    selectCommand(u"البقرة:255");
    e.topBar.Check_ManualSearch = true;
    t.doc.setClosed(c.closed);
    t.doc.setHasDocument(c.hasDocument);
    writeVerse(u"البقرة", 255);
    t.doc.setClosed(false);
    t.doc.setHasDocument(true);

    ASSERT_EQ(t.messageBox.shown.size(), 1u);
    EXPECT_EQ(t.messageBox.shown[0].title, c.title);
    EXPECT_EQ(t.messageBox.shown[0].text, c.text);
    EXPECT_EQ(t.doc.mainText(), u"البقرة:255");
    EXPECT_FALSE(e.state.WordReady);
    EXPECT_FALSE(e.topBar.Check_ManualSearch);
    EXPECT_EQ(t.engine.main.CommandsHandled, 0u);
  }
}

TEST_F(WriteVerseTest, AFailureAfterTypingIsTakenBackBeforeTheRetry) {
  int closingFailures = 1;
  FailingWord word(t.doc, [&](const char*, const Text& text) {
    return text == u"}" && closingFailures-- > 0 ? kWordOtherFailure : 0;
  });
  e.ports.word = &word;
  selectCommand(u"البقرة:255");
  writeVerse(u"البقرة", 255);

  EXPECT_EQ(word.failures, 1);
  EXPECT_EQ(mainRuns(t.doc), verse255());
  EXPECT_TRUE(t.messageBox.shown.empty());
}

TEST_F(WriteVerseTest, AFailureThatKeepsComingIsGivenUpWithTheConnectionMessage) {
  FailingWord word(t.doc, [](const char*, const Text& text) { return text == u"}" ? kWordOtherFailure : 0; });
  e.ports.word = &word;
  selectCommand(u"البقرة:255");
  writeVerse(u"البقرة", 255);

  EXPECT_EQ(word.failures, 3);
  expectConnectionMessage(t.messageBox, kFailedTitle);
  EXPECT_EQ(t.messageBox.shown[0].text, u"تعذرت الكتابة في برنامج الوورد بعد عدة محاولات\r\n"
                                        u"أعد الأمر، وإن تكرر الخطأ فأغلق زيلوران ثم شغّله من جديد\r\n");
  EXPECT_EQ(t.doc.mainText(), u"البقرة:255") << "each failed try is taken back";
}

struct FontAnswer {
  MessageAnswer answer;
  bool opensPage;
};

class PageFontsMissingTest : public WriteVerseTest, public ::testing::WithParamInterface<FontAnswer> {};

TEST_P(PageFontsMissingTest, HandScriptWithoutPageFontsWarnsAndWritesNothing) {
  e.topBar.Check_Hand_Search = true;
  e.state.PageFontsLoaded = false;
  t.messageBox.answers = {GetParam().answer};
  selectCommand(u"البقرة:255");
  writeVerse(u"البقرة", 255);

  ASSERT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_EQ(t.messageBox.shown[0].title, u"تنبيه خطوط المصحف");
  EXPECT_EQ(t.messageBox.shown[0].text, u"لم يتم إضافة خطوط المدينة إلى جهازك\r\nهل تريد الذهاب إلى الموقع لتنزيلها\r\n");
  EXPECT_EQ(t.messageBox.shown[0].buttonSet, 2);
  EXPECT_EQ(t.urls.opened, GetParam().opensPage ? std::vector<Text>{kMushafFontsPageUrl} : std::vector<Text>{});
  EXPECT_EQ(t.doc.mainText(), u"البقرة:255");
}

INSTANTIATE_TEST_SUITE_P(Answers, PageFontsMissingTest,
                         ::testing::Values(FontAnswer{MessageAnswer::Ok, true}, FontAnswer{MessageAnswer::Cancel, false}));

// The brackets as the bracket style's font draws them, from every writer: the settings'
// braces where that font is installed, the ornate parentheses (opening U+FD3F) in its stand-in.
struct BracketMachine {
  const char* name;
  std::vector<Text> installed;
  const char16_t* opening;
  const char16_t* closing;
};

class BracketsForTheFontTest : public WriterTest, public ::testing::WithParamInterface<BracketMachine> {};

TEST_P(BracketsForTheFontTest, EveryWriterTypesTheBracketsTheFontDraws) {
  FakeFontCatalogue fonts{};
  fonts.installed.insert(GetParam().installed.begin(), GetParam().installed.end());
  e.ports.fonts = &fonts;
  e.styles.Option1 = e.styles.Option2 = 0;
  auto apart = [&] {  // body text between two writes keeps their brackets in runs of their own
    t.doc.setSelectionStyle(kBodyStyle);
    t.doc.typeText(u" - ");
  };
  writeVerse(u"البقرة", 255);
  apart();
  writePart(u"البقرة", 255, u"سنة ولا نوم");
  apart();
  writeRange(u"الفاتحة", 1, 7);

  std::vector<Text> brackets;
  for (const RunView& run : mainRuns(t.doc))
    if (run.style == kBracketStyle) brackets.push_back(run.text);
  const Text open = GetParam().opening, close = GetParam().closing;
  EXPECT_EQ(brackets, (std::vector<Text>{open, close, open, close, open, close}));
  EXPECT_EQ(e.styles.OpenItOth + e.styles.CloseItOth, u"{}") << "the settings keep their characters";
}

INSTANTIATE_TEST_SUITE_P(
    Machines, BracketsForTheFontTest,
    ::testing::Values(BracketMachine{"SpecifiedFont", {u"Al-QuranAlKareemPlus", u"Amiri Quran"}, u"{", u"}"},
                      BracketMachine{"StandIn", {u"Amiri Quran", u"Amiri"}, u"\uFD3F", u"\uFD3E"},
                      BracketMachine{"NeitherInstalled", {u"DejaVu Sans"}, u"{", u"}"}),
    [](const ::testing::TestParamInfo<BracketMachine>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zeloran::testing
