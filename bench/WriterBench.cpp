#include <benchmark/benchmark.h>

#include <memory>

#include "support/TestEngine.h"
#include "settings/Styles.h"

namespace zeloran {
namespace {

// The whole sura البقرة (286 verses) as the whole-sura command writes it: one block with its
// footnote, into a fresh document with the default settings and styles. Setting up the
// engine and the document is not timed.
void BM_WriteWholeBaqara(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto t = std::make_unique<testing::TestEngine>();
    t->withDefaultSettings();
    t->doc.typeText(u"البقرة:كاملة");
    t->doc.homeKey(MoveUnit::Line, true);
    Engine& e = t->engine;
    e.main.OldClipBoard = u"البقرة:كاملة";
    e.state.CommandSorah = u"البقرة";
    e.main.RangeStart = 1;
    e.main.RangeEnd = 500;
    state.ResumeTiming();

    e.main.Range();

    state.PauseTiming();
    if (e.main.LastVerseWritten != 286 || t->doc.footnotes().size() != 1) state.SkipWithError("the sura was not written");
    t.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WriteWholeBaqara)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zeloran
