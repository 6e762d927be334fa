// The word search with hamza folding against the floors it can be held to: the database
// stepping through its rows, and a single pass over the same text already in memory.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstring>
#include <string>

#include "support/TestEngine.h"
#include "settings/Styles.h"

namespace zeloran {
namespace {

// A word of many verses: the folded scan reads them all, and lists more than a thousand.
const Text kManyVerses = u"الله";

// The whole action: database opened, every row folded and matched, closed, results listed.
void BM_WordSearchFolded(benchmark::State& state) {
  testing::TestEngine t;
  t.engine.styles.Check8 = 1;
  t.engine.styles.Check9 = 0;
  size_t found = 0;
  for (auto _ : state) {
    t.engine.main.Text1 = kManyVerses;
    t.engine.main.Command1();
    found = t.engine.main.LSorah.size();
  }
  state.counters["verses"] = static_cast<double>(found);
}
BENCHMARK(BM_WordSearchFolded)->Unit(benchmark::kMillisecond);

// Opens the database as the program does: read-only and immutable.
sqlite3* openVerseDatabase() {
  sqlite3* db = nullptr;
  const std::string uri = "file:" + testing::verseDatabasePath().string() + "?immutable=1";
  sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  return db;
}

// Open, step through every row reading Imla, close; with SQLite's page cache as it comes,
// or with the search's own small one when `cachePages` is set.
void scanImla(benchmark::State& state, int cachePages) {
  for (auto _ : state) {
    sqlite3* db = openVerseDatabase();
    if (cachePages > 0)
      sqlite3_exec(db, ("PRAGMA cache_size = " + std::to_string(cachePages)).c_str(), nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT Imla FROM t1", -1, &st, nullptr);
    size_t units = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      benchmark::DoNotOptimize(sqlite3_column_text16(st, 0));
      units += static_cast<size_t>(sqlite3_column_bytes16(st, 0));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    benchmark::DoNotOptimize(units);
  }
}

// The floor of that design: the scan and nothing else.
void BM_SqliteScan(benchmark::State& state) { scanImla(state, 0); }
BENCHMARK(BM_SqliteScan)->Unit(benchmark::kMillisecond);

// The same floor with the 16-page cache the folded search sets, for reference.
void BM_SqliteScanSmallCache(benchmark::State& state) { scanImla(state, 16); }
BENCHMARK(BM_SqliteScanSmallCache)->Unit(benchmark::kMillisecond);

// The physical floor, for reference: one memmem pass over the Imla bytes in memory.
void BM_MemmemScan(benchmark::State& state) {
  std::string all;
  {
    sqlite3* db = openVerseDatabase();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT Imla FROM t1", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
      all.append(static_cast<const char*>(sqlite3_column_text16(st, 0)), sqlite3_column_bytes16(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
  }
  const Text padded = u" " + kManyVerses + u" ";
  const size_t needleBytes = padded.size() * sizeof(char16_t);
  size_t hits = 0;
  for (auto _ : state) {
    hits = 0;
    const char* at = all.data();
    const char* end = all.data() + all.size();
    while (const void* hit = memmem(at, static_cast<size_t>(end - at), padded.data(), needleBytes)) {
      ++hits;
      at = static_cast<const char*>(hit) + needleBytes;
    }
    benchmark::DoNotOptimize(hits);
  }
  state.counters["hits"] = static_cast<double>(hits);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(all.size()));
}
BENCHMARK(BM_MemmemScan)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zeloran
