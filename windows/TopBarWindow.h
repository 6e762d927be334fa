// The toolbar window (TopBar): a thin view over the engine's TopBar state. Its controls
// call the toolbar actions and then show the state again; the loop's indicator is shown
// by refresh(), which the program runs after every tick.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <array>
#include <functional>

#include "app/TopBarActions.h"
#include "app/WindowPlace.h"

class QLabel;
class QLineEdit;
class QScreen;

namespace zeloran {

class Engine;
class Hotspot;

class TopBarWindow : public QWidget {
  Q_OBJECT
 public:
  explicit TopBarWindow(Engine& engine);

  // The start-work action shows the toolbar where the writer last left it on this screen;
  // the first time, at the screen's top edge (the file ToolbarPlaces::kFileName in the
  // settings folder keeps the places).
  void showInPlace();
  void showCentred() { showInPlace(); }  // the name the start-work action had before
  // Puts the toolbar wholly on a screen again after the screens changed.
  void keepInPlace();
  // Shows the engine's toolbar state: texts, panels, toggle pictures, the indicator.
  void refresh();
  const TopBarShape& shape() const { return shape_; }

  // What the toolbar starts outside itself.
  std::function<void()> onSettings;  // Image5: the settings window below the toolbar
  std::function<void()> onQuit;      // Image2 confirmed: the program ends
  std::function<void()> onMoved;     // a drag moved the toolbar
  std::function<void()> onWidening;  // a double-click on the narrow toolbar widens it
  // A click on an icon took the keyboard from the writer (the window manager gives it to the
  // window clicked): it goes back once the icon has done its work.
  std::function<void()> onKeyboardBack;

  // The controls, by the names the tests look for.
  QLineEdit* box(const char* name) const;
  Hotspot* spot(const char* name) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  Hotspot* addSpot(const char* name, int left, int top, int width, int height, const QString& picture = {});
  QLineEdit* addBox(QWidget* parent, const char* name, int left, int top, int width, Text TopBar::*field);
  QWidget* addPanel(const char* name);
  void placeMarker(const QWidget* icon);
  void applyShape();
  void animate(const std::vector<ShapeFrame>& frames);
  void placeIndicator();
  void rememberPlace();
  QScreen* homeScreen() const;

  Engine& e_;
  TopBarShape shape_;
  bool shownOnce_ = false;
  ToolbarPlaces places_;
  ScreenKey placedOn_;  // the screen it was last placed on or dropped on
  QLabel* version_ = nullptr;
  Hotspot* indicator_ = nullptr;
  QWidget* markerR_ = nullptr;
  QWidget* markerL_ = nullptr;
  QWidget* panelAll_ = nullptr;   // AyahNumberSearch
  QWidget* panelOne_ = nullptr;   // Picture1
  QWidget* panelRange_ = nullptr; // Picture2
  QElapsedTimer activeSince_;      // since the toolbar last got the keyboard
  bool keyboardWasElsewhere_ = false;  // at the last press on an icon
};

}  // namespace zeloran
