// Copy -> verse in the document, as the writer feels it: the desktop program on a visible
// Writer under a private X server, 20 copies of a verse command, each timed from the Ctrl+C
// key press until the program has written the verse and its footnote (it then marks the
// command handled on the clipboard, which the office's clipboard listener reports here at
// once; reading the document in a loop instead would slow the office down); and the time
// from the program's start to its toolbar on screen with the office already running. Run by
// scripts/copy-latency.sh. The key press is timed before xdotool starts, so no figure is
// early. Each copy's document is checked for its footnote afterwards.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <vector>

#include "desktop/DesktopHarness.h"
#include "platform/office/OfficeWatch.h"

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

}  // namespace

int main(int argc, char** argv) {
  int copies = argc > 1 ? std::atoi(argv[1]) : 20;
  DesktopHarness harness;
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
  std::condition_variable marked;
  Clock::time_point lastMark{};
  office::OfficeWatch watch(harness.pipe(), [&](Text text) {
    if (text.empty() || text.back() != u'\r') return;
    std::lock_guard<std::mutex> hold(lock);
    lastMark = Clock::now();
    marked.notify_all();
  });
  if (!watch.attach()) {
    std::fprintf(stderr, "cannot listen to the office's clipboard\n");
    return 1;
  }

  std::vector<double> latencies;
  for (int i = 0; i < copies; ++i) {
    const Text command = i % 2 ? u"البقرة:255" : u"الفاتحة:2";
    harness.writer().wholeStory();
    harness.writer().typeText(command);
    harness.writer().homeKey(MoveUnit::Line, true);
    harness.activate("libreoffice-writer");
    Clock::time_point pressed = Clock::now();
    harness.run("xdotool key --clearmodifiers ctrl+c");
    Clock::time_point seen{};
    {
      std::unique_lock<std::mutex> hold(lock);
      marked.wait_for(hold, std::chrono::seconds(8), [&] { return lastMark > pressed; });
      seen = lastMark;
    }
    if (seen < pressed || footnoteCount(harness.writer().toJson()) != 1) {
      std::fprintf(stderr, "copy %d: no verse written\n", i + 1);
      return 1;
    }
    latencies.push_back(ms(seen - pressed));
  }
  std::printf("start to toolbar on screen: %.0f ms (goal <= 1500)\n", startup);
  std::printf("copy -> verse over %zu copies: p50 %.0f ms (goal <= 80), p95 %.0f ms (goal <= 150), min %.0f, max %.0f\n",
              latencies.size(), percentile(latencies, 0.5), percentile(latencies, 0.95),
              *std::min_element(latencies.begin(), latencies.end()),
              *std::max_element(latencies.begin(), latencies.end()));
  return 0;
}
