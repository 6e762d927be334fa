// A verse written through the engine into Writer and saved by Writer as .docx and as PDF:
// the note reads "(1) [سورة البقرة:255]" at the foot of the page, the mark "(1)" in the text.
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "office/OfficeTestSupport.h"
#include "core/Text.h"
#include "word/Writer.h"
#include "settings/Styles.h"

namespace zeloran::testing {
namespace {

namespace fs = std::filesystem;

std::string commandOutput(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return out;
  std::array<char, 4096> buffer;
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe.get())) out.append(buffer.data(), n);
  return out;
}

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The characters of a line, blanks and directional marks left out, in code order.
Text characters(TextView line) {
  Text out;
  for (char16_t c : line)
    if (c != u' ' && !(c >= 0x202A && c <= 0x202E) && c != 0x200E && c != 0x200F) out += c;
  std::sort(out.begin(), out.end());
  return out;
}

TEST(SavedDocumentTest, PdfShowsTheBracketedNoteAtThePageFootAndDocxKeepsTheTextMarkBrackets) {
  ZELORAN_REQUIRE_OFFICE(writer);
  EngineOver live(*writer);
  Engine& e = live.engine;
  e.styles.LoadIt();
  e.styles.StyleCreat();
  e.styles.Option1 = writer::kFootnote;
  writer->rtlPara();  // an Arabic writer's paragraph
  const Text command = u"البقرة:255";
  writer->typeText(u"قال تعالى: " + command);
  writer->moveLeft(MoveUnit::Character, static_cast<int>(command.size()), true);
  e.main.OldClipBoard = command;
  e.state.CurrentSorah = u"البقرة";
  e.state.CurrentAyah = 255;
  e.main.WriteStart();
  ASSERT_TRUE(live.messageBox.shown.empty());

  TempFolder folder;
  // ZELORAN_OFFICE_OUTPUT keeps the files for a look at the page.
  const char* keep = std::getenv("ZELORAN_OFFICE_OUTPUT");
  const fs::path out = keep ? fs::path(keep) : folder.path();
  fs::create_directories(out);
  writer->saveAs(out / "verse.pdf", "writer_pdf_Export");
  writer->saveAs(out / "verse.docx", "MS Word 2007 XML");
  writer->closeDocument();

  // The page's lines (-layout keeps them where they stand on the page). pdftotext gives a
  // line of mixed directions in an order of its own, with embedding marks: the note's line is
  // compared by its characters.
  const std::string page = commandOutput("pdftotext -layout " + quoted(out / "verse.pdf") + " -");
  ASSERT_FALSE(page.empty()) << "pdftotext gave nothing";
  const std::vector<Text> lines = split(fromUtf8(page), u"\n");
  std::size_t noteLine = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (contains(lines[i], u"سورة البقرة")) noteLine = i;
  ASSERT_LT(noteLine, lines.size()) << page;
  EXPECT_EQ(characters(lines[noteLine]), characters(u"(1) [سورة البقرة:255]")) << toUtf8(lines[noteLine]);
  // The foot of the page: below every line of the verse, the page's last line.
  for (std::size_t i = noteLine + 1; i < lines.size(); ++i)
    EXPECT_TRUE(characters(lines[i]).empty() || lines[i] == u"\f") << toUtf8(lines[i]);
  EXPECT_GT(noteLine, 2u) << page;

  // Word reads the typed brackets around the mark; the note area's own brackets come from
  // Writer's note settings, which .docx cannot hold.
  const std::string body = commandOutput("unzip -p " + quoted(out / "verse.docx") + " word/document.xml");
  EXPECT_NE(body.find("<w:t>(</w:t>"), std::string::npos) << body.substr(0, 2000);
  EXPECT_NE(body.find("w:footnoteReference"), std::string::npos);
  EXPECT_NE(body.find("<w:t>)</w:t>"), std::string::npos) << "the closing bracket of the mark";
}

}  // namespace
}  // namespace zeloran::testing
