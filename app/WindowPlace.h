// Where the program's windows go on a screen, in plain rectangles (pixels of the desktop):
// wholly on the screen, and beside the toolbar rather than over it. The first place of the
// toolbar, and the places it was left on each screen, kept in a file of their own.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Box.h"

namespace zeloran {

// The area two rectangles share (0 when they only touch).
long long overlapArea(const Box& a, const Box& b);
bool holds(const Box& outer, const Box& inner);

// The window moved, the least it must, to lie wholly on the screen; a window larger than the
// screen is cut to it.
Box keepOnScreen(Box window, const Box& screen);

// A box of that size centred over the part of `over` that lies on the screen (the whole
// screen when `over` is unknown or off it), wholly on the screen.
Box centredOver(int width, int height, const std::optional<Box>& over, const Box& screen);

// The place nearest to `wanted` that lies wholly on `screen` and keeps `gap` clear of the
// toolbar on every side. Where no such place exists, the screen's place that covers the
// least of the toolbar. An empty toolbar (none shown) only keeps the window on the screen.
Box placeBeside(const Box& wanted, const Box& screen, const Box& toolbar, int gap);

// Room kept free at the end of the screen's top edge, past the toolbar's first place: the
// word processor's own window buttons, its document close button and its scroll bar. Writer on
// GTK 3 maximised draws them in the last 73 pixels at 1366x768 and at 1920x1080 alike.
inline constexpr int kWindowEndRoom = 73;

// The toolbar's first place: at the top edge of the screen, over the word processor's title
// and bars rather than the page's text, at the end of the edge away from its menus (the right
// of a left-to-right desktop, the left of a right-to-left one), `kWindowEndRoom` short of the
// corner. Writer's menus end a third of the way across even a 1366-pixel screen; its tool bars
// leave the end of the edge free on wide screens and fill it least on narrow ones.
Box firstToolbarPlace(const Box& screen, int width, int height, bool rightToLeft);

// A screen as the places remember it: its name and size.
struct ScreenKey {
  std::string name;  // UTF-8
  int width = 0, height = 0;
  bool operator==(const ScreenKey&) const = default;
};

// Where the toolbar was left on each screen, relative to the screen's top left corner; the
// latest first. One line a screen: name, width, height, left, top, separated by tabs.
class ToolbarPlaces {
 public:
  struct Entry {
    ScreenKey screen;
    int left = 0, top = 0;
  };
  static constexpr const char* kFileName = "toolbar-place.txt";
  static constexpr size_t kMostScreens = 16;

  explicit ToolbarPlaces(std::filesystem::path file);
  const std::vector<Entry>& entries() const { return entries_; }
  std::optional<Entry> find(const ScreenKey& screen) const;
  // Remembers the place on that screen as the latest, and writes the file; false when it
  // could not be written (the place is still remembered for this run).
  bool remember(const ScreenKey& screen, int left, int top);

 private:
  std::filesystem::path file_;
  std::vector<Entry> entries_;
};

}  // namespace zeloran
