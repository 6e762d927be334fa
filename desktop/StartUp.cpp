#include "desktop/StartUp.h"

#include <QApplication>

#include "core/Engine.h"
#include "app/StartWindow.h"
#include "windows/Common.h"
#include "windows/DesktopWindows.h"
#include "windows/TopBarWindow.h"
#include "settings/Styles.h"

namespace zeloran::desktop {

bool startUp(Engine& engine, DesktopWindows& windows, StartWindow* start) {
  engine.MakeTopmost(WindowName::MainForm);
  engine.state.SettingsLoading = true;
  engine.state.TrackingState = 2;
  TopBarWindow& bar = windows.topBar();  // created hidden; its load runs
  engine.styles.LoadIt();
  // One search for a text no verse holds: it opens and closes the verse database once.
  engine.main.Text1 = u"النوفري";
  engine.main.Command1();
  if (start) start->show();
  if (!engine.CheckWordReady()) {
    if (start) start->offerWays();
    return false;
  }
  if (start) start->hide();
  engine.main.StartIt();
  bar.showInPlace();
  return true;
}

void configureApplication(QApplication& app) {
  app.setLayoutDirection(Qt::RightToLeft);
  app.setQuitOnLastWindowClosed(false);
  placeWindowsWhenShown(app);
}

}  // namespace zeloran::desktop
