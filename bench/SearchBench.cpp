// The word search with hamza folding against the floors it can be held to: the database
// stepping through its rows, and a single pass over the same text already in memory.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstring>
#include <string>

#include "support/TestEngine.h"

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

// The floor of that design: open, step through every row reading Imla, close.
void BM_SqliteScan(benchmark::State& state) {
  const std::string path = testing::verseDatabasePath().string();
  for (auto _ : state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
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
BENCHMARK(BM_SqliteScan)->Unit(benchmark::kMillisecond);

// The physical floor, for reference: one memmem pass over the Imla bytes in memory.
void BM_MemmemScan(benchmark::State& state) {
  std::string all;
  {
    sqlite3* db = nullptr;
    sqlite3_open_v2(testing::verseDatabasePath().string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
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
