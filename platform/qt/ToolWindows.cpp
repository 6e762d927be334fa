#include "platform/qt/ToolWindows.h"

namespace zeloran {

void makeToolWindow(QWidget& window) {
  window.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
  window.setAttribute(Qt::WA_ShowWithoutActivating);
  window.setLayoutDirection(Qt::RightToLeft);
  // Unseen (no title bar), but it names the window for the window manager and for scripts.
  if (window.windowTitle().isEmpty()) window.setWindowTitle(window.objectName());
}

void QtTopmost::makeTopmost(WindowName name) {
  auto it = windows_.find(name);
  if (it == windows_.end() || !it->second) return;
  QWidget* w = it->second;
  // Changing the flags of a shown window hides it; a window that has the flag is only raised.
  if (!w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
    const bool shown = w->isVisible();
    w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (shown) w->show();
  }
  if (w->isVisible()) w->raise();  // raising does not activate
}

}  // namespace zeloran
