// The program's small windows stay above every other window and never take the keyboard
// focus from the word processor when they appear; the topmost port finds them by name.
#pragma once

#include <QPointer>
#include <QWidget>
#include <map>

#include "core/Ports.h"

namespace zeloran {

// Frameless, always on top, a tool window that is shown without being activated.
void makeToolWindow(QWidget& window);

class QtTopmost : public Topmost {
 public:
  void registerWindow(WindowName name, QWidget* window) { windows_[name] = window; }
  void makeTopmost(WindowName name) override;

 private:
  std::map<WindowName, QPointer<QWidget>> windows_;
};

}  // namespace zeloran
