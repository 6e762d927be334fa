/*
 * Creates the tables of a new database file, fills them inside one transaction and then renames
 * the file over the old one. Two small owners wrap the SQLite handles, one closing the connection
 * and one finalizing a statement, so both are released when an exception unwinds. The statements
 * are locals of fill while the connection belongs to its caller; they are therefore gone before
 * sqlite3_close, which refuses to close a connection that still has statements. Failures of open,
 * exec, prepare and step become BuildError with SQLite's own message.
 */
#include "tools/versedb/DatabaseWriter.h"

#include <sqlite3.h>

#include "tools/versedb/Sha256.h"

namespace zeloran::versedb {
namespace {

class Database {
 public:
  explicit Database(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
      // SQLite usually hands back a handle even when opening fails. The message is read from it
      // before it is closed, and it is closed here because the destructor does not run for an
      // object whose constructor throws.
      std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      db_ = nullptr;
      throw BuildError("cannot create " + file.string() + ": " + why);
    }
  }
  ~Database() { sqlite3_close(db_); }
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(sql);
  }
  sqlite3_stmt* prepare(const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) fail(sql);
    return st;
  }
  void run(sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    // Readies the statement for the next row but keeps its bindings, so a parameter that is not
    // bound again would carry over the previous row's value.
    sqlite3_reset(st);
    if (rc != SQLITE_DONE) fail(sqlite3_sql(st));
  }
  [[noreturn]] void fail(const char* what) {
    throw BuildError(std::string("database write failed (") + what + "): " + sqlite3_errmsg(db_));
  }

 private:
  sqlite3* db_ = nullptr;
};

struct Statement {
  sqlite3_stmt* st;
  ~Statement() { sqlite3_finalize(st); }
  void text(int index, TextView t) {
    // SQLite takes the length in bytes, not code units: a text of 10 units is passed as 20.
    // SQLITE_TRANSIENT makes it copy the text, so the caller's string need not outlive the call.
    sqlite3_bind_text16(st, index, t.data(), static_cast<int>(t.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
  }
  void utf8(int index, const std::string& t) {
    sqlite3_bind_text(st, index, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
  }
};

void fill(Database& db, const std::vector<VerseRow>& rows, const MetaEntries& meta) {
  // The program reads every text as UTF-16; storing it so spares a conversion per row.
  db.exec("PRAGMA encoding = \"UTF-16le\"");
  db.exec(
      "CREATE TABLE t1 (sorah TEXT NOT NULL, Ayah INTEGER NOT NULL, OthHafsText TEXT NOT NULL, "
      "OthManiFont TEXT NOT NULL, OthManiHand TEXT NOT NULL, Imla TEXT NOT NULL, Stops TEXT NOT NULL)");
  // The program opens the file for every verse it writes, and each open parses the whole
  // schema: the provenance tables, written once here with unique keys, carry no constraints
  // or indexes that would lengthen it.
  db.exec("CREATE TABLE meta (key TEXT, value TEXT)");
  db.exec("CREATE TABLE verse_sha256 (sura INTEGER, Ayah INTEGER, source_sha256 TEXT, text_sha256 TEXT)");
  // Without an explicit transaction SQLite would commit each insert by itself, which is far slower
  // for thousands of rows.
  db.exec("BEGIN");
  Statement verse{db.prepare(
      "INSERT INTO t1 (sorah, Ayah, OthHafsText, OthManiFont, OthManiHand, Imla, Stops) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")};
  Statement digest{db.prepare("INSERT INTO verse_sha256 VALUES (?1, ?2, ?3, ?4)")};
  for (const auto& r : rows) {
    verse.text(1, r.sorah);
    sqlite3_bind_int(verse.st, 2, r.Ayah);
    verse.text(3, r.OthHafsText);
    verse.text(4, r.OthManiFont);
    verse.text(5, r.OthManiHand);
    verse.text(6, r.Imla);
    verse.text(7, r.Stops);
    db.run(verse.st);
    sqlite3_bind_int(digest.st, 1, r.sura);
    sqlite3_bind_int(digest.st, 2, r.Ayah);
    digest.utf8(3, sha256Hex(toUtf8(r.sourceText)));
    // This text ends in a blank and the verse number, which the source text lacks, so the two
    // digests differ even for a verse that was not mended.
    digest.utf8(4, sha256Hex(toUtf8(r.OthHafsText)));
    db.run(digest.st);
  }
  Statement entry{db.prepare("INSERT INTO meta (key, value) VALUES (?1, ?2)")};
  for (const auto& [key, value] : meta) {
    entry.utf8(1, key);
    entry.utf8(2, value);
    db.run(entry.st);
  }
  // Built once over the finished rows, which costs less than updating it at each insert.
  db.exec("CREATE INDEX t1_sorah_ayah ON t1 (sorah, Ayah)");
  db.exec("COMMIT");
}

}  // namespace

void writeDatabase(const std::filesystem::path& out, const std::vector<VerseRow>& rows, const MetaEntries& meta) {
  std::filesystem::path temp = out;
  // The suffix keeps the file in the folder of `out`, so the rename stays within one file system:
  // verses.db is built as verses.db.building.
  temp += ".building";
  std::error_code ignored;
  // A file left by an interrupted build would already hold the tables and make CREATE TABLE fail.
  // That there is usually nothing to remove is no error.
  std::filesystem::remove(temp, ignored);
  try {
    {
      // The enclosing block ends the connection before the rename, so the file is complete and
      // closed when it is moved.
      Database db(temp);
      fill(db, rows, meta);
    }
    std::filesystem::rename(temp, out);
  } catch (const std::filesystem::filesystem_error& e) {
    std::filesystem::remove(temp, ignored);
    throw BuildError("cannot put the new database in place at " + out.string() + ": " + e.code().message());
  } catch (...) {
    std::filesystem::remove(temp, ignored);
    throw;
  }
}

}  // namespace zeloran::versedb
