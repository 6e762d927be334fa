// The database build on good and bad inputs: a bad input fails with a message that names
// it, and never leaves a half-built or replaced database behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/FakePorts.h"
#include "tools/versedb/BuildDatabase.h"
#include "tools/versedb/Sources.h"
#include "versedb/VerseRows.h"

namespace zeloran::testing {
namespace {

using versedb::BuildError;
using versedb::BuildInputs;

// Binary mode keeps line ends as they are. A file that cannot be opened gives an empty string,
// which then fails the comparisons with text that should still be there.
std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The unnamed stream closes at the end of the statement, so the bytes are written out before the
// build opens the file.
void writeAll(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

class BuildTool : public ::testing::Test {
 protected:
  // Good inputs throughout, with hand left unset. Each bad case starts from a new set, so its
  // change does not carry over into the next.
  BuildInputs inputs() const {
    BuildInputs in;
    in.quran = quranJsonPath();
    in.pages = pagesTsvPath();
    in.packageLock = packageLockPath();
    in.out = dir.path() / "verses.db";
    return in;
  }
  // The package text with one change, written as a new quran.json.
  std::filesystem::path quranWith(const std::function<void(nlohmann::json&)>& change) const {
    std::ifstream in(quranJsonPath());
    auto doc = nlohmann::json::parse(in);
    change(doc);
    auto file = dir.path() / "quran.json";
    writeAll(file, doc.dump());
    return file;
  }
  // Runs the build and returns its error message ("" when it succeeded).
  static std::string failureOf(const BuildInputs& in) {
    // Only a BuildError becomes a message. Another kind of exception leaves the function and fails
    // the test, so a bad input has to be reported as a BuildError.
    try {
      versedb::buildVerseDatabase(in);
    } catch (const BuildError& e) {
      return e.what();
    }
    return "";
  }
  TempFolder dir;
};

TEST_F(BuildTool, GlyphTextFileFillsItsVersesOnly) {
  auto in = inputs();
  in.hand = dir.path() / "hand.txt";
  // Saved by a Windows editor: a byte order mark and CR LF line ends.
  writeAll(*in.hand, "\xEF\xBB\xBF" "1|1|\xEF\xB1\x81 \xEF\xB1\x82\r\n114|6|\xEF\xB1\x83\r\n");
  auto summary = versedb::buildVerseDatabase(in);
  EXPECT_EQ(summary.verses, 6236u);
  EXPECT_EQ(summary.handVerses, 2u);
  auto rows = readAllVerses(in.out);
  // These bytes come out whole only if the byte order mark is taken off before the first field and
  // the CR is kept out of the glyph text.
  EXPECT_EQ(toUtf8(rows.front().row.OthManiHand), "\xEF\xB1\x81 \xEF\xB1\x82");
  EXPECT_EQ(toUtf8(rows.back().row.OthManiHand), "\xEF\xB1\x83");
  EXPECT_TRUE(rows[1].row.OthManiHand.empty());
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "verses.db.building"));
}

TEST_F(BuildTool, BadInputsFailWithAMessageThatNamesThem) {
  struct Case {
    const char* what;
    std::function<void(BuildInputs&)> spoil;
    const char* message;
  };
  const Case cases[] = {
      {"missing text", [&](BuildInputs& in) { in.quran = dir.path() / "absent.json"; }, "absent.json"},
      {"a verse short",
       [&](BuildInputs& in) {
         // Sura 114 is at index 113 and has six verses. Its own count is lowered to 5 along with
         // the text, so the sura agrees with itself and only the total, 6236 - 1 = 6235, gives the
         // fault away.
         in.quran = quranWith([](nlohmann::json& d) {
           d[113]["verses"].erase(5);
           d[113]["total_verses"] = 5;
         });
       },
       "holds 6235 verses"},
      {"a verse count that disagrees",
       [&](BuildInputs& in) { in.quran = quranWith([](nlohmann::json& d) { d[0]["total_verses"] = 8; }); },
       "announces 8"},
      {"a fault no mend covers",
       [&](BuildInputs& in) {
         in.quran = quranWith([](nlohmann::json& d) {
           d[2]["verses"][4]["text"] = d[2]["verses"][4]["text"].get<std::string>() + "  \xE2\x80\x8F";
         });
       },
       "verse 3:5"},
      {"a mend whose fault is gone",
       [&](BuildInputs& in) {
         in.quran = quranWith([](nlohmann::json& d) {
           std::string t = d[1]["verses"][71]["text"];
           // Takes the thin space U+2009, three bytes in UTF-8, out of 2:72. If the package text
           // no longer held it, find would give npos and erase would throw, so the case cannot
           // pass by changing nothing.
           t.erase(t.find("\xE2\x80\x89"), 3);
           d[1]["verses"][71]["text"] = t;
         });
       },
       "review the mends"},
      {"a page list a verse short",
       [&](BuildInputs& in) {
         std::string pages = readAll(pagesTsvPath());
         in.pages = dir.path() / "pages.tsv";
         // The search starts before the closing newline and finds the one that ends the line
         // above; + 1 keeps that one. For two lines of one letter each, size 4, it searches back
         // from index 2, finds index 1 and keeps 2 bytes.
         writeAll(in.pages, pages.substr(0, pages.rfind('\n', pages.size() - 2) + 1));
       },
       "6235 verses"},
      {"a page past the last",
       [&](BuildInputs& in) {
         in.pages = dir.path() / "pages.tsv";
         // This list is also 6235 verses short, so the page number must be checked before the
         // count for this message to appear.
         writeAll(in.pages, "1\t1\t605\n");
       },
       "line 1: page 605"},
      {"a glyph line without its fields",
       [&](BuildInputs& in) {
         in.hand = dir.path() / "hand.txt";
         writeAll(*in.hand, "1|1|x\n2|glyphs\n");
       },
       "hand.txt line 2"},
      {"a glyph line for a verse that does not exist",
       [&](BuildInputs& in) {
         in.hand = dir.path() / "hand.txt";
         writeAll(*in.hand, "1|8|x\n");
       },
       "no such verse 1:8"},
      {"a lock file without the packages",
       [&](BuildInputs& in) {
         in.packageLock = dir.path() / "lock.json";
         writeAll(in.packageLock, "{\"packages\":{}}");
       },
       "does not pin quran-json"},
  };
  for (const auto& c : cases) {
    auto in = inputs();
    writeAll(in.out, "the database of the last good build");
    c.spoil(in);
    std::string message = failureOf(in);
    // A build that wrongly succeeds gives an empty message, in which nothing is found, so that
    // fails here too.
    EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    EXPECT_EQ(readAll(in.out), "the database of the last good build") << c.what;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "verses.db.building")) << c.what;
  }
}

TEST_F(BuildTool, CommandLineExitsNonZeroWithTheMessage) {
  auto err = dir.path() / "stderr.txt";
  auto out = dir.path() / "verses.db";
  writeAll(out, "kept");
  std::string command = std::string("\"") + ZELORAN_VERSEDB_PATH + "\" --quran \"" +
                        (dir.path() / "absent.json").string() + "\" --pages \"" + pagesTsvPath().string() +
                        "\" --package-lock \"" + packageLockPath().string() + "\" --out \"" + out.string() +
                        "\" 2> \"" + err.string() + "\"";
  int status = std::system(command.c_str());
  EXPECT_NE(status, 0);
  EXPECT_NE(readAll(err).find("absent.json"), std::string::npos) << readAll(err);
  EXPECT_EQ(readAll(out), "kept");

  // --quran comes last and has nothing after it. The redirection empties the error file first, so
  // the text found below is from this run.
  std::string usage = std::string("\"") + ZELORAN_VERSEDB_PATH + "\" --quran 2> \"" + err.string() + "\"";
  EXPECT_NE(std::system(usage.c_str()), 0);
  EXPECT_NE(readAll(err).find("needs a value"), std::string::npos);
}

}  // namespace
}  // namespace zeloran::testing
