#include <benchmark/benchmark.h>

#include "support/TestEngine.h"
#include "settings/Styles.h"

namespace zeloran {
namespace {

// One tick from a copied command to the verse written with its brackets and footnote.
void BM_TickSingleVerse(benchmark::State& state) {
  testing::TestEngine t;
  t.withDefaultSettings();
  t.engine.main.StartIt();
  // The document grows by a verse and a footnote an iteration; it is started afresh every
  // 64 verses (outside the timing) so that the figure is a tick's in a document of a usual
  // size, not the cost of an ever longer one.
  int written = 0;
  for (auto _ : state) {
    t.clipboard.copy(u"البقرة:255");
    t.engine.main.Timer2();
    if (++written % 64 == 0) {
      state.PauseTiming();
      t.doc = MemoryDocument();
      t.engine.styles.StyleCreat();
      state.ResumeTiming();
    }
  }
  if (t.engine.main.CommandsHandled == 0) state.SkipWithError("the tick did not write the verse");
}
BENCHMARK(BM_TickSingleVerse)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zeloran
