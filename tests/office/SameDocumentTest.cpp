// The same commands through the engine into the in-memory document and into live Writer
// give the same document; one undo in Writer takes each insertion back whole.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <memory>

#include "office/ClosingWord.h"
#include "office/OfficeTestSupport.h"
#include "word/Writer.h"
#include "word/memory/MemoryDocument.h"
#include "settings/Styles.h"
#include "word/WordSession.h"

namespace zeloran::testing {
namespace {

using nlohmann::json;
using namespace writer;

// One back end with its engine.
struct Side {
  WordSession& word;
  std::function<void()> enter;                 // the writer's Enter key
  std::function<void(const Text&)> deleteStyle;
  std::function<void()> close;                 // the writer closes the document
  std::function<std::string()> dump;
  std::unique_ptr<EngineOver> env;
  Engine& e() { return env->engine; }

  void withDefaultSettings() {
    e().styles.LoadIt();
    e().styles.StyleCreat();
    word.rtlPara();  // an Arabic document, as the program starts one (a new office's is left to right)
  }
  // Types `before`, the command and `after` and selects the command, as the writer does.
  void selectCommand(const Text& command, const Text& before = u"", const Text& after = u"") {
    word.typeText(before + command + after);
    word.moveLeft(MoveUnit::Character, static_cast<int>(after.size()), false);
    word.moveLeft(MoveUnit::Character, static_cast<int>(command.size()), true);
    e().main.OldClipBoard = command;
  }
  void writeVerse(const Text& sura, int verse) {
    e().state.CurrentSorah = sura;
    e().state.CurrentAyah = verse;
    e().main.WriteStart();
  }
  void writeRange(const Text& sura, float first, float last) {
    e().state.CommandSorah = sura;
    e().main.RangeStart = first;
    e().main.RangeEnd = last;
    e().main.Range();
  }
};

struct SameCase {
  const char* name;
  std::function<void(Side&)> prepare;  // before the command: settings, the writer's own text
  std::function<void(Side&)> write;    // the command
};

void verseWithMode(Side& s, int mode) {
  s.e().styles.Option1 = mode;
  s.selectCommand(u"البقرة:255");
}

const SameCase kCases[] = {
    {"VerseNoReference", [](Side& s) { verseWithMode(s, kNoReference); }, [](Side& s) { s.writeVerse(u"البقرة", 255); }},
    {"VerseInText", [](Side& s) { verseWithMode(s, kInText); }, [](Side& s) { s.writeVerse(u"البقرة", 255); }},
    {"VerseFootnote", [](Side& s) { verseWithMode(s, kFootnote); }, [](Side& s) { s.writeVerse(u"البقرة", 255); }},
    {"VerseEndnote", [](Side& s) { verseWithMode(s, kEndnote); }, [](Side& s) { s.writeVerse(u"البقرة", 255); }},
    {"Range",
     [](Side& s) {
       s.e().styles.Option1 = kFootnote;
       s.selectCommand(u"الفاتحة:2-5");
       s.e().topBar.Check_Range = true;
     },
     [](Side& s) { s.writeRange(u"الفاتحة", 2, 5); }},
    {"WholeSura",
     [](Side& s) {
       s.e().styles.Option1 = kFootnote;
       s.selectCommand(u"الفاتحة:كاملة");
       s.e().topBar.Check_All_Sorah = s.e().topBar.AyahNumberSearch = true;
     },
     [](Side& s) { s.writeRange(u"الفاتحة", 1, 500); }},
    {"PartOfVerse",
     [](Side& s) {
       s.e().styles.Option1 = kFootnote;
       s.selectCommand(u"الحي القيوم:جزء");
       s.e().main.OldClipBoard = u"الحي القيوم";
       s.e().topBar.Check_ManualSearch = true;
     },
     [](Side& s) {
       s.e().state.CurrentSorah = u"البقرة";
       s.e().state.CurrentAyah = 255;
       s.e().main.Text1 = u"الحي القيوم";
       s.e().main.PartOfAyah();
     }},
    {"VerseMidLineBetweenText",
     [](Side& s) {
       s.e().styles.Option1 = kFootnote;
       s.word.typeText(u"سطر أول");
       s.enter();
       s.selectCommand(u"الفاتحة:2", u"قبل الآية ", u" وبعدها");
     },
     [](Side& s) { s.writeVerse(u"الفاتحة", 2); }},
    {"VerseInALeftToRightParagraph",
     [](Side& s) {
       s.e().styles.Option1 = kFootnote;
       ParagraphFormat english;
       english.readingOrder = 1;
       s.word.setSelectionParagraphFormat(english);
       s.selectCommand(u"البقرة:255", u"As the verse says: ", u" and so on.");
     },
     [](Side& s) { s.writeVerse(u"البقرة", 255); }},
    {"SecondFootnoteAfterAFirst",
     [](Side& s) {
       s.e().styles.Option1 = kFootnote;
       s.selectCommand(u"الفاتحة:1");
       s.writeVerse(u"الفاتحة", 1);
       s.word.typeText(u" ثم ");
       s.selectCommand(u"الفاتحة:2");
     },
     [](Side& s) { s.writeVerse(u"الفاتحة", 2); }},
    {"HeadingCommand",
     [](Side& s) {
       s.word.typeText(u"سطر قبله");
       s.enter();
       s.selectCommand(u"تمهيد:رئيس");
     },
     [](Side& s) {
       // What the loop does with a heading shortcut: the command goes, its text is styled.
       s.e().main.RemoveFromText(4);
       s.e().state.StyleToApply = 6;
       s.e().styles.WriteStyle();
     }},
    {"DeletedProgramStyle",
     [](Side& s) {
       s.e().styles.Option1 = kFootnote;
       s.deleteStyle(kVersePrintedStyle);
       s.selectCommand(u"البقرة:255");
     },
     [](Side& s) { s.writeVerse(u"البقرة", 255); }},
};

void PrintTo(const SameCase& c, std::ostream* os) { *os << c.name; }

class SameDocumentTest : public ::testing::TestWithParam<SameCase> {};

json without(json document, const char* key) {
  document.erase(key);
  return document;
}

// The dumps as compared. Writer keeps its style list in an order of its own (a style that
// note settings use moves to the front), so the styles are compared by name; where a note's
// number lives is the dump's business (WriterJson.cpp).
json comparable(const std::string& dump) {
  json document = json::parse(dump);
  std::sort(document["styles"].begin(), document["styles"].end(),
            [](const json& a, const json& b) { return a["name"] < b["name"]; });
  return document;
}

TEST_P(SameDocumentTest, BothBackEndsGiveOneDocumentAndOneUndoTakesItBack) {
  ZELORAN_REQUIRE_OFFICE(writer);
  const SameCase& c = GetParam();

  MemoryDocument doc;
  Side memory{doc, [&] { doc.typeParagraph(); }, [&](const Text& n) { doc.deleteStyle(n); }, [&] { doc.setClosed(true); },
              [&] { return doc.toJson(); }, std::make_unique<EngineOver>(doc)};
  Side live{*writer, [&] { writer->typeParagraph(); }, [&](const Text& n) { writer->deleteStyle(n); },
            [&] { writer->closeDocument(); }, [&] { return writer->toJson(); }, std::make_unique<EngineOver>(*writer)};

  for (Side* s : {&memory, &live}) {
    s->withDefaultSettings();
    c.prepare(*s);
  }
  const json before = comparable(live.dump());
  EXPECT_EQ(before, comparable(memory.dump())) << "the two documents differ before the command";

  for (Side* s : {&memory, &live}) c.write(*s);

  const json expected = comparable(memory.dump()), written = comparable(live.dump());
  EXPECT_EQ(written, expected) << "Writer:\n" << written.dump(1) << "\nin memory:\n" << expected.dump(1);
  EXPECT_EQ(live.env->messageBox.shown.size(), memory.env->messageBox.shown.size());
  EXPECT_NE(written["paragraphs"], before["paragraphs"]) << "nothing was written";

  // Styles created on the way are the document's set-up, not part of the insertion.
  writer->undo();
  EXPECT_EQ(without(comparable(live.dump()), "styles"), without(before, "styles"));
  writer->closeDocument();
}

INSTANTIATE_TEST_SUITE_P(Commands, SameDocumentTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The writer closes the document while a verse is being written: the message that no
// document is open, on both back ends alike, and nothing of the verse anywhere.
TEST(DocumentClosedTest, MidInsertionGivesTheConnectionMessageAndTheNextDocumentIsWrittenInto) {
  ZELORAN_REQUIRE_OFFICE(writer);
  MemoryDocument doc;
  std::vector<std::unique_ptr<ClosingWord>> closing;
  closing.push_back(std::make_unique<ClosingWord>(doc, 3, [&] { doc.setHasDocument(false); }));
  closing.push_back(std::make_unique<ClosingWord>(*writer, 3, [&] { writer->closeDocument(); }));
  std::vector<std::unique_ptr<EngineOver>> envs;
  for (auto& word : closing) {
    envs.push_back(std::make_unique<EngineOver>(*word));
    Engine& e = envs.back()->engine;
    e.styles.LoadIt();
    e.styles.StyleCreat();
    e.styles.Option1 = kFootnote;
    const Text command = u"البقرة:255";
    word->typeText(command);  // the first typing
    word->moveLeft(MoveUnit::Character, static_cast<int>(command.size()), true);
    e.main.OldClipBoard = u"البقرة:255";
    e.state.CurrentSorah = u"البقرة";
    e.state.CurrentAyah = 255;
    e.main.WriteStart();  // its second typing is the bracket, the third the verse: closed then
  }
  ASSERT_EQ(envs[1]->messageBox.shown.size(), 1u);
  ASSERT_EQ(envs[0]->messageBox.shown.size(), 1u);
  EXPECT_EQ(envs[1]->messageBox.shown[0].title, envs[0]->messageBox.shown[0].title);
  EXPECT_EQ(envs[1]->messageBox.shown[0].title, u"لا توجد وثيقة مفتوحة");
  EXPECT_THROW(writer->requireActiveDocument(), WordError) << "no document is open any more";

  // The writer opens a new document: the session finds it and writes into it.
  writer->newDocument();
  EngineOver again(*writer);
  again.engine.styles.LoadIt();
  again.engine.styles.StyleCreat();
  again.engine.styles.Option1 = kInText;
  const Text command = u"الفاتحة:2";
  writer->typeText(command);
  writer->moveLeft(MoveUnit::Character, static_cast<int>(command.size()), true);
  again.engine.main.OldClipBoard = u"الفاتحة:2";
  again.engine.state.CurrentSorah = u"الفاتحة";
  again.engine.state.CurrentAyah = 2;
  again.engine.main.WriteStart();
  EXPECT_TRUE(again.messageBox.shown.empty());
  EXPECT_NE(writer->toJson().find("[سورة الفاتحة:2]"), std::string::npos);
  writer->closeDocument();
}

}  // namespace
}  // namespace zeloran::testing
