// A test engine whose windows are the desktop's, drawn offscreen.
#pragma once

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <QKeyEvent>
#include <QMouseEvent>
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

// With ZELORAN_SCREENSHOTS=<folder>, keeps the picture there as <name>.png; on a real X
// server also the whole screen as a reader sees it (<name>-screen.png).
inline void keepScreenshot(const QImage& image, const char* name) {
  const char* folder = std::getenv("ZELORAN_SCREENSHOTS");
  if (!folder || !*folder) return;
  QDir().mkpath(QString::fromLocal8Bit(folder));
  image.save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(folder), QLatin1String(name)));
  if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
    QTest::qWait(300);
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        QStringLiteral("%1/%2-screen.png").arg(QString::fromLocal8Bit(folder), QLatin1String(name)));
  }
}

}  // namespace zeloran::testing

namespace zeloran::testing {

// Types any text, Arabic included, as key presses carrying the characters.
inline void type(QWidget* w, const QString& text) {
  for (QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(w, &release);
  }
}

// Presses `button` on `handle`, moves the pointer by `by` with the button held, releases.
inline void drag(QWidget* handle, Qt::MouseButton button, QPoint by) {
  const QPoint local(5, 5);
  const QPoint global = handle->mapToGlobal(local);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
  QApplication::sendEvent(handle, &press);
  QMouseEvent move(QEvent::MouseMove, local + by, global + by, Qt::NoButton, button, Qt::NoModifier);
  QApplication::sendEvent(handle, &move);
  QMouseEvent release(QEvent::MouseButtonRelease, local + by, global + by, button, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(handle, &release);
}

}  // namespace zeloran::testing
