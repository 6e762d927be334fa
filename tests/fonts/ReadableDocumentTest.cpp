// The saved document as a reader on this machine sees it: the command line writes verses
// with each of the three open tanween, LibreOffice turns the .docx into a PDF, and the PDF
// shows which fonts set the text and which characters it holds.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "support/TestEngine.h"
#include "verses/FontEncoding.h"

namespace zeloran {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

std::string quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs a shell command; its standard output, or nothing when it fails.
std::optional<std::string> output(const std::string& command) {
  std::string text;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  int status = pclose(pipe);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
}

// A missing tool fails the run in CI and skips it elsewhere.
bool haveTools(std::string& missing) {
  for (const char* tool : {"soffice", "pdffonts", "pdftotext"})
    if (std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) != 0) missing += std::string(tool) + " ";
  return missing.empty();
}

int occurrences(const std::string& text, char16_t c) {
  const std::string needle = toUtf8(Text(1, c));
  int n = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++n;
  return n;
}

TEST(ReadableDocumentTest, VersesAreSetInTheStandInWithUnicodesOpenTanween) {
  std::string missing;
  if (!haveTools(missing)) {
    if (const char* ci = std::getenv("CI"); ci && std::string(ci) == "true") FAIL() << "missing " << missing;
    GTEST_SKIP() << "missing " << missing;
  }
  TempFolder folder;
  const fs::path settings = folder.path() / "settings", docx = folder.path() / "verses.docx";
  fs::create_directory(settings);
  const std::string cli = quoted(ZELORAN_CLI_PATH) + " --settings-dir " + quoted(settings.string());

  // The default settings, with references left out: every glyph on the page is then the
  // program's own text in the fonts its styles name.
  ASSERT_TRUE(output(cli + " </dev/null"));
  {
    std::ifstream in(settings / "OpFile.c", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string file = bytes.str();
    const std::string option1 = "\r\n1\r\n0\r\n2\r\n2\r\n";  // lines 10-14: "*", Check8, Check9, Option1, Option2
    size_t at = file.find("*" + option1);
    ASSERT_NE(at, std::string::npos);
    file.replace(at, 1 + option1.size(), "*\r\n1\r\n0\r\n0\r\n2\r\n");
    std::ofstream(settings / "OpFile.c", std::ios::binary) << file;
  }
  // 2:2 carries the open fathatan, 2:255 the open dammatan twice and the open kasratan.
  ASSERT_TRUE(output(cli + " --out " + quoted(docx.string()) + " البقرة:2 البقرة:255 </dev/null"));

  const std::string convert = "timeout 180 soffice --headless --norestore " +
                              quoted("-env:UserInstallation=file://" + (folder.path() / "profile").string()) +
                              " --convert-to pdf --outdir " + quoted(folder.path().string()) + " " + quoted(docx.string()) +
                              " >/dev/null 2>&1";
  ASSERT_EQ(std::system(convert.c_str()), 0) << convert;
  const std::string pdf = (folder.path() / "verses.pdf").string();

  auto fonts = output("pdffonts " + quoted(pdf));
  ASSERT_TRUE(fonts);
  EXPECT_NE(fonts->find("AmiriQuran-Regular"), std::string::npos) << *fonts;
  EXPECT_EQ(fonts->find("DejaVu"), std::string::npos) << "a glyph fell back to DejaVu:\n" << *fonts;

  auto text = output("pdftotext -enc UTF-8 " + quoted(pdf) + " -");
  ASSERT_TRUE(text);
  const Text data = testing::printedVerse(u"البقرة", 2) + testing::printedVerse(u"البقرة", 255);
  for (const HafsOnlyCodePoint& p : kHafsOnlyCodePoints) {
    const int inData = static_cast<int>(std::count(data.begin(), data.end(), p.hafs));
    EXPECT_GT(inData, 0) << p.why;
    EXPECT_EQ(occurrences(*text, p.unicode), inData) << p.why;
    EXPECT_EQ(occurrences(*text, p.hafs), 0) << p.why;
  }
  // The brackets' font is a stand-in too: each verse stands between the ornate parentheses,
  // where the settings' braces would be programming braces. (pdftotext orders the lines of a
  // right-to-left paragraph as it pleases: which side each stands on is seen on the page.)
  for (const OrnateBracket& b : kOrnateBrackets) {
    EXPECT_EQ(occurrences(*text, b.ornate), 2) << b.why << "\n" << *text;
    EXPECT_EQ(occurrences(*text, b.brace), 0) << b.why;
  }
}

}  // namespace
}  // namespace zeloran
