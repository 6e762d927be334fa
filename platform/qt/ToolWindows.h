// The program's small windows stay above every other window and never take the keyboard
// focus from the word processor when they appear; the topmost port finds them by name.
#pragma once

#include <QPointer>
#include <QWidget>
#include <map>
#include <optional>

#include "core/Ports.h"

namespace zeloran {

// Frameless, always on top, a tool window that is shown without being activated.
void makeToolWindow(QWidget& window);

// Moves the window, at its present size, over the middle of the word processor's window
// (its part on the screen), or of the screen when that is not known.
void placeOverWordWindow(QWidget& window, const std::optional<Box>& wordWindow);

class QtTopmost : public Topmost {
 public:
  void registerWindow(WindowName name, QWidget* window) { windows_[name] = window; }
  void makeTopmost(WindowName name) override;

 private:
  std::map<WindowName, QPointer<QWidget>> windows_;
};

}  // namespace zeloran
