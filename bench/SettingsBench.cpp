#include <benchmark/benchmark.h>

#include "support/TestEngine.h"
#include "settings/Styles.h"

namespace zeloran {
namespace {

// The settings load: read and decode OpFile.c and fill the window's rows.
void BM_LoadSettings(benchmark::State& state) {
  testing::TestEngine t;
  t.engine.styles.LoadIt();
  for (auto _ : state) t.engine.styles.LoadIt();
}
BENCHMARK(BM_LoadSettings)->Unit(benchmark::kMicrosecond);

// One save, as every key release in a size box causes: the whole file replaced.
void BM_SaveSettings(benchmark::State& state) {
  testing::TestEngine t;
  t.engine.styles.LoadIt();
  for (auto _ : state) {
    t.engine.styles.SaveIt();
    t.messageBox.shown.clear();
  }
}
BENCHMARK(BM_SaveSettings)->Unit(benchmark::kMicrosecond);

// Creating all nine styles, which a write does when it finds one missing: a load and some
// 80 calls on the word session.
void BM_CreateAllStyles(benchmark::State& state) {
  testing::TestEngine t;
  t.engine.styles.LoadIt();
  for (auto _ : state) t.engine.styles.StyleCreat();
}
BENCHMARK(BM_CreateAllStyles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zeloran
