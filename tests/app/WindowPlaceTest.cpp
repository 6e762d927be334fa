// Where windows go: wholly on the screen, beside the toolbar rather than over it, for the
// screens writers use and the toolbar at each edge; the toolbar's remembered places.
#include <gtest/gtest.h>

#include <fstream>

#include "app/WindowPlace.h"
#include "support/FakePorts.h"

namespace fs = std::filesystem;

namespace zeloran {
namespace {

// The toolbar as drawn at 96 dots an inch: 6000 x 2450 twips.
constexpr int kBarWidth = 400, kBarHeight = 163, kGap = 3;

enum class Edge { Top, Bottom, Left, Right };
const char* name(Edge e) {
  switch (e) {
    case Edge::Top: return "top";
    case Edge::Bottom: return "bottom";
    case Edge::Left: return "left";
    case Edge::Right: return "right";
  }
  return "?";
}

// Centres the bar along the given edge and keeps it flush with that edge. All four cases add the
// screen's own left and top, so they also hold for a screen that does not start at 0,0. On the
// 1366 x 768 screen the top bar starts at (1366 - 400) / 2 = 483, and the left bar at (768 - 163)
// / 2 = 302, rounded down.
Box toolbarAt(Edge edge, const Box& screen) {
  switch (edge) {
    case Edge::Top: return {screen.left + (screen.width - kBarWidth) / 2, screen.top, kBarWidth, kBarHeight};
    case Edge::Bottom: return {screen.left + (screen.width - kBarWidth) / 2, screen.bottom() - kBarHeight, kBarWidth, kBarHeight};
    case Edge::Left: return {screen.left, screen.top + (screen.height - kBarHeight) / 2, kBarWidth, kBarHeight};
    case Edge::Right: return {screen.right() - kBarWidth, screen.top + (screen.height - kBarHeight) / 2, kBarWidth, kBarHeight};
  }
  return {};
}

// The least of the toolbar any place of that size on the screen must cover, found by trying
// every place.
long long leastCover(int width, int height, const Box& screen, const Box& toolbar) {
  // -1 means no place tried yet. It is also the result when the window is larger than the screen,
  // since then neither loop finds a place.
  long long least = -1;
  for (int top = screen.top; top + height <= screen.bottom(); ++top)
    for (int left = screen.left; left + width <= screen.right(); ++left) {
      const long long c = overlapArea({left, top, width, height}, toolbar);
      if (least < 0 || c < least) least = c;
      // Nothing can cover less than nothing, so the search stops here; only sizes that must cover
      // some of the bar pay for the full scan.
      if (least == 0) return 0;
    }
  return least;
}

TEST(WindowPlaceTest, EveryWindowLiesOnTheScreenBesideTheToolbar) {
  const Box screens[] = {{0, 0, 1366, 768}, {1366, 0, 1920, 1080}};  // the second right of the first
  struct Window {
    const char* what;
    int width, height;
    bool belowToolbar;  // wanted below it; otherwise centred on the screen
  };
  // The last window makes some covering unavoidable on the smaller screen. With the bar at the
  // left, 1366 - 400 = 966 is less than its 1000, so at least 34 x 163 = 5542 of the bar is
  // covered; with the bar at the top, 768 - 163 = 605 is less than its 700.
  const Window windows[] = {
      {"settings", 400, 428, true},   {"preview", 400, 250, true},    {"message box", 420, 160, false},
      {"exegesis viewer", 600, 560, false}, {"results", 700, 420, false}, {"taller than beside", 1000, 700, false},
  };
  for (const Box& screen : screens)
    for (Edge edge : {Edge::Top, Edge::Bottom, Edge::Left, Edge::Right})
      for (const Window& w : windows) {
        const Box bar = toolbarAt(edge, screen);
        // The wanted place may run off the screen or over the bar: under a bar at the bottom edge
        // it starts below the screen. placeBeside has to put that right.
        const Box wanted = w.belowToolbar ? Box{bar.left, bar.bottom() + kGap, w.width, w.height}
                                          : Box{screen.left + (screen.width - w.width) / 2,
                                                screen.top + (screen.height - w.height) / 2, w.width, w.height};
        const Box got = placeBeside(wanted, screen, bar, kGap);
        const std::string what = std::string(w.what) + ", toolbar at the " + name(edge) + ", screen " +
                                 std::to_string(screen.width) + "x" + std::to_string(screen.height);
        EXPECT_TRUE(holds(screen, got)) << what;
        // The size must come back unchanged, or a window could pass the screen and overlap checks
        // simply by being shrunk.
        EXPECT_EQ(got.width, w.width) << what;
        EXPECT_EQ(got.height, w.height) << what;
        // Compared with the brute-force least rather than with zero, so the check also holds where
        // no free place exists. It does not settle which of several equally good places is chosen;
        // the tests below do that.
        EXPECT_EQ(overlapArea(got, bar), leastCover(w.width, w.height, screen, bar)) << what;
      }
}

TEST(WindowPlaceTest, TheSettingsWindowGoesBelowTheToolbarOrAboveItAtTheBottom) {
  const Box screen{0, 0, 1366, 768};
  const Box top = toolbarAt(Edge::Top, screen), bottom = toolbarAt(Edge::Bottom, screen);
  // The bar ends at 163, so the window starts at 166 and ends at 594, within the 768 of the
  // screen.
  const Box below = placeBeside({top.left, top.bottom() + kGap, 400, 428}, screen, top, kGap);
  EXPECT_EQ(below, (Box{top.left, top.bottom() + kGap, 400, 428})) << "where it fits, the wanted place";
  const Box above = placeBeside({bottom.left, bottom.bottom() + kGap, 400, 428}, screen, bottom, kGap);
  // The bar's top is 768 - 163 = 605, so below it the window would start at 771, off the screen.
  // Above it the top is 605 - 3 - 428 = 174.
  EXPECT_EQ(above, (Box{bottom.left, bottom.top - kGap - 428, 400, 428})) << "above, the gap kept";
}

TEST(WindowPlaceTest, AWindowBesideASideToolbarMovesSidewaysNotOffTheScreen) {
  const Box screen{0, 0, 1366, 768};
  const Box left = toolbarAt(Edge::Left, screen);
  // The preview wanted below a toolbar at the middle of the left edge: it fits below it.
  const Box preview = placeBeside({left.left, left.bottom() + kGap, 400, 250}, screen, left, kGap);
  // The bar spans 302 to 465, so the preview runs from 468 to 718 and need not move.
  EXPECT_EQ(preview.top, left.bottom() + kGap);
  // A tall window wanted over it goes to its right, at the same height.
  const Box tall = placeBeside({0, 34, 600, 700}, screen, left, kGap);
  // With 302 free above the bar and 303 below, a height of 700 fits neither, so only a sideways
  // move clears it. The left becomes 400 + 3 = 403 and the right side 1003, within 1366.
  EXPECT_EQ(tall, (Box{left.right() + kGap, 34, 600, 700}));
}

TEST(WindowPlaceTest, NoToolbarOnlyKeepsTheWindowOnTheScreen) {
  const Box screen{1366, 0, 1920, 1080};
  const struct {
    Box wanted, expected;
    const char* what;
  } cases[] = {
      {{1500, 100, 300, 200}, {1500, 100, 300, 200}, "already on it"},
      {{3200, 1000, 300, 200}, {2986, 880, 300, 200}, "past the bottom right corner"},
      {{-500, -40, 300, 200}, {1366, 0, 300, 200}, "on another screen to the left"},
      {{0, 0, 2500, 1200}, {1366, 0, 1920, 1080}, "larger than the screen: cut to it"},
  };
  // An empty Box stands for no toolbar, so only the screen's limits count. In the second case the
  // right limit is 1366 + 1920 = 3286, giving 3286 - 300 = 2986, and the top is 1080 - 200 = 880.
  for (const auto& c : cases) EXPECT_EQ(placeBeside(c.wanted, screen, Box{}, kGap), c.expected) << c.what;
}

TEST(WindowPlaceTest, TheToolbarFirstOpensAtTheTopEdgeAwayFromTheMenus) {
  const struct {
    Box screen;
    bool rightToLeft;
    Box expected;
    const char* what;
  } cases[] = {
      {{0, 0, 1366, 768}, false, {1366 - 73 - kBarWidth, 0, kBarWidth, kBarHeight}, "the laptop"},
      {{0, 0, 1366, 768}, true, {73, 0, kBarWidth, kBarHeight}, "the laptop, a right-to-left desktop"},
      {{1366, 24, 1920, 1056}, false, {1366 + 1920 - 73 - kBarWidth, 24, kBarWidth, kBarHeight},
       "a monitor to its right, below a top panel"},
      {{1366, 24, 1920, 1056}, true, {1366 + 73, 24, kBarWidth, kBarHeight}, "the monitor, right to left"},
      {{0, 0, 300, 100}, false, {0, 0, 300, 100}, "a screen smaller than the toolbar: cut to it"},
      {{0, 0, 300, 100}, true, {0, 0, 300, 100}, "the small screen, right to left"},
      {{0, 0, 420, 300}, false, {0, 0, kBarWidth, kBarHeight}, "no room for the corner: on the screen all the same"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(firstToolbarPlace(c.screen, kBarWidth, kBarHeight, c.rightToLeft), c.expected) << c.what;
}

// Writer on GTK 3 maximised under a left-to-right desktop, measured on screenshots: the first
// place leaves the menus, the window's own buttons and the scroll bar free, and of the places
// along the top edge that do, it covers the least of the two tool bars (on the wide screen none).
TEST(WindowPlaceTest, TheFirstPlaceLeavesWritersMenusFreeAndCoversItsToolBarsLeastOnTheMeasuredScreens) {
  struct Writer {
    int width, height;
    std::vector<Box> keepFree;  // menus, document close button, window buttons, scroll bar
    Box standardBar, formattingBar;
  };
  const Writer writers[] = {
      {1366, 768, {{9, 19, 544, 24}, {1346, 27, 8, 9}, {1316, 0, 50, 19}, {1293, 122, 15, 646}},
       {11, 44, 1233, 37}, {4, 81, 1360, 40}},
      {1920, 1080, {{9, 19, 544, 24}, {1900, 27, 8, 9}, {1870, 0, 50, 19}, {1847, 122, 15, 958}},
       {11, 44, 1233, 37}, {4, 81, 1397, 40}},
  };
  for (const Writer& w : writers) {
    const std::string what = std::to_string(w.width) + "x" + std::to_string(w.height);
    auto barsCovered = [&](const Box& b) { return overlapArea(b, w.standardBar) + overlapArea(b, w.formattingBar); };
    auto clear = [&](const Box& b) {
      for (const Box& k : w.keepFree)
        if (overlapArea(b, k) != 0) return false;
      return true;
    };
    long long least = -1;
    for (int left = 0; left + kBarWidth <= w.width; ++left) {
      const Box b{left, 0, kBarWidth, kBarHeight};
      if (clear(b) && (least < 0 || barsCovered(b) < least)) least = barsCovered(b);
    }
    const Box place = firstToolbarPlace({0, 0, w.width, w.height}, kBarWidth, kBarHeight, false);
    EXPECT_TRUE(clear(place)) << what;
    EXPECT_EQ(barsCovered(place), least) << what;
    // The centred place it had before covered the Window and Help menus (1366), or more of
    // the tool bars (1920).
    const Box centred{(w.width - kBarWidth) / 2, 0, kBarWidth, kBarHeight};
    EXPECT_TRUE(!clear(centred) || barsCovered(centred) > least) << what;
  }
  EXPECT_EQ(overlapArea(firstToolbarPlace({0, 0, 1920, 1080}, kBarWidth, kBarHeight, false), writers[1].formattingBar), 0);
}

class ToolbarPlacesTest : public ::testing::Test {
 protected:
  // Must be declared before file, whose initialiser reads its path; members are initialised in the
  // order they are declared.
  testing::TempFolder folder;
  fs::path file = folder.path() / ToolbarPlaces::kFileName;
  const ScreenKey laptop{"eDP-1", 1366, 768}, monitor{"HDMI-1 Dell", 1920, 1080};
};

TEST_F(ToolbarPlacesTest, EachScreenKeepsItsOwnPlaceAcrossRuns) {
  {
    ToolbarPlaces places(file);
    EXPECT_TRUE(places.entries().empty()) << "no file yet";
    ASSERT_TRUE(places.remember(laptop, 10, 20));
    ASSERT_TRUE(places.remember(monitor, 1500, 0));
    ASSERT_TRUE(places.remember(laptop, 30, 600));  // moved again: the place is replaced
  }
  // A second object, made after the first is gone, can know the places only from the file.
  const ToolbarPlaces again(file);
  ASSERT_EQ(again.entries().size(), 2u);
  // The laptop was remembered first and again last, so this shows that replacing a place also
  // moves its screen to the front.
  EXPECT_EQ(again.entries()[0].screen, laptop) << "the latest first";
  EXPECT_EQ(again.find(laptop)->left, 30);
  EXPECT_EQ(again.find(laptop)->top, 600);
  EXPECT_EQ(again.find(monitor)->left, 1500);
  EXPECT_FALSE(again.find(ScreenKey{"eDP-1", 1920, 1080})) << "the same name at another size is another screen";
  // No file of this name may be left beside the real one once the saves have succeeded.
  EXPECT_FALSE(fs::exists(file.string() + ".new"));
}

TEST_F(ToolbarPlacesTest, LinesItDidNotWriteArePassedOver) {
  // The stream is a temporary that closes at the end of this statement, so the whole text is on
  // disk before ToolbarPlaces reads it. The first line ends in \r\n: the carriage return must not
  // spoil its last number.
  std::ofstream(file, std::ios::binary) << "eDP-1\t1366\t768\t5\t6\r\n"
                                        << "no numbers\tx\ty\tz\tw\n"
                                        << "too\tfew\n"
                                        << "zero size\t0\t768\t1\t1\n"
                                        << "eDP-1\t1366\t768\t7\t8\n"  // a second line for a screen: the first wins
                                        << "HDMI-1 Dell\t1920\t1080\t-40\t12\n";
  const ToolbarPlaces places(file);
  // Of six lines, three are malformed and one repeats a screen, which leaves two.
  ASSERT_EQ(places.entries().size(), 2u);
  EXPECT_EQ(places.find(laptop)->left, 5);
  EXPECT_EQ(places.find(laptop)->top, 6);
  // A negative left is a valid place, unlike a zero width.
  EXPECT_EQ(places.find(monitor)->left, -40);
}

TEST_F(ToolbarPlacesTest, AFolderThatCannotBeWrittenKeepsThePlaceForThisRun) {
  ToolbarPlaces places(folder.path() / "missing folder" / ToolbarPlaces::kFileName);
  // The result tells only whether the place was saved; the entry in memory is set even when it is
  // false.
  EXPECT_FALSE(places.remember(laptop, 1, 2));
  EXPECT_EQ(places.find(laptop)->top, 2);
}

}  // namespace
}  // namespace zeloran
