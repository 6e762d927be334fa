// The command line program, run as a user runs it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/Urls.h"
#include "platform/linux/FontconfigCatalogue.h"
#include "support/FakePorts.h"
#include "support/TestEngine.h"
#include "verses/FontEncoding.h"
#include "verses/VerseDatabase.h"

namespace zeloran {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::printedVerse;

// A verse as the program types it in `font`, which must be installed here: the saved
// document has to read correctly on this machine.
std::string typedVerse(TextView sura, int verse, const std::string& font) {
  FontconfigCatalogue fonts;
  // An EXPECT, since an ASSERT cannot be used in a function that returns a value: a missing font
  // is reported and the comparison in the caller still runs.
  EXPECT_TRUE(fonts.isInstalled(fromUtf8(font))) << font;
  return toUtf8(verseTextForFont(printedVerse(sura, verse), fromUtf8(font)));
}

// What one run left behind. The status stays -1 when the program did not end by a normal exit, a
// value that no exit code can take.
struct CliRun {
  int status = -1;
  std::string out, err;
  // Splits standard error at line ends. The last newline adds no empty entry, so a message of one
  // line gives exactly one element.
  std::vector<std::string> errLines() const {
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

// Makes one shell word of any text. Inside single quotes only the quote itself is special, so it
// is written as close, escaped quote, reopen: it's becomes 'it'\''s'.
std::string quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Reads the bytes unchanged; a file that cannot be opened gives an empty string, not an error.
std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class CliTest : public ::testing::Test {
 protected:
  // Runs the program with a settings folder of its own unless the arguments name one.
  CliRun run(std::vector<std::string> args, const std::string& input = "", const std::string& environment = "") {
    // The environment goes in unquoted so that the shell sees NAME=value as an assignment; a
    // caller must quote the value itself.
    std::string command = environment + " " + quoted(ZELORAN_CLI_PATH);
    bool ownSettings = false;
    // rfind with position 0 tests for a prefix, so both "--settings-dir" and "--settings-dir=..."
    // count as naming a folder.
    for (const auto& a : args) ownSettings = ownSettings || a.rfind("--settings-dir", 0) == 0;
    // Put in front, not at the end: after a "--" among the arguments the option would be read as
    // text.
    if (!ownSettings) args.insert(args.begin(), {"--settings-dir", settings.path().string()});
    for (const auto& a : args) command += " " + quoted(a);
    fs::path in = scratch.path() / "in.txt", out = scratch.path() / "out.txt", err = scratch.path() / "err.txt";
    // The temporary stream closes at the end of this statement, so the input is on disk before the
    // shell starts. With no input the file is empty, and the program never waits on a terminal.
    std::ofstream(in, std::ios::binary) << input;
    command += " <" + quoted(in.string()) + " >" + quoted(out.string()) + " 2>" + quoted(err.string());
    CliRun r;
    int raw = std::system(command.c_str());
    // The result of system is a wait status; the exit code may be taken from it only when the
    // process exited normally.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = slurp(out);
    r.err = slurp(err);
    return r;
  }
  // With --json, standard output is one JSON document and nothing else.
  static nlohmann::json document(const CliRun& r) { return nlohmann::json::parse(r.out); }
  // A paragraph's text is cut into runs wherever the style changes, so they are joined before
  // comparing.
  static std::string text(const nlohmann::json& paragraph) {
    std::string s;
    for (const auto& run : paragraph["runs"]) s += run["text"].get<std::string>();
    return s;
  }
  // Both last for one test, so several runs in it share their settings. The files in scratch are
  // overwritten by each run, but a CliRun holds copies of their contents.
  TempFolder settings, scratch;
};

TEST_F(CliTest, AVerseCommandIsWrittenWithItsBracketsAndFootnote) {
  CliRun r = run({"البقرة:255", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  nlohmann::json doc = document(r);
  const auto& runs = doc["paragraphs"][0]["runs"];
  // The verse is found by its style, as its position among the runs is not fixed; the check after
  // the loop stops the test before an index past the end is used.
  size_t at = 0;
  while (at < runs.size() && runs[at]["style"] != "حفص:آية:نصي") ++at;
  ASSERT_LT(at, runs.size()) << doc["paragraphs"][0].dump();
  // The font is read from the run itself, so the test holds for whichever font the program chose.
  EXPECT_EQ(runs[at]["text"], typedVerse(u"البقرة", 255, runs[at]["font_bi"]));
  // at is unsigned: at 0, at - 1 would wrap to a huge index.
  ASSERT_GE(at, 1u);
  EXPECT_EQ(runs[at - 1]["style"], "حفص:أقواس");
  EXPECT_EQ(runs[at + 1]["style"], "حفص:أقواس");
  EXPECT_EQ(runs[at]["style"], "حفص:آية:نصي");
  bool mark = false;
  // Many runs carry no note, hence value() with a default. The number is read only after the note
  // matched, because operator[] on constant JSON requires the key to exist.
  for (size_t i = at + 1; i < runs.size(); ++i) mark = mark || (runs[i].value("note", "") == "footnote" && runs[i]["number"] == 1);
  EXPECT_TRUE(mark) << "the footnote mark follows the verse";
  ASSERT_EQ(doc["footnotes"].size(), 1u);
  EXPECT_EQ(doc["footnotes"][0]["number"], 1);
  EXPECT_EQ(text(doc["footnotes"][0]["paragraphs"][0]), "(1) [سورة البقرة:255]");
}

TEST_F(CliTest, CommandsComeFromStandardInputWhenNoneAreGiven) {
  // Four lines with mixed endings: the carriage return must not become part of the first command,
  // and the blank line gives no paragraph, which leaves three.
  CliRun r = run({"--json"}, "البقرة:255\r\n\nعنوان:رئيس\nالفاتحة:1\n");
  ASSERT_EQ(r.status, 0) << r.err;
  nlohmann::json doc = document(r);
  ASSERT_EQ(doc["paragraphs"].size(), 3u);
  const std::string font = doc["paragraphs"][0]["runs"][1]["font_bi"];
  EXPECT_NE(text(doc["paragraphs"][0]).find(typedVerse(u"البقرة", 255, font)), std::string::npos);
  EXPECT_EQ(text(doc["paragraphs"][1]), "عنوان");
  EXPECT_EQ(doc["paragraphs"][1]["runs"][0]["style"], "حفص:رئيس");
  EXPECT_NE(text(doc["paragraphs"][2]).find(typedVerse(u"الفاتحة", 1, font)), std::string::npos);
  // One for each verse; the heading has none.
  EXPECT_EQ(doc["footnotes"].size(), 2u);
}

TEST_F(CliTest, SeveralResultsArePrintedUnderAHeadingAndNothingIsWritten) {
  CliRun r = run({"الرحمن الرحيم"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("the search found 6 verses; none was written:\nالفاتحة^1^ بسم الله الرحمن الرحيم \n", 0), 0u)
      << r.out;
  // The heading and six verses, each on a line of its own.
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 7);
  EXPECT_EQ(r.errLines(), std::vector<std::string>{
                              "zeloran-cli: not written: الرحمن الرحيم: the search found 6 verses; none was written"});
}

// A script reads one JSON document: the results of a search and every command that wrote
// nothing, with its reason, are in it.
TEST_F(CliTest, WithJsonTheResultsAndTheCommandsThatWroteNothingAreInTheDocument) {
  CliRun r = run({"--json", "الرحمن الرحيم", "البقرة:255", "الفاتحة:8", "الفلانية:3", "النحل:10 0", "مساعدة"});
  // A command that writes nothing is not a failure of the program: the status is still 0.
  ASSERT_EQ(r.status, 0) << r.err;
  nlohmann::json doc = document(r);
  ASSERT_EQ(doc["results"].size(), 6u);
  EXPECT_EQ(doc["results"][0]["sura"], "الفاتحة");
  EXPECT_EQ(doc["results"][0]["verse"], 1);
  EXPECT_EQ(doc["results"][0]["text"], " بسم الله الرحمن الرحيم ");
  EXPECT_EQ(doc["results"][0]["command"], "الرحمن الرحيم");
  const std::vector<std::pair<std::string, std::string>> unhandled = {
      {"الرحمن الرحيم", "the search found 6 verses; none was written"},
      {"الفاتحة:8", "انتهت السورة: سورة الفاتحة عدد آياتها 7 اكتب رقم آية من 1 إلى 7"},
      {"الفلانية:3", "لم أجد سورة بهذا الاسم: «الفلانية» لعلك تقصد: الفاتحة، الجاثية، الغاشية "
                     "اكتب اسم السورة كما في المصحف أو رقمها، مثل: البقرة:255"},
      {"النحل:10 0", "خطأ في أرقام الآيات"},
      {"مساعدة", "the shortcut help was shown"},
  };
  ASSERT_EQ(doc["unhandled"].size(), unhandled.size()) << doc["unhandled"].dump();
  // Compared by position, so the unhandled commands must keep the order in which they were given.
  for (size_t i = 0; i < unhandled.size(); ++i) {
    EXPECT_EQ(doc["unhandled"][i]["command"], unhandled[i].first);
    EXPECT_EQ(doc["unhandled"][i]["reason"], unhandled[i].second);
  }
  EXPECT_EQ(doc["help"].size(), 9u);
  // Six commands were given and each has its paragraph, including the five that wrote nothing.
  EXPECT_EQ(doc["paragraphs"].size(), 6u);
  // Message boxes are printed on standard error too, so only lines with this prefix are counted;
  // each comparison adds 0 or 1.
  int notWritten = 0;
  for (const std::string& line : r.errLines()) notWritten += line.rfind("zeloran-cli: not written: ", 0) == 0;
  EXPECT_EQ(notWritten, 5);
}

TEST_F(CliTest, TwoDashesEndTheOptions) {
  // The first --json is still an option and gives the JSON read below; the one after "--" is plain
  // text, as is -h.
  CliRun r = run({"--json", "--", "-h", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  nlohmann::json doc = document(r);
  ASSERT_EQ(doc["paragraphs"].size(), 2u);
  EXPECT_EQ(text(doc["paragraphs"][0]), "-h");
  EXPECT_EQ(text(doc["paragraphs"][1]), "--json");
}

// An encoded surrogate, or a value past U+10FFFF, in an argument or a line of input: the
// JSON and the .docx stay well-formed, the bad bytes read as U+FFFD.
TEST_F(CliTest, IllFormedInputGivesWellFormedOutput) {
  for (const std::string bad : {"\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    fs::path out = scratch.path() / "bad.docx";
    CliRun args = run({"--json", "--out", out.string(), "نص" + bad});
    ASSERT_EQ(args.status, 0) << args.err;
    // The whole sequence, three bytes or four, becomes a single U+FFFD, not one for each byte.
    EXPECT_EQ(text(document(args)["paragraphs"][0]), "نص\uFFFD");
    const std::string docx = slurp(out);
    EXPECT_EQ(docx.find(bad), std::string::npos);
    CliRun input = run({"--json"}, "نص" + bad + "\n");
    ASSERT_EQ(input.status, 0) << input.err;
    EXPECT_EQ(text(document(input)["paragraphs"][0]), "نص\uFFFD");
  }
  // Characters XML forbids stay out of the JSON as out of the .docx.
  CliRun controls = run({"--json", "نص\x01\x1f\xEF\xBF\xBE"});
  // The last three bytes of that argument encode U+FFFE. Unlike the ill-formed bytes above, these
  // characters are dropped and leave no U+FFFD behind.
  ASSERT_EQ(controls.status, 0) << controls.err;
  EXPECT_EQ(text(document(controls)["paragraphs"][0]), "نص");
}

// run.sh sets up and builds only what it runs, all of it on standard error: its standard
// output is the program's alone.
TEST_F(CliTest, TheRunScriptsOutputIsTheProgramsAlone) {
  std::string command = quoted(std::string(ZELORAN_SOURCE_DIR) + "/run.sh") + " --settings-dir " +
                        quoted(settings.path().string()) + " البقرة:255 --json >" +
                        quoted((scratch.path() / "out.txt").string()) + " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // parse throws on anything around the document, so a single line of build output on standard
  // output would fail the test.
  nlohmann::json doc = nlohmann::json::parse(slurp(scratch.path() / "out.txt"));
  EXPECT_EQ(doc["paragraphs"].size(), 1u);
  EXPECT_TRUE(doc["unhandled"].empty());
}

TEST_F(CliTest, SearchPrintsTheRowsOfTheNormalisedText) {
  CliRun plain = run({"--search", "الرحمن الرحيم"});
  // The same words with vowel marks and brackets; the output must match the plain search byte for
  // byte.
  CliRun marked = run({"--search", "(الرَّحْمَنِ الرَّحِيمِ)"});
  ASSERT_EQ(plain.status, 0);
  EXPECT_EQ(std::count(plain.out.begin(), plain.out.end(), '\n'), 6);
  EXPECT_EQ(marked.out, plain.out);
  // Latin letters make the search text unusable: nothing is printed, yet the status is that of
  // success.
  CliRun rejected = run({"--search", "الرحمن abc"});
  EXPECT_EQ(rejected.status, 0);
  EXPECT_EQ(rejected.out, "");
}

TEST_F(CliTest, MessageBoxesArePrintedAndAnsweredAsAsked) {
  const std::string fontsBox =
      "تنبيه خطوط المصحف: لم يتم تثبيت خطوط  مصحف المدينة إلى جهازك هل تريد الذهاب إلى الموقع لتنزيلها";
  // The reason repeats the box without its title, so the part up to and including the first ": "
  // is cut off.
  const std::string notWritten = "zeloran-cli: not written: البقرة:255 يدوي: " + fontsBox.substr(fontsBox.find(": ") + 2);
  // With no --answer the box is taken as accepted, so the page is opened; with cancel the "open:"
  // line is missing, but the verse is unwritten in both runs.
  CliRun ok = run({"البقرة:255 يدوي"});
  EXPECT_EQ(ok.status, 0);
  EXPECT_EQ(ok.errLines(), (std::vector<std::string>{fontsBox, "open: " + toUtf8(kMushafFontsPageUrl), notWritten}));
  CliRun cancel = run({"--answer", "cancel", "البقرة:255 يدوي"});
  EXPECT_EQ(cancel.errLines(), (std::vector<std::string>{fontsBox, notWritten}));
  // The number is larger than a signed 32-bit integer can hold (2147483647). It must be reported
  // as past verse 286, not wrap round to some other verse.
  CliRun plain = run({"البقرة:3000000000"});
  const std::string ended = "انتهت السورة: سورة البقرة عدد آياتها 286 اكتب رقم آية من 1 إلى 286";
  EXPECT_EQ(plain.errLines(), (std::vector<std::string>{"زيلوران: " + ended,
                                                        "zeloran-cli: not written: البقرة:3000000000: " + ended}));
}

TEST_F(CliTest, BadUsageAndUnreadableInputsExitWithOneLineReason) {
  fs::path notADatabase = scratch.path() / "text.db";
  std::ofstream(notADatabase) << "not a database";
  // A real SQLite database with one unrelated table, so it opens without error and fails only when
  // the verses are wanted.
  fs::path noTable = scratch.path() / "empty.db";
  sqlite3* db = nullptr;
  sqlite3_open(noTable.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE other (x)", nullptr, nullptr, nullptr);
  sqlite3_close(db);

  // The text file serves twice: as a database that is none, and as a settings folder that is a
  // file.
  const std::vector<std::vector<std::string>> cases = {
      {"--frobnicate"},
      {"--answer", "maybe"},
      {"--db"},
      {"--json=yes"},
      {"--db", (scratch.path() / "missing.db").string(), "البقرة:255"},
      {"--db", notADatabase.string(), "البقرة:255"},
      {"--db", noTable.string(), "البقرة:255"},
      {"--settings-dir", (scratch.path() / "missing").string(), "البقرة:255"},
      {"--settings-dir", notADatabase.string(), "البقرة:255"},
  };
  for (const auto& args : cases) {
    // Cases that name no settings folder are given a usable one by run, so the fault under test is
    // the only one.
    CliRun r = run(args);
    EXPECT_EQ(r.status, 2) << args[0];
    ASSERT_EQ(r.errLines().size(), 1u) << r.err;
    EXPECT_EQ(r.err.rfind("zeloran-cli: ", 0), 0u) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

TEST_F(CliTest, DefaultsAreTheDatabaseBesideTheProgramAndTheUsersFolder) {
  // The argument matches the prefix run looks for, so no folder is added. HOME points into
  // scratch, which keeps the real user's folder untouched even if the default were used.
  CliRun r = run({"--settings-dir=", "البقرة:255", "--json"}, "", "HOME=" + quoted(scratch.path().string()));
  EXPECT_EQ(r.status, 2) << "an empty folder name is no folder";
  // Without the option: the user's folder, created on first use.
  std::string command = "HOME=" + quoted(scratch.path().string()) + " " + quoted(ZELORAN_CLI_PATH) +
                        " البقرة:255 >/dev/null 2>&1";
  // Started without run, which would add a --settings-dir and hide the default being tested.
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(fs::exists(scratch.path() / "Documents" / fs::path(u"زيلوران الثاني") / "OpFile.c"));
}

TEST_F(CliTest, TheDocumentIsSavedAsDocx) {
  fs::path out = scratch.path() / "verse.docx";
  CliRun r = run({"--out", out.string(), "البقرة:255"});
  ASSERT_EQ(r.status, 0) << r.err;
  // A .docx is a zip package, and a zip file begins with these two letters.
  EXPECT_EQ(slurp(out).substr(0, 2), "PK");
  CliRun bad = run({"--out", (scratch.path() / "no" / "such" / "folder.docx").string(), "البقرة:255"});
  // Status 1 sets a failed save apart from bad usage and unreadable inputs, which end with 2.
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("cannot save"), std::string::npos);
}

}  // namespace
}  // namespace zeloran
