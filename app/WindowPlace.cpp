#include "app/WindowPlace.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zeloran {
namespace {

Box grown(const Box& b, int by) { return {b.left - by, b.top - by, b.width + 2 * by, b.height + 2 * by}; }

long long distance(const Box& a, const Box& b) {
  return std::llabs(static_cast<long long>(a.left) - b.left) + std::llabs(static_cast<long long>(a.top) - b.top);
}

// The window pushed, from where it is, just out of `keepClear` on each of its four sides.
std::vector<Box> pushedOut(const Box& window, const Box& keepClear, const Box& screen) {
  std::vector<Box> moved;
  for (int side = 0; side < 4; ++side) {
    Box b = window;
    switch (side) {
      case 0: b.top = std::max(b.top, keepClear.bottom()); break;          // below
      case 1: b.top = std::min(b.top, keepClear.top - b.height); break;   // above
      case 2: b.left = std::max(b.left, keepClear.right()); break;        // right
      case 3: b.left = std::min(b.left, keepClear.left - b.width); break; // left
    }
    moved.push_back(keepOnScreen(b, screen));
  }
  return moved;
}

// The candidate nearest to `wanted` that leaves `keepClear` free, if any.
std::optional<Box> nearestClear(const std::vector<Box>& candidates, const Box& keepClear, const Box& wanted) {
  std::optional<Box> best;
  for (const Box& b : candidates)
    if (overlapArea(b, keepClear) == 0 && (!best || distance(b, wanted) < distance(*best, wanted))) best = b;
  return best;
}

}  // namespace

long long overlapArea(const Box& a, const Box& b) {
  const long long w = std::min(a.right(), b.right()) - std::max(a.left, b.left);
  const long long h = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

bool holds(const Box& outer, const Box& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

Box keepOnScreen(Box window, const Box& screen) {
  window.width = std::min(window.width, screen.width);
  window.height = std::min(window.height, screen.height);
  window.left = std::clamp(window.left, screen.left, screen.right() - window.width);
  window.top = std::clamp(window.top, screen.top, screen.bottom() - window.height);
  return window;
}

Box centredOver(int width, int height, const std::optional<Box>& over, const Box& screen) {
  Box area = screen;
  if (over && !over->empty() && overlapArea(*over, screen) > 0) {
    area.left = std::max(over->left, screen.left);
    area.top = std::max(over->top, screen.top);
    area.width = std::min(over->right(), screen.right()) - area.left;
    area.height = std::min(over->bottom(), screen.bottom()) - area.top;
  }
  return keepOnScreen({area.left + (area.width - width) / 2, area.top + (area.height - height) / 2, width, height}, screen);
}

Box placeBeside(const Box& wanted, const Box& screen, const Box& toolbar, int gap) {
  const Box onScreen = keepOnScreen(wanted, screen);
  if (toolbar.empty()) return onScreen;
  // With the gap if there is room for it, else touching the toolbar.
  for (const Box& keepClear : {grown(toolbar, gap), toolbar}) {
    if (overlapArea(onScreen, keepClear) == 0) return onScreen;
    if (auto clear = nearestClear(pushedOut(onScreen, keepClear, screen), keepClear, wanted)) return *clear;
  }
  // Too large to lie beside it: over as little of it as can be, then as near as can be.
  std::vector<Box> candidates = pushedOut(onScreen, toolbar, screen);
  candidates.push_back(onScreen);
  return *std::min_element(candidates.begin(), candidates.end(), [&](const Box& a, const Box& b) {
    const long long ca = overlapArea(a, toolbar), cb = overlapArea(b, toolbar);
    return ca != cb ? ca < cb : distance(a, wanted) < distance(b, wanted);
  });
}

Box firstToolbarPlace(const Box& screen, int width, int height, bool rightToLeft) {
  const int left = rightToLeft ? screen.left + kWindowEndRoom : screen.right() - kWindowEndRoom - width;
  return keepOnScreen({left, screen.top, width, height}, screen);
}

ToolbarPlaces::ToolbarPlaces(std::filesystem::path file) : file_(std::move(file)) {
  std::ifstream in(file_, std::ios::binary);
  for (std::string line; std::getline(in, line) && entries_.size() < kMostScreens;) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The name may hold blanks, not tabs: the four numbers are the last four fields.
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string f; std::getline(split, f, '\t');) fields.push_back(f);
    if (fields.size() != 5) continue;  // a line this program did not write is passed over
    Entry e;
    e.screen.name = fields[0];
    int* numbers[] = {&e.screen.width, &e.screen.height, &e.left, &e.top};
    bool read = true;
    for (int i = 0; i < 4 && read; ++i) {
      char* end = nullptr;
      const long v = std::strtol(fields[i + 1].c_str(), &end, 10);
      read = !fields[i + 1].empty() && *end == '\0' && v > INT_MIN && v < INT_MAX;
      *numbers[i] = static_cast<int>(v);
    }
    if (read && e.screen.width > 0 && e.screen.height > 0 && !find(e.screen)) entries_.push_back(e);
  }
}

std::optional<ToolbarPlaces::Entry> ToolbarPlaces::find(const ScreenKey& screen) const {
  for (const Entry& e : entries_)
    if (e.screen == screen) return e;
  return std::nullopt;
}

bool ToolbarPlaces::remember(const ScreenKey& screen, int left, int top) {
  std::erase_if(entries_, [&](const Entry& e) { return e.screen == screen; });
  entries_.insert(entries_.begin(), Entry{screen, left, top});
  if (entries_.size() > kMostScreens) entries_.resize(kMostScreens);
  std::ostringstream text;
  for (const Entry& e : entries_) {
    // A name never holds the file's separators; one that did would only lose them here.
    std::string name = e.screen.name;
    std::replace_if(name.begin(), name.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    text << name << '\t' << e.screen.width << '\t' << e.screen.height << '\t' << e.left << '\t' << e.top << '\n';
  }
  // Written whole beside the file, then put in its place: a crash leaves the old file.
  std::filesystem::path fresh = file_;
  fresh += ".new";
  {
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    out << text.str();
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(fresh, file_, ec);
  return !ec;
}

}  // namespace zeloran
