// The windows in their place on the test screens (1366x768 and 1920x1080 side by side): the
// toolbar where the writer left it, the first time at the top edge; every other window wholly
// on the toolbar's screen and clear of the toolbar, wherever the toolbar is.
// ZELORAN_SCREENSHOTS=<folder> keeps pictures of the 1366x768 screen as a writer sees it.
#include <gtest/gtest.h>

#include <QLocale>

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <fstream>

#include "app/TafseerModel.h"
#include "windows/Common.h"
#include "windows/HintWindow.h"
#include "windows/MessageBoxWindow.h"
#include "windows/ResultWindow.h"
#include "windows/StylesWindow.h"
#include "windows/TafseerWindow.h"
#include "windows/TopBarWindow.h"
#include "windows/WindowsTestSupport.h"

namespace zeloran {
namespace {

using testing::DesktopTestEngine;

// Gives null when no screen has that name; SetUp turns that into a failure.
QScreen* screenNamed(const char* name) {
  for (QScreen* s : QGuiApplication::screens())
    if (s->name() == QLatin1String(name)) return s;
  return nullptr;
}

// The screen as a reader sees it: a plain desktop with the program's windows drawn in place.
void keepScreen(QScreen* screen, const char* name) {
  const QByteArray folder = qgetenv("ZELORAN_SCREENSHOTS");
  // Without the variable nothing is drawn or written, so the calls can stay in the tests.
  if (folder.isEmpty()) return;
  QImage picture(screen->geometry().size(), QImage::Format_RGB32);
  picture.fill(QColor(0x3a, 0x4a, 0x5a));
  QPainter painter(&picture);
  // Window positions are desktop coordinates, so the screen's corner is taken off: on the monitor,
  // which starts at x 1366, a window at x 1400 is drawn at x 34. Qt does not promise this list in
  // stacking order, so overlapping windows may be drawn in another order than they lie.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && screen->geometry().intersects(w->frameGeometry()))
      painter.drawPixmap(w->frameGeometry().topLeft() - screen->geometry().topLeft(), w->grab());
  // The painter is still in scope here, so painting is ended by hand before the image is saved.
  painter.end();
  QDir().mkpath(QString::fromLocal8Bit(folder));
  picture.save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(folder), QLatin1String(name)));
}

class WindowPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion in SetUp keeps the test body from running, so the tests can use both
    // screens without checking them again.
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the widget tests draw on two offscreen screens";
    laptop = screenNamed("Laptop");
    monitor = screenNamed("Monitor");
    ASSERT_TRUE(laptop && monitor);
    // The exact sizes matter: the tests below calculate with 1366 and 768 as plain numbers.
    ASSERT_EQ(laptop->geometry(), QRect(0, 0, 1366, 768));
    ASSERT_EQ(monitor->geometry(), QRect(1366, 0, 1920, 1080));
    t.withDefaultSettings();
  }
  // The path is put together at each call from the engine's present settings folder.
  std::filesystem::path placesFile() const { return t.engine.paths.settingsFolder / ToolbarPlaces::kFileName; }

  DesktopTestEngine t;
  QScreen* laptop = nullptr;
  QScreen* monitor = nullptr;
};

// The toolbar's first place on the 1366x768 primary screen: the right end of the top edge, short
// of the word processor's window buttons; the left end where the desktop reads right to left.
QRect firstPlaceOnTheLaptop(const QWidget& bar) {
  const bool rightToLeft = QLocale::system().textDirection() == Qt::RightToLeft;
  return QRect(rightToLeft ? kWindowEndRoom : 1366 - kWindowEndRoom - bar.width(), 0, bar.width(), bar.height());
}

TEST_F(WindowPlacementTest, TheToolbarFirstOpensAtTheTopEdgeThenWhereItWasLeft) {
  TopBarWindow& bar = t.desktop.topBar();
  bar.showInPlace();
  // At the top edge of the primary screen, away from the word processor's menus.
  EXPECT_EQ(bar.geometry(), firstPlaceOnTheLaptop(bar));
  keepScreen(laptop, "toolbar-first-start");

  // Dragged down and left on the laptop, then to the monitor: each screen keeps its place.
  testing::drag(&bar, Qt::LeftButton, QPoint(-300, 400));
  const QPoint onLaptop = bar.pos();
  testing::drag(&bar, Qt::LeftButton, QPoint(monitor->geometry().left() + 700 - bar.x(), 900 - bar.y()));
  ASSERT_TRUE(monitor->geometry().contains(bar.geometry()));
  const QPoint onMonitor = bar.pos();
  const ToolbarPlaces places(placesFile());
  ASSERT_EQ(places.entries().size(), 2u);
  EXPECT_EQ(places.entries()[0].screen, (ScreenKey{"Monitor", 1920, 1080})) << "the latest first";
  EXPECT_EQ(places.find(ScreenKey{"Monitor", 1920, 1080})->left, onMonitor.x() - 1366);
  EXPECT_EQ(places.find(ScreenKey{"Laptop", 1366, 768})->top, onLaptop.y());

  // The next start: on the screen it was last left on, where it was left.
  bar.hide();
  DesktopTestEngine again;
  again.engine.paths.settingsFolder = t.engine.paths.settingsFolder;
  TopBarWindow next(again.engine);
  next.showInPlace();
  EXPECT_EQ(next.pos(), onMonitor);
}

