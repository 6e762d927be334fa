/*
 * Reads the verse database straight through SQLite, so tests can compare against its rows without
 * going through the program's own connection class. Both readers open a short-lived read-only
 * connection, step one statement to its end and copy the values out. The rest locates build inputs
 * and reduces verse text to words and bare letters.
 */
#include "versedb/VerseRows.h"

#include <sqlite3.h>

#include <stdexcept>

#include "verses/UthmaniScript.h"

namespace zeloran::testing {
namespace {

struct Db {
  sqlite3* db = nullptr;
  explicit Db(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
      throw std::runtime_error("cannot open " + file.string());
  }
  // SQLite refuses to close a connection that still has unfinalized statements, so the readers
  // finalize theirs before this runs at scope exit.
  ~Db() { sqlite3_close(db); }
};

// A NULL column becomes an empty text. The byte count is asked for after the UTF-16 text, so it
// measures that form; 10 bytes make 5 code units.
Text column16(sqlite3_stmt* st, int i) {
  auto* p = static_cast<const char16_t*>(sqlite3_column_text16(st, i));
  return p ? Text(p, sqlite3_column_bytes16(st, i) / sizeof(char16_t)) : Text();
}

}  // namespace

std::vector<NumberedVerse> readAllVerses(const std::filesystem::path& file) {
  Db db(file);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db.db,
                     "SELECT sorah, Ayah, OthHafsText, OthManiFont, OthManiHand, Imla, Stops FROM t1 ORDER BY rowid",
                     -1, &st, nullptr);
  std::vector<NumberedVerse> out;
  while (sqlite3_step(st) == SQLITE_ROW) {
    NumberedVerse v;
    v.row.sorah = column16(st, 0);
    v.row.Ayah = sqlite3_column_int(st, 1);
    v.row.OthHafsText = column16(st, 2);
    v.row.OthManiFont = column16(st, 3);
    v.row.OthManiHand = column16(st, 4);
    v.row.Imla = column16(st, 5);
    v.row.Stops = column16(st, 6);
    // The number is counted, not read: it rises when Ayah returns to 1. Seven rows of sura 1 are
    // followed by Ayah 1, giving 2. This depends on the rowid order.
    v.sura = out.empty() ? 1 : out.back().sura + (v.row.Ayah == 1 ? 1 : 0);
    out.push_back(std::move(v));
  }
  sqlite3_finalize(st);
  return out;
}

std::filesystem::path quranJsonPath() {
  return std::filesystem::path(ZELORAN_SOURCE_DIR) / "data-sources/node_modules/quran-json/dist/quran.json";
}

std::filesystem::path pagesTsvPath() {
  return std::filesystem::path(ZELORAN_DB_PATH).parent_path().parent_path() / "data-sources/pages.tsv";
}

std::filesystem::path packageLockPath() {
  return std::filesystem::path(ZELORAN_SOURCE_DIR) / "data-sources/package-lock.json";
}

std::vector<Text> wordsOf(TextView text) {
  std::vector<Text> out;
  for (Text& w : split(text, u" "))
    if (!w.empty()) out.push_back(std::move(w));
  return out;
}

Text lettersOf(TextView printed) {
  Text out;
  for (char16_t c : printed)
    if (uthmani::isLetter(c)) out.push_back(c == uthmani::kAlefWasla ? uthmani::kAlef : c);
  return out;
}

std::vector<std::string> queryColumn(const std::filesystem::path& file, const std::string& sql) {
  Db db(file);
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db.db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
    throw std::runtime_error("bad query: " + sql);
  std::vector<std::string> out;
  while (sqlite3_step(st) == SQLITE_ROW) {
    auto* p = sqlite3_column_text(st, 0);
    // Copied at once, because the next step invalidates the pointer. NULL gives an empty string,
    // so the result keeps one entry per row.
    out.emplace_back(p ? reinterpret_cast<const char*>(p) : "");
  }
  sqlite3_finalize(st);
  return out;
}

}  // namespace zeloran::testing
