// What every window shares: twips to screen pixels, the interface fonts, the artwork, and a
// clickable area that shows a picture or a caption over a window's body.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <functional>

#include "app/WindowPlace.h"

class QApplication;
class QScreen;

namespace zeloran {

// Geometry is designed in twips (1/1440 inch); the screen's logical resolution converts it.
int px(int twips);
int twips(int pixels);
QRect pxRect(int left, int top, int width, int height);

// The interface font: an installed Arabic face stands in for the program's own design font.
inline const char* const kUiFontFamily = "Amiri";
QFont uiFont(double points);

// The resource path of a picture of the program's artwork.
QString artworkFile(const QString& name);
// A picture of the program's artwork (":/artwork/<name>.svg") drawn into a rectangle.
void drawArtwork(QPainter& painter, const QString& name, const QRectF& target);
// The same drawn at a size in pixels.
QPixmap artwork(const QString& name, QSize size);

// Centres a window on its screen.
void centreOnScreen(QWidget& window);

inline Box toBox(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
inline QRect toRect(const Box& b) { return QRect(b.left, b.top, b.width, b.height); }

// The toolbar while it is shown (the top-level window named "TopBar"), else null.
const QWidget* shownToolbar();
// The screen that holds a rectangle's centre, else the primary screen.
QScreen* screenFor(const QRect& area);
// Moves a window as near as it can to `wanted` (its top left corner, the size its own) wholly
// on the screen that holds the toolbar, beside the toolbar and not over it. Without a
// toolbar shown, on the screen it was meant for. The window manager of a Wayland desktop
// places windows itself and ignores this.
void placeBesideToolbar(QWidget& window, QPoint wanted);
// Every window the application opens, as it is shown, placed so (the toolbar itself, menus
// and tooltips excepted); a window that moves when shown is moved again by the caller.
void placeWindowsWhenShown(QApplication& app);

// A colour given as 0x00BBGGRR.
inline QColor bgrColour(unsigned value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

// Fills a widget's background with a colour given as 0x00BBGGRR (a hotspot included).
void fillWith(QWidget* widget, unsigned bgr);

// A transparent hit area: an optional picture or caption, a click, the pointer over it.
class Hotspot : public QLabel {
  Q_OBJECT
 public:
  explicit Hotspot(QWidget* parent, const QString& objectName);
  void setPicture(const QString& artworkName);  // drawn to the hotspot's size
  const QString& picture() const { return picture_; }

 signals:
  void pressed();
  void clicked();
  void doubleClicked();
  void entered();

 protected:
  void mousePressEvent(QMouseEvent* event) override;  // taken: a press on an icon drags nothing
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QString picture_;
};

// Drags a frameless window by a part of it with the left button; `moved` runs after each move,
// `dropped` when the button is let go after a drag.
class DragArea : public QObject {
 public:
  DragArea(QWidget* handle, QWidget* window);
  std::function<void()> moved;
  std::function<void()> dropped;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  QPoint anchor_;
  bool dragging_ = false;
  bool dragged_ = false;
};

}  // namespace zeloran
