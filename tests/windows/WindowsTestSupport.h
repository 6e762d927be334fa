// A test engine whose windows are the desktop's, drawn offscreen.
#pragma once

#include <QPalette>
#include <QWidget>

#include "platform/qt/ToolWindows.h"
#include "support/TestEngine.h"
#include "windows/DesktopWindows.h"

namespace zeloran::testing {

struct DesktopTestEngine : TestEngine {
  QtTopmost qtTopmost;
  DesktopWindows desktop{engine, qtTopmost};
  DesktopTestEngine() { engine.ports.windows = &desktop; }
};

// The flags every one of the program's windows carries.
inline bool isQuietToolWindow(const QWidget& w) {
  const Qt::WindowFlags f = w.windowFlags();
  return f.testFlag(Qt::FramelessWindowHint) && f.testFlag(Qt::WindowStaysOnTopHint) &&
         (f & Qt::WindowType_Mask) == Qt::Tool && w.testAttribute(Qt::WA_ShowWithoutActivating) &&
         w.layoutDirection() == Qt::RightToLeft;
}

inline QColor background(const QWidget& w) { return w.palette().color(w.backgroundRole()); }

}  // namespace zeloran::testing
