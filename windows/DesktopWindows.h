// The windows the engine opens and closes (results, preview, shortcut help) on the desktop,
// and the one toolbar. Each window exists at most once; the results window is made anew
// for every search that finds several verses.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "core/Ports.h"

namespace zeloran {

class Engine;
class HintWindow;
class QtTopmost;
class ResultWindow;
class StylesWindow;
class TopBarWindow;

class DesktopWindows : public EngineWindows {
 public:
  DesktopWindows(Engine& engine, QtTopmost& topmost);
  ~DesktopWindows() override;

  // Created hidden at start-up; the start-work action shows it.
  TopBarWindow& topBar();
  HintWindow& preview();
  ResultWindow* results() const;  // null while no results window is open
  // The settings window, created hidden on first use; the toolbar's settings button opens it
  // below the toolbar, the help command at its shortcut panel.
  StylesWindow& styles();
  void openSettings();

  void showResults() override;
  void closeResults() override;
  void showPreview() override;
  void closePreview() override;
  void showShortcutHelp() override;
  void processEvents() override;

  std::function<void()> onShortcutHelp;  // run after the settings window opened at its shortcuts
  // Gives the keyboard back to the writer's document: after writing from the results or the
  // preview, after the results are put away, after a click on a toolbar icon.
  std::function<void()> giveKeyboardBack;

 private:
  void settingsBelow(const QWidget* window);  // the settings window follows a dragged window
  void keyboardBack();

  Engine& e_;
  QtTopmost& topmost_;
  QPointer<TopBarWindow> topBar_;
  QPointer<HintWindow> preview_;
  QPointer<ResultWindow> results_;
  QPointer<StylesWindow> styles_;
};

}  // namespace zeloran
