#include "platform/qt/ToolWindows.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/WindowPlace.h"
#include "app/WindowTitles.h"
#include "platform/qt/QtText.h"

namespace zeloran {

void makeToolWindow(QWidget& window) {
  window.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
  window.setAttribute(Qt::WA_ShowWithoutActivating);
  window.setLayoutDirection(Qt::RightToLeft);
  // Tool windows are seldom the active window: their tips must show on hover all the same.
  window.setAttribute(Qt::WA_AlwaysShowToolTips);
  // Unseen (no title bar), but a window list, a task switcher and a screen reader show it.
  if (window.windowTitle().isEmpty()) {
    const Text title = windowTitle(window.objectName().toStdString());
    window.setWindowTitle(title.empty() ? window.objectName() : toQString(title));
  }
}

void placeOverWordWindow(QWidget& window, const std::optional<Box>& wordWindow) {
  const QScreen* screen = nullptr;
  if (wordWindow && !wordWindow->empty())
    screen = QGuiApplication::screenAt(QPoint(wordWindow->left + wordWindow->width / 2, wordWindow->top + wordWindow->height / 2));
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const Box place = centredOver(window.width(), window.height(), wordWindow,
                                Box{area.x(), area.y(), area.width(), area.height()});
  window.move(place.left, place.top);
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