TEST_F(WindowPlacementTest, ARememberedPlaceOffTheScreenOrOnAnAbsentScreenIsMendedOnShowing) {
  const struct {
    const char* file;
    QRect expected;  // with the toolbar's size
    const char* what;
  } cases[] = {
      {"Laptop\t1366\t768\t1300\t700\n", QRect(1366 - 400, 768 - 163, 400, 163), "partly past the corner: pulled in"},
      {"Laptop\t1366\t768\t-80\t-20\n", QRect(0, 0, 400, 163), "partly past the top left: pulled in"},
      {"HDMI-2\t2560\t1440\t10\t10\n", QRect(), "a screen that is not there: the first place on the primary"},
      {"Laptop\t1920\t1080\t1500\t900\n", QRect(), "the laptop at another size: the first place"},
  };
  for (const auto& c : cases) {
    DesktopTestEngine e;
    std::ofstream(e.engine.paths.settingsFolder / ToolbarPlaces::kFileName) << c.file;
    TopBarWindow& bar = e.desktop.topBar();
    bar.showInPlace();
    const QRect expected = c.expected.isNull() ? firstPlaceOnTheLaptop(bar) : QRect(c.expected.topLeft(), bar.size());
    EXPECT_EQ(bar.geometry(), expected) << c.what;
  }
}

// The order must match the edges array in the test below, which is indexed by these values.
enum class Edge { Top, Bottom, Left, Right };

// The toolbar against one edge of a screen, in the middle of it.
void putToolbar(TopBarWindow& bar, QScreen* screen, Edge edge) {
  // The available area leaves out what the system keeps for itself, such as a task bar.
  const QRect a = screen->availableGeometry();
  const QSize s = bar.size();
  switch (edge) {
    case Edge::Top: bar.move(a.center().x() - s.width() / 2, a.top()); break;
    // QRect's bottom() is the last row inside, hence the + 1: with rows 0 to 767 and a bar 163
    // high, the top is 767 + 1 - 163 = 605. The right edge works the same way.
    case Edge::Bottom: bar.move(a.center().x() - s.width() / 2, a.bottom() + 1 - s.height()); break;
    case Edge::Left: bar.move(a.left(), a.center().y() - s.height() / 2); break;
    case Edge::Right: bar.move(a.right() + 1 - s.width(), a.center().y() - s.height() / 2); break;
  }
}

// Eight rounds, one for each edge of each screen. Every window is closed or hidden before the next
// opens, so each is placed with only the toolbar to avoid.
TEST_F(WindowPlacementTest, EveryWindowOpensWhollyOnTheToolbarsScreenAndClearOfIt) {
  TafseerModel tafseerModel(t.engine);
  TopBarWindow& bar = t.desktop.topBar();
  bar.showInPlace();
  QtMessageBoxView boxes(nullptr, &t.qtTopmost);
  const char* edges[] = {"top", "bottom", "left", "right"};
  for (QScreen* screen : {laptop, monitor})
    for (Edge edge : {Edge::Top, Edge::Bottom, Edge::Left, Edge::Right}) {
      putToolbar(bar, screen, edge);
      const std::string where = std::string("toolbar at the ") + edges[static_cast<int>(edge)] + " of " +
                                screen->name().toStdString();
      // Takes the screen, the toolbar and the round's description by reference. The assertion
      // inside it leaves only the lambda, and the round goes on with the next window.
      auto check = [&](const QWidget& w, const char* what) {
        ASSERT_TRUE(w.isVisible()) << what << ", " << where;
        const QRect g = w.frameGeometry();
        EXPECT_TRUE(screen->availableGeometry().contains(g)) << what << " at " << g.x() << "," << g.y() << " " << g.width()
                                                              << "x" << g.height() << ", " << where;
        // Touching is allowed: a toolbar on rows 0 to 162 and a window starting at row 163 share
        // no pixel.
        EXPECT_FALSE(g.intersects(bar.frameGeometry())) << what << ", " << where;
      };
      t.desktop.openSettings();
      check(t.desktop.styles(), "settings");
      if (screen == laptop && edge == Edge::Bottom) keepScreen(laptop, "settings-above-the-toolbar");
      // The shortcut help uses this same window, so it is closed first and has to be placed anew.
      QTest::mouseClick(t.desktop.styles().control(QStringLiteral("ImCloseStyles")), Qt::LeftButton);
      t.desktop.showShortcutHelp();
      check(t.desktop.styles(), "shortcut help");
      QTest::mouseClick(t.desktop.styles().control(QStringLiteral("ImCloseStyles")), Qt::LeftButton);

      t.engine.main.Text1 = u"الرحيم";
      t.engine.main.Command1();
      ASSERT_NE(t.desktop.results(), nullptr);
      check(*t.desktop.results(), "results");
      t.desktop.closeResults();
      t.engine.state.CurrentSorah = u"الفاتحة";
      t.engine.state.CurrentAyah = 2;
      t.desktop.showPreview();
      check(t.desktop.preview(), "preview");
      t.desktop.closePreview();

      // A new viewer each round, over the one model. It is centred before it is shown because the
      // check reads its place right after show().
      TafseerWindow viewer(tafseerModel);
      centreOnScreen(viewer);  // as the program opens it
      viewer.show();
      check(viewer, "exegesis viewer");
      viewer.hide();

      bool seen = false;
      // Set again each round, because it refers to that round's seen and check. The box can only
      // be examined while it is up, so the check happens in here.
      boxes.opened = [&](MessageBoxWindow& box) {
        seen = true;
        check(box, "message box");
        if (screen == laptop && edge == Edge::Top) keepScreen(laptop, "message-box");
        // The test has to answer the box itself, as no writer is there to do it.
        box.buttons().front()->click();
      };
      boxes.run(MessageBoxRequest{u"إغلاق البرنامج", u"إغلاق البرنامج يلغي تتبع كلمات المصحف\r\n", 2, 0});
      // Had the hook not run, no check of the box would have been made and the round would look
      // passed.
      EXPECT_TRUE(seen) << where;
    }
}

}  // namespace
}  // namespace zeloran
