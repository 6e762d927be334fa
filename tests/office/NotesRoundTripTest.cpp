// A page as a reader sees it in Writer, written live and after a .docx round trip: a main
// heading, a sub-heading, a verse in its brackets and its footnote. Writer keeps the brackets
// around a note's number in its note settings, which a .docx cannot hold; Word keeps them as
// text around the note's mark, which Writer reads as an empty pair after its own number. Each
// note, read over UNO, must begin with its number in brackets and hold no empty pair.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "office/OfficeTestSupport.h"
#include "platform/linux/FontconfigCatalogue.h"
#include "settings/Styles.h"
#include "word/Writer.h"
#include "word/memory/MemoryDocument.h"
#include "word/WordSession.h"

namespace zeloran::testing {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Each footnote's text as the snapshot shows it (Writer's prefix, number and suffix first),
// with its number.
std::vector<std::pair<int, Text>> footnotes(WriterSession& writer) {
  std::vector<std::pair<int, Text>> out;
  const json snapshot = json::parse(writer.toJson());
  for (const json& note : snapshot["footnotes"]) {
    std::string text;
    for (const json& paragraph : note["paragraphs"])
      for (const json& run : paragraph["runs"]) text += run["text"].get<std::string>();
    out.emplace_back(note["number"].get<int>(), fromUtf8(text));
  }
  return out;
}

void expectBracketedNumbers(WriterSession& writer, std::size_t count, const char* when) {
  const auto notes = footnotes(writer);
  ASSERT_EQ(notes.size(), count) << when;
  for (const auto& [number, text] : notes) {
    EXPECT_TRUE(text.starts_with(u"(" + decimal(number) + u")")) << when << ": " << toUtf8(text);
    EXPECT_EQ(text.find(u"()"), Text::npos) << when << ": " << toUtf8(text);
    EXPECT_NE(text.find(u"[سورة "), Text::npos) << when << ": " << toUtf8(text);
  }
}

class NotesRoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* keep = std::getenv("ZELORAN_OFFICE_OUTPUT");  // keeps the files for a look at the page
    out_ = keep ? fs::path(keep) : folder_.path();
    fs::create_directories(out_);
  }

  // A heading of each kind, then a paragraph with a verse and its footnote.
  // The machine's own fonts: the stand-ins a writer here gets.
  static void writePage(Engine& e, WordSession& w, const Text& sura, int verse) {
    e.ports.fonts = &machineFonts();
    e.styles.LoadIt();
    e.styles.StyleCreat();
    e.styles.Option1 = writer::kFootnote;
    w.rtlPara();
    writeHeading(e, w, u"عنوان رئيس", 6);
    writeHeading(e, w, u"عنوان فرعي", 7);
    writeVerseAtEnd(e, w, sura, verse, false);
  }

  static FontconfigCatalogue& machineFonts() {
    static FontconfigCatalogue fonts;
    return fonts;
  }

  static void writeVerseAtEnd(Engine& e, WordSession& w, const Text& sura, int verse, bool newParagraph) {
    e.ports.fonts = &machineFonts();
    w.wholeStory();
    w.moveRight(MoveUnit::Character, 1, false);
    if (newParagraph) w.typeText(u"\r");
    e.state.StyleToApply = 8;
    e.styles.WriteStyle();
    w.typeText(u"قال تعالى: ");
    e.state.CurrentSorah = sura;
    e.state.CurrentAyah = verse;
    e.main.WriteStart();
  }

  fs::path file(const char* name) const { return out_ / name; }

  TempFolder folder_;
  fs::path out_;
};

TEST_F(NotesRoundTripTest, NotesWrittenLiveReadBracketedAgainAfterADocxRoundTrip) {
  ZELORAN_REQUIRE_OFFICE(writer);
  {
    EngineOver live(*writer);
    writePage(live.engine, *writer, u"البقرة", 255);
    ASSERT_TRUE(live.messageBox.shown.empty());
    expectBracketedNumbers(*writer, 1, "live");
    writer->saveAs(file("live.pdf"), "writer_pdf_Export");
    writer->saveAs(file("live.docx"), "MS Word 2007 XML");
    writer->closeDocument();
  }

  writer->openDocument(file("live.docx"));
  // Taken up again, the notes read as the program wrote them (the .docx lost the brackets and
  // the number's note style), and the writer is not asked to save a document they left alone.
  expectBracketedNumbers(*writer, 1, "reopened");
  const json reopened = json::parse(writer->toJson());
  EXPECT_EQ(reopened["footnotes"][0]["paragraphs"][0]["runs"][0]["style"], toUtf8(writer::kNoteTextStyle))
      << reopened["footnotes"][0].dump();
  EXPECT_EQ(documentChanged("live.docx"), std::optional<bool>(false));
  writer->saveAs(file("live-reopened.pdf"), "writer_pdf_Export");  // as the file reads before the program writes again
  EngineOver again(*writer);
  again.engine.styles.LoadIt();
  again.engine.styles.Option1 = writer::kFootnote;
  writeVerseAtEnd(again.engine, *writer, u"البقرة", 256, true);
  expectBracketedNumbers(*writer, 2, "after the round trip and the next verse");
  writer->saveAs(file("live-roundtrip.pdf"), "writer_pdf_Export");
  writer->closeDocument();
}

