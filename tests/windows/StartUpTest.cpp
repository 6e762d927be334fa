#include <gtest/gtest.h>

#include <QScreen>

#include "desktop/StartUp.h"
#include "windows/Common.h"
#include "windows/TopBarWindow.h"
#include "windows/WindowsTestSupport.h"

namespace zeloran {
namespace {

using testing::DesktopTestEngine;

TEST(StartUpTest, WithADocumentTheToolbarShowsAndTheLoopTakesUpCopies) {
  DesktopTestEngine t;
  ASSERT_TRUE(desktop::startUp(t.engine, t.desktop));
  TopBarWindow& bar = t.desktop.topBar();
  EXPECT_TRUE(bar.isVisible());
  EXPECT_EQ(t.engine.state.TrackingState, 0);
  EXPECT_TRUE(t.engine.state.WordReady);
  EXPECT_FALSE(t.engine.state.SettingsLoading);  // the settings load ran
  // The start-up search finds nothing and shows nothing.
  EXPECT_TRUE(t.engine.main.LSorah.empty());
  EXPECT_EQ(t.desktop.results(), nullptr);
  // The first start: at the top edge of the screen, above the page's text, wholly on it.
  const QRect screen = bar.screen()->availableGeometry();
  EXPECT_EQ(bar.y(), screen.top());
  EXPECT_TRUE(screen.contains(bar.geometry()));

  // The next ticks alternate the indicator and a copied command is written.
  t.copyInEditor(u"الفاتحة:2");
  t.engine.main.Timer2();
  bar.refresh();
  EXPECT_EQ(bar.spot("Searching")->picture(), QStringLiteral("indicator-on"));
  EXPECT_TRUE(contains(t.doc.mainText(), testing::printedVerse(u"الفاتحة", 2)));
}

TEST(StartUpTest, WithoutADocumentTheToolbarStaysHiddenAndTrackingPaused) {
  DesktopTestEngine t;
  t.doc.setHasDocument(false);
  EXPECT_FALSE(desktop::startUp(t.engine, t.desktop));
  EXPECT_FALSE(t.desktop.topBar().isVisible());
  EXPECT_EQ(t.engine.state.TrackingState, 2);
  EXPECT_TRUE(t.messageBox.shown.empty());
  t.engine.main.Timer2();
  t.desktop.topBar().refresh();
  EXPECT_EQ(t.desktop.topBar().spot("Searching")->picture(), QStringLiteral("indicator-blank"));
}

}  // namespace
}  // namespace zeloran
