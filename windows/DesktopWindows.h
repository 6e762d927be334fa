// The windows the engine opens and closes (results, preview, shortcut help) on the desktop,
// and the one toolbar. Each window exists at most once; the results window is made anew
// for every search that finds several verses.
#pragma once

#include <QPointer>
#include <functional>

#include "app/Ports.h"

namespace zeloran {

class Engine;
class HintWindow;
class QtTopmost;
class ResultWindow;
class TopBarWindow;

class DesktopWindows : public EngineWindows {
 public:
  DesktopWindows(Engine& engine, QtTopmost& topmost);
  ~DesktopWindows() override;

  // Created hidden at start-up; the start-work action shows it.
  TopBarWindow& topBar();
  HintWindow& preview();
  ResultWindow* results() const;  // null while no results window is open

  void showResults() override;
  void closeResults() override;
  void showPreview() override;
  void closePreview() override;
  void showShortcutHelp() override;
  void processEvents() override;

  std::function<void()> onShortcutHelp;  // the settings window, when the program has one

 private:
  Engine& e_;
  QtTopmost& topmost_;
  QPointer<TopBarWindow> topBar_;
  QPointer<HintWindow> preview_;
  QPointer<ResultWindow> results_;
};

}  // namespace zeloran
