// The built verse database against its sources: every row, every column the program reads,
// the digests and the record of where the text came from.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "support/TestEngine.h"
#include "tools/versedb/Sha256.h"
#include "tools/versedb/SourceFaults.h"
#include "tools/versedb/Sources.h"
#include "versedb/VerseRows.h"

namespace zeloran::testing {
namespace {

// The rows and the package text are loaded once for the suite and shared by its tests, so a test
// that needs to change them must work on a copy.
class VerseDatabaseContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    rows_ = new std::vector<NumberedVerse>(readAllVerses(verseDatabasePath()));
    sources_ = new std::vector<versedb::SourceSura>(versedb::readQuranJson(quranJsonPath()));
  }
  static void TearDownTestSuite() {
    delete rows_;
    delete sources_;
  }
  static std::vector<NumberedVerse>* rows_;
  static std::vector<versedb::SourceSura>* sources_;
};
std::vector<NumberedVerse>* VerseDatabaseContent::rows_ = nullptr;
std::vector<versedb::SourceSura>* VerseDatabaseContent::sources_ = nullptr;

// A key without a row gives the same empty string as a stored empty value. The key is pasted into
// the SQL text, so it must hold no single quote.
std::string meta(const std::string& key) {
  auto v = queryColumn(verseDatabasePath(), "SELECT value FROM meta WHERE key = '" + key + "'");
  return v.empty() ? "" : v[0];
}

TEST_F(VerseDatabaseContent, OneRowPerVerseInMushafOrderWithNamesAsWritersTypeThem) {
  ASSERT_EQ(rows_->size(), 6236u);
  std::set<Text> names;
  for (size_t i = 0; i < rows_->size(); ++i) {
    const auto& v = (*rows_)[i];
    names.insert(v.row.sorah);
    // Within a sura the number rises by one. Verse 1 opens a new sura and is not compared: row 7
    // is 2:1, after 1:7.
    if (i > 0 && v.row.Ayah != 1) {
      EXPECT_EQ(v.row.Ayah, (*rows_)[i - 1].row.Ayah + 1) << i;
    }
  }
  EXPECT_EQ(names.size(), 114u);
  EXPECT_EQ(rows_->back().sura, 114);
  const std::pair<int, const char16_t*> expected[] = {
      {1, u"الفاتحة"}, {2, u"البقرة"},  {3, u"آل عمران"}, {14, u"إبراهيم"}, {34, u"سبأ"},
      {76, u"الإنسان"}, {78, u"النبأ"}, {82, u"الانفطار"}, {84, u"الانشقاق"}, {114, u"الناس"}};
  for (const auto& [sura, name] : expected) {
    const int wanted = sura;  // a structured binding cannot be captured before clang 16
    auto it = std::find_if(rows_->begin(), rows_->end(), [wanted](const NumberedVerse& v) { return v.sura == wanted; });
    ASSERT_NE(it, rows_->end());
    EXPECT_EQ(toUtf8(it->row.sorah), toUtf8(name)) << "sura " << sura;
  }
}

TEST_F(VerseDatabaseContent, PrintedTextIsThePackageTextMendedWithTheVerseNumberInArabicIndicDigits) {
  // mendSources changes its argument, so it gets a copy and the other tests still see the text as
  // published.
  auto mended = *sources_;
  auto mends = versedb::mendSources(mended);
  EXPECT_FALSE(mends.empty());
  for (const auto& v : *rows_) {
    const Text& source = mended[v.sura - 1].verses.at(v.row.Ayah - 1);
    Text number;
    // Moves each digit from 0-9 to U+0660-U+0669: for verse 21, the 2 becomes U+0662 and the 1
    // becomes U+0661.
    for (char16_t c : decimal(v.row.Ayah)) number.push_back(static_cast<char16_t>(u'\u0660' + (c - u'0')));
    ASSERT_EQ(v.row.OthHafsText, source + u" " + number) << v.sura << ":" << v.row.Ayah;
  }
  // 2:255 begins with the package's own text.
  const auto& ayatAlKursi = (*rows_)[7 + 254];
  EXPECT_TRUE(startsWith(ayatAlKursi.row.OthHafsText, (*sources_)[1].verses[254]));
  // The mended verse 2:72 no longer has its word split in two.
  EXPECT_FALSE(contains((*rows_)[7 + 71].row.OthHafsText, u"\u2009"));
  EXPECT_EQ(wordsOf((*rows_)[7 + 71].row.OthHafsText).size(), 11u);  // ten words and the number
}

