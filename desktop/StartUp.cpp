#include "desktop/StartUp.h"

#include "app/Engine.h"
#include "windows/DesktopWindows.h"
#include "windows/TopBarWindow.h"

namespace zeloran::desktop {

bool startUp(Engine& engine, DesktopWindows& windows) {
  engine.MakeTopmost(WindowName::MainForm);
  engine.state.SettingsLoading = true;
  engine.state.TrackingState = 2;
  TopBarWindow& bar = windows.topBar();  // created hidden; its load runs
  engine.styles.LoadIt();
  // One search for a text no verse holds: it opens and closes the verse database once.
  engine.main.Text1 = u"النوفري";
  engine.main.Command1();
  if (!engine.CheckWordReady()) return false;
  engine.main.StartIt();
  bar.showCentred();
  return true;
}

}  // namespace zeloran::desktop
