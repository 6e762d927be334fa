// Copy -> verse in the document, as the writer feels it: the desktop program on a visible
// Writer under a private X server, copies of a verse command, each timed from the Ctrl+C key
// press until the office reports that the program's undo context was left (the insertion has
// ended in the document; the writer's clipboard is never touched). Beside it, the office's own
// floor: the same verses with their footnotes written by the engine as one UNO client, with
// no copy and no program between. And the time from the program's start to its toolbar on
// screen with the office already running. Run by scripts/copy-latency.sh, once for each of
// Writer's interfaces (ZELORAN_TEST_VCLPLUGIN), and with --gnome in a GNOME Shell session on
// Wayland (Writer a Wayland client, the key pressed through the shell's virtual keyboard).
// Each copy's document is checked for its note.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <string>
#include <cstdio>
#include <mutex>
#include <vector>

#include "desktop/DesktopHarness.h"
#include "gnome/GnomeHarness.h"
#include "platform/office/UndoContextWatch.h"
#include "support/EngineOver.h"
#include "settings/Styles.h"

using namespace zeloran;
using namespace zeloran::testing;
using Clock = std::chrono::steady_clock;

namespace {

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  size_t i = static_cast<size_t>(p * (values.size() - 1) + 0.5);
  return values[i];
}

template <class Harness>
void selectCommand(Harness& harness, const Text& command) {
  harness.writer().wholeStory();
  harness.writer().typeText(command);
  harness.writer().homeKey(MoveUnit::Line, true);
}

// Writer brought to the front, then Ctrl+C pressed: the time runs from the key press.
struct CopyKeys {
  std::function<void()> bringWriter, pressCopy;
};

template <class Harness>
int measure(Harness& harness, const std::string& label, const CopyKeys& keys, int copies, bool withFloor) {
  if (!harness.problem().empty() || !harness.startOffice()) {
    std::fprintf(stderr, "cannot run: %s\n", harness.problem().c_str());
    return 1;
  }
  Clock::time_point started = Clock::now();
  if (!harness.startProgram()) {
    std::fprintf(stderr, "the toolbar did not appear\n");
    return 1;
  }
  double startup = ms(Clock::now() - started);

  std::mutex lock;
  std::condition_variable ended;
  Clock::time_point lastEnd{};
  office::UndoContextWatch undo(harness.pipe(), [&](Text title) {
    if (title.rfind(u"زيلوران", 0) != 0) return;  // the program's own insertions only
    std::lock_guard<std::mutex> hold(lock);
    lastEnd = Clock::now();
    ended.notify_all();
  });
  if (!undo.listening()) {
    std::fprintf(stderr, "cannot listen to the document's undo manager\n");
    return 1;
  }
  auto waitForEnd = [&](Clock::time_point after) {
    std::unique_lock<std::mutex> hold(lock);
    ended.wait_for(hold, std::chrono::seconds(10), [&] { return lastEnd > after; });
    return lastEnd;
  };
  const Text commands[] = {u"البقرة:255", u"الفاتحة:2"};

  std::vector<double> latencies;
  for (int i = 0; i < copies; ++i) {
    selectCommand(harness, commands[i % 2]);
    keys.bringWriter();
    Clock::time_point pressed = Clock::now();
    keys.pressCopy();
    // An insertion tried first without the program's styles is taken back (its context left
    // and undone), the styles made, and tried again: the verse is in once a context ends with it.
    Clock::time_point seen = pressed;
    size_t notes = 0;
    for (int tries = 0; tries < 3 && notes != 1; ++tries) {
      Clock::time_point end = waitForEnd(seen);
      if (end <= seen) break;
      seen = end;
      notes = footnoteCount(harness.writer().toJson());
    }
    if (notes != 1) {
      std::fprintf(stderr, "copy %d: no verse written\n", i + 1);
      return 1;
    }
    latencies.push_back(ms(seen - pressed));
  }

  const std::string& plugin = label;
  std::printf("%s: start to toolbar on screen: %.0f ms (goal <= 1500)\n", plugin.c_str(), startup);
  std::printf("%s: copy -> verse over %zu copies: p50 %.0f ms, p95 %.0f ms, min %.0f, max %.0f\n", plugin.c_str(),
              latencies.size(), percentile(latencies, 0.5), percentile(latencies, 0.95),
              *std::min_element(latencies.begin(), latencies.end()),
              *std::max_element(latencies.begin(), latencies.end()));
  std::fflush(stdout);
  if (!withFloor) return 0;

  // The floor: the engine in this process writes the same verses through its own session.
  harness.endProgram();
  EngineOver direct(harness.writer());
  direct.engine.styles.LoadIt();
  direct.foreground.windowTitle = u"Untitled 1 - " + harness.writer().windowTitleMarker();
  direct.engine.main.StartIt();
  std::vector<double> floor;
  for (int i = 0; i < copies; ++i) {
    selectCommand(harness, commands[i % 2]);
    Clock::time_point asked = Clock::now();
    direct.clipboard.copy(commands[i % 2]);
    direct.engine.main.Timer2();
    Clock::time_point seen = waitForEnd(asked);
    if (seen < asked) {
      std::fprintf(stderr, "floor %d: no verse written\n", i + 1);
      return 1;
    }
    floor.push_back(ms(seen - asked));
  }
  std::printf("%s: floor (the engine writing the same verse as one UNO client): p50 %.0f ms, p95 %.0f ms\n",
              plugin.c_str(), percentile(floor, 0.5), percentile(floor, 0.95));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool gnome = argc > 1 && std::string(argv[1]) == "--gnome";
  const int copies = argc > 1 + gnome ? std::atoi(argv[1 + gnome]) : 20;
  if (gnome) {
    // No floor there: an office writing for this process, whose undo watch it calls back inside
    // the insertion, stopped for good there (its bridge's writer waiting for the lock that the
    // insertion held while it waited for the call back to be sent). Seen once on X11 with GTK 3
    // too, in two runs; on Wayland in the one run.
    GnomeHarness harness;
    return measure(harness, "gnome-wayland",
                   {[&] { harness.activateWriter(); }, [&] { harness.session().key("ctrl+c"); }}, copies, false);
  }
  DesktopHarness harness;
  return measure(harness, DesktopHarness::vclPlugin(),
                 {[&] { harness.activate("libreoffice-writer"); },
                  [&] { harness.run("xdotool key --clearmodifiers ctrl+c"); }},
                 copies, true);
}
