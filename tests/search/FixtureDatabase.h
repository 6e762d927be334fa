// A verse table of a few rows whose Imla texts show one searching rule each.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "app/Text.h"

namespace zeloran::testing {

struct FixtureVerse {
  Text sura;
  int verse;
  Text imla;  // also serves as the printed text
};

inline std::filesystem::path writeFixtureDatabase(const std::filesystem::path& folder,
                                                  const std::vector<FixtureVerse>& verses) {
  std::filesystem::path file = folder / "fixture.db";
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot create the fixture");
  sqlite3_exec(db,
               "PRAGMA encoding = 'UTF-16le';"
               "CREATE TABLE t1 (sorah TEXT, Ayah INTEGER, OthHafsText TEXT, OthManiFont TEXT,"
               " OthManiHand TEXT, Imla TEXT, Stops TEXT);",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO t1 VALUES (?1, ?2, ?3, 'QCF_P001', ?3, ?3, ?3)", -1, &st, nullptr);
  for (const FixtureVerse& v : verses) {
    sqlite3_bind_text16(st, 1, v.sura.data(), static_cast<int>(v.sura.size() * 2), SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 2, v.verse);
    sqlite3_bind_text16(st, 3, v.imla.data(), static_cast<int>(v.imla.size() * 2), SQLITE_TRANSIENT);
    if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error("cannot fill the fixture");
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return file;
}

}  // namespace zeloran::testing
