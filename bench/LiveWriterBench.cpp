// The engine writing into live LibreOffice Writer, in an office this binary starts for
// itself (private profile, own pipe, ended by its process id at exit).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "core/Engine.h"
#include "platform/linux/FontconfigCatalogue.h"
#include "support/EngineOver.h"
#include "word/Writer.h"
#include "word/writer/OfficeProcess.h"
#include "word/writer/WriterSession.h"
#include "settings/Styles.h"
#include "word/WordSession.h"

namespace zeloran {
namespace {

struct BenchOffice {
  office::PrivateOffice process;
  std::unique_ptr<WriterSession> session;  // goes before the office ends

  BenchOffice() : session(std::make_unique<WriterSession>(WriterOptions{process.pipeName(), false, false})) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < until && process.running()) {
      try {
        session->newDocument();
        session->closeDocument();
        return;
      } catch (const WordError&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
      }
    }
    session.reset();
  }
  ~BenchOffice() { session.reset(); }
};

WriterSession* benchWriter() {
  static BenchOffice office;
  return office.session.get();
}

// An engine with the default settings over the session's new document.
struct NewDocument {
  explicit NewDocument(WriterSession& w) { w.newDocument(); }
};
// The fonts the program finds installed, so that the styles name the stand-ins a writer's
// document gets rather than fonts this machine lacks (which the office would fill glyph by glyph).
struct LiveEngine : NewDocument, testing::EngineOver {
  FontconfigCatalogue fonts;
  explicit LiveEngine(WriterSession& w) : NewDocument(w), EngineOver(w) {
    engine.ports.fonts = &fonts;
    engine.styles.LoadIt();
    engine.styles.StyleCreat();
    engine.styles.Option1 = writer::kFootnote;
  }
};

void selectCommand(WriterSession& w, Engine& e, const Text& command) {
  w.typeText(command);
  w.moveLeft(MoveUnit::Character, static_cast<int>(command.size()), true);
  e.main.OldClipBoard = command;
}

// One verse with its footnote replacing the selected command in a paragraph of its own:
// styled runs, the note, one undo step, the controllers locked. A fresh document every 20
// verses, outside the timing.
void BM_WriterVerse(benchmark::State& state) {
  WriterSession* w = benchWriter();
  if (!w) return state.SkipWithError("no office");
  std::unique_ptr<LiveEngine> live;
  int written = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (written++ % 20 == 0) {
      if (live) w->closeDocument();
      live = std::make_unique<LiveEngine>(*w);
    } else {
      w->typeParagraph();
    }
    w->typeText(u"نص قبل الآية ");
    Engine& e = live->engine;
    selectCommand(*w, e, u"البقرة:255");
    e.state.CurrentSorah = u"البقرة";
    e.state.CurrentAyah = 255;
    state.ResumeTiming();

    e.main.WriteStart();

    state.PauseTiming();
    if (!live->messageBox.shown.empty()) state.SkipWithError("the verse was not written");
    state.ResumeTiming();
  }
  if (live) w->closeDocument();
}
BENCHMARK(BM_WriterVerse)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

// The whole sura البقرة as one block (286 verses) with its one footnote, into a new document.
void BM_WriterWholeBaqara(benchmark::State& state) {
  WriterSession* w = benchWriter();
  if (!w) return state.SkipWithError("no office");
  for (auto _ : state) {
    state.PauseTiming();
    auto live = std::make_unique<LiveEngine>(*w);
    Engine& e = live->engine;
    selectCommand(*w, e, u"البقرة:كاملة");
    e.topBar.Check_All_Sorah = e.topBar.AyahNumberSearch = true;
    e.state.CommandSorah = u"البقرة";
    e.main.RangeStart = 1;
    e.main.RangeEnd = 500;
    state.ResumeTiming();

    e.main.Range();

    state.PauseTiming();
    if (e.main.LastVerseWritten != 286) state.SkipWithError("the sura was not written");
    w->closeDocument();
    live.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WriterWholeBaqara)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);

}  // namespace
}  // namespace zeloran
