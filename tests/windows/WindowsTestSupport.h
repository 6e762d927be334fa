// A test engine whose windows are the desktop's, drawn offscreen.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QStringList>
#include <QTabBar>
#include <QWidget>
#include <sqlite3.h>

#include <filesystem>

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

// What a writer clicks: buttons, ticks and option buttons, and the pictures and labels the
// program makes clickable (they show the pointing hand).
inline bool isClickable(const QWidget& w) {
  return qobject_cast<const QAbstractButton*>(&w) ||
         (w.testAttribute(Qt::WA_SetCursor) && w.cursor().shape() == Qt::PointingHandCursor);
}

// The clickable controls of a window, and the tabs of its tab bars, that have no tooltip:
// "window/control (what it shows)". Controls hidden on purpose are passed over; those in a
// panel that is hidden for now are not.
inline QStringList controlsWithoutTooltip(const QWidget& window) {
  QStringList missing;
  auto describe = [&](const QWidget& w, const QString& shown) {
    QString name = w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
    return QStringLiteral("%1/%2 (%3)").arg(window.objectName(), name, shown);
  };
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (w->isHidden() || w->isWindow()) continue;
    if (isClickable(*w) && w->toolTip().trimmed().isEmpty()) {
      const auto* button = qobject_cast<const QAbstractButton*>(w);
      const auto* label = qobject_cast<const QLabel*>(w);
      missing << describe(*w, button ? button->text() : label ? label->text() : QString());
    }
    if (const auto* tabs = qobject_cast<const QTabBar*>(w))
      for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabToolTip(i).trimmed().isEmpty()) missing << describe(*w, QStringLiteral("tab ") + tabs->tabText(i));
  }
  return missing;
}

// An exegesis book in the table and columns the viewer reads, its pages given as SQL rows
// "(nass, Page, Sora, aya, id)", "(...)".
inline void writeExegesisBook(const std::filesystem::path& file, const std::string& rows) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  const std::string sql = "CREATE TABLE b20855 (nass TEXT, Page INTEGER, Sora INTEGER, aya INTEGER, id INTEGER);"
                          "INSERT INTO b20855 VALUES " + rows + ";";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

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
