/*
 * Creates a small verse database in one go: open, create the table, then insert each row through
 * one reused statement.
 */
#include "support/VerseTable.h"

#include <sqlite3.h>

#include <stdexcept>

namespace zeloran::testing {

std::filesystem::path writeVerseTable(const std::filesystem::path& folder, const std::vector<VerseTableRow>& rows) {
  std::filesystem::path file = folder / "verses.db";
  sqlite3* db = nullptr;
  sqlite3_stmt* st = nullptr;
  const std::u8string name = file.u8string();  // SQLite takes UTF-8 names everywhere
  // The first step that fails skips the rest. SQLite can hand back a connection even when opening
  // fails, hence the close. The encoding has to be set before the first table exists. A second
  // call for the same folder throws, as t1 is already there.
  if (sqlite3_open(reinterpret_cast<const char*>(name.c_str()), &db) != SQLITE_OK ||
      sqlite3_exec(db,
                   "PRAGMA encoding = 'UTF-16le';"
                   "CREATE TABLE t1 (sorah TEXT, Ayah INTEGER, OthHafsText TEXT, OthManiFont TEXT,"
                   " OthManiHand TEXT, Imla TEXT, Stops TEXT);",
                   nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db, "INSERT INTO t1 VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)", -1, &st, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    throw std::runtime_error("cannot create the verse table " + file.string());
  }
  // The length is in bytes, so 3 UTF-16 units give 6; SQLITE_TRANSIENT makes SQLite keep its own
  // copy.
  auto bind = [st](int column, const Text& text) {
    sqlite3_bind_text16(st, column, text.data(), static_cast<int>(text.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
  };
  for (const VerseTableRow& r : rows) {
    bind(1, r.sorah);
    sqlite3_bind_int(st, 2, r.ayah);
    bind(3, r.hafs);
    bind(4, r.font);
    bind(5, r.hand);
    bind(6, r.imla);
    bind(7, r.stops);
    if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error("cannot fill the verse table");
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return file;
}

}  // namespace zeloran::testing
