#include <benchmark/benchmark.h>

#include "support/TestEngine.h"
#include "word/FetchVerse.h"

namespace zeloran {
namespace {

// One verse fetch as an action does it: open the database, run the verse row query, close,
// and type the verse into the document.
void BM_FetchVerse(benchmark::State& state) {
  testing::TestEngine t;
  t.doc.addCharacterStyle(u"حفص:آية:نصي");
  // The document grows by one verse an iteration: appending stays cheap, and the few
  // megabytes it reaches do not matter.
  for (auto _ : state) FetchVerse(t.engine, u"البقرة", 255);
}
BENCHMARK(BM_FetchVerse)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zeloran