// An English page quoting two verses, each in the middle of a left-to-right paragraph: each
// verse is embedded right to left with its brackets, the paragraphs stay left to right, and a
// command alone on its line makes an Arabic paragraph. The page is kept as a PDF for a look.
TEST_F(NotesRoundTripTest, VersesQuotedInEnglishParagraphsKeepTheirOrder) {
  ZELORAN_REQUIRE_OFFICE(writer);
  EngineOver live(*writer);
  Engine& e = live.engine;
  e.ports.fonts = &machineFonts();
  e.styles.LoadIt();
  e.styles.StyleCreat();
  e.styles.Option1 = writer::kFootnote;
  ParagraphFormat english;
  english.readingOrder = 1;
  english.alignment = 3;
  writer->setSelectionParagraphFormat(english);
  auto quote = [&](const Text& before, const Text& command, const Text& after, auto write) {
    writer->typeText(before + command + after);
    writer->moveLeft(MoveUnit::Character, static_cast<int>(after.size()), false);
    writer->moveLeft(MoveUnit::Character, static_cast<int>(command.size()), true);
    write();
    writer->endKey(MoveUnit::Line, false);
    writer->typeText(u"\r");
  };
  quote(u"As the verse says: ", u"البقرة:255", u" and the writer goes on in English after it.", [&] {
    e.state.CurrentSorah = u"البقرة";
    e.state.CurrentAyah = 255;
    e.main.WriteStart();
  });
  EXPECT_TRUE(writer->paragraphLeftToRight()) << "the English paragraph stays left to right";
  quote(u"The opening reads ", u"الفاتحة:2-4", u" in every prayer.", [&] {
    e.state.CommandSorah = u"الفاتحة";
    e.main.RangeStart = 2;
    e.main.RangeEnd = 4;
    e.main.Range();
  });
  quote(u"", u"الإخلاص:1", u"", [&] {
    e.state.CurrentSorah = u"الإخلاص";
    e.state.CurrentAyah = 1;
    e.main.WriteStart();
  });
  EXPECT_FALSE(writer->paragraphLeftToRight()) << "a verse alone on its line is an Arabic paragraph";
  ASSERT_TRUE(live.messageBox.shown.empty());

  std::vector<std::string> bodies;
  const json document = json::parse(writer->toJson());
  for (const json& paragraph : document["paragraphs"]) {
    std::string text;
    for (const json& run : paragraph["runs"]) text += run["text"].get<std::string>();
    bodies.push_back(text);
  }
  ASSERT_GE(bodies.size(), 3u);
  for (int i : {0, 1}) {
    // The marks hold the brackets and the verse; the note's mark follows, in the paragraph's order.
    const size_t open = bodies[i].find("\u202B"), close = bodies[i].find("\u202C");
    ASSERT_TRUE(open != std::string::npos && close != std::string::npos) << bodies[i];
    EXPECT_LT(open, close);
    EXPECT_EQ(bodies[i].find("\u202C(" + std::to_string(i + 1) + ")"), close) << bodies[i];
  }
  EXPECT_EQ(bodies[2].find("\u202B"), std::string::npos) << "no marks in an Arabic paragraph";
  writer->saveAs(file("english-page.pdf"), "writer_pdf_Export");
  EXPECT_GT(fs::file_size(file("english-page.pdf")), 0u);
  writer->closeDocument();
}

TEST_F(NotesRoundTripTest, WordsFormFromTheProgramsOwnDocxLosesItsEmptyPairInWriter) {
  MemoryDocument memory;
  {
    EngineOver inMemory(memory);
    writePage(inMemory.engine, memory, u"الفاتحة", 1);
    memory.saveDocx(file("memory.docx"));
  }
  // Word's form in the file: the brackets typed around the note's own mark.
  ASSERT_EQ(memory.noteText(NoteKind::Footnote, 1), u"(1) [سورة الفاتحة:1]");

  ZELORAN_REQUIRE_OFFICE(writer);
  writer->closeDocument();
  writer->openDocument(file("memory.docx"));
  writer->saveAs(file("memory-opened.pdf"), "writer_pdf_Export");
  EngineOver live(*writer);
  live.engine.styles.LoadIt();
  live.engine.styles.Option1 = writer::kFootnote;
  writeVerseAtEnd(live.engine, *writer, u"الفاتحة", 2, true);
  expectBracketedNumbers(*writer, 2, "the program's .docx in Writer, after the next verse");
  writer->saveAs(file("memory-roundtrip.pdf"), "writer_pdf_Export");
  writer->closeDocument();
}

}  // namespace
}  // namespace zeloran::testing