TEST_F(VerseDatabaseContent, PageFontOfEveryVerse) {
  int lastPage = 0;
  for (const auto& v : *rows_) {
    const Text& font = v.row.OthManiFont;
    ASSERT_EQ(font.size(), 8u);
    ASSERT_TRUE(startsWith(font, u"QCF_P"));
    // The name is five characters and three digits, so QCF_P042 gives 42. Several verses may share
    // a page, so the number may stay the same but must not fall.
    int page = std::stoi(toUtf8(font.substr(5)));
    ASSERT_GE(page, lastPage) << "pages follow the Mushaf order";
    ASSERT_LE(page, 604);
    lastPage = page;
    EXPECT_TRUE(v.row.OthManiHand.empty());
  }
  EXPECT_EQ(toUtf8(rows_->front().row.OthManiFont), "QCF_P001");
  EXPECT_EQ(toUtf8((*rows_)[7 + 254].row.OthManiFont), "QCF_P042");
  EXPECT_EQ(toUtf8(rows_->back().row.OthManiFont), "QCF_P604");
}

TEST_F(VerseDatabaseContent, PlainTextIsPaddedSingleBlankedAndFreeOfMarks) {
  for (const auto& v : *rows_) {
    const Text& imla = v.row.Imla;
    ASSERT_GE(imla.size(), 3u);
    EXPECT_EQ(imla.front(), u' ');
    EXPECT_EQ(imla.back(), u' ');
    EXPECT_FALSE(contains(imla, u"  ")) << v.sura << ":" << v.row.Ayah;
    // The two ranges leave out the tatweel U+0640 between them, the vowel marks from U+064B on and
    // the alef wasla U+0671, so a printed sign that was not converted fails here.
    for (char16_t c : imla)
      ASSERT_TRUE(c == u' ' || (c >= 0x0621 && c <= 0x063A) || (c >= 0x0641 && c <= 0x064A))
          << v.sura << ":" << v.row.Ayah << " holds U+" << std::hex << int(c);
  }
}

TEST_F(VerseDatabaseContent, DigestsVerifyTheStoredAndThePublishedText) {
  // Both queries sort by sura and verse to match rows_, so index i means the same verse in all
  // three lists.
  auto digests = queryColumn(verseDatabasePath(), "SELECT text_sha256 FROM verse_sha256 ORDER BY sura, Ayah");
  auto published = queryColumn(verseDatabasePath(), "SELECT source_sha256 FROM verse_sha256 ORDER BY sura, Ayah");
  ASSERT_EQ(digests.size(), rows_->size());
  for (size_t i = 0; i < rows_->size(); ++i) {
    const auto& v = (*rows_)[i];
    ASSERT_EQ(digests[i], versedb::sha256Hex(toUtf8(v.row.OthHafsText))) << v.sura << ":" << v.row.Ayah;
    // The source digest covers the package text before mending and without the verse number, so it
    // can be checked against the package alone. Both digests are over UTF-8 bytes, although the
    // database stores UTF-16.
    ASSERT_EQ(published[i], versedb::sha256Hex(toUtf8((*sources_)[v.sura - 1].verses[v.row.Ayah - 1])));
  }
}

TEST_F(VerseDatabaseContent, MetaRecordsTheSourcesAsTheLockFilePinsThem) {
  std::ifstream in(packageLockPath());
  auto lock = nlohmann::json::parse(in);
  for (const char* name : {"quran-json", "quran-meta"}) {
    const auto& entry = lock["packages"][std::string("node_modules/") + name];
    EXPECT_EQ(meta(std::string("source.") + name + ".version"), entry["version"].get<std::string>());
    EXPECT_EQ(meta(std::string("source.") + name + ".license"), entry["license"].get<std::string>());
  }
  // The loop compares with the lock file and would follow a changed licence; this fixed value does
  // not.
  EXPECT_EQ(meta("source.quran-json.license"), "CC-BY-4.0");
  EXPECT_NE(meta("credit.text").find("quran-json"), std::string::npos);
  auto mends = queryColumn(verseDatabasePath(), "SELECT value FROM meta WHERE key LIKE 'mend.%'");
  // Each mend of a text or a name has one row of its own, so a mend that goes unrecorded changes
  // the count.
  EXPECT_EQ(mends.size(), versedb::textMends().size() + versedb::nameMends().size());
}

TEST_F(VerseDatabaseContent, StoredAsUtf16WithTheVerseIndex) {
  EXPECT_EQ(queryColumn(verseDatabasePath(), "PRAGMA encoding"), std::vector<std::string>{"UTF-16le"});
  auto index = queryColumn(verseDatabasePath(),
                           "SELECT group_concat(name) FROM pragma_index_info("
                           "(SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 't1'))");
  EXPECT_EQ(index, std::vector<std::string>{"sorah,Ayah"});
}

}  // namespace
}  // namespace zeloran::testing
