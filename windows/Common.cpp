/*
 * Turns twip measures into screen pixels, draws the built-in artwork and places windows beside the
 * toolbar. A hotspot asks for a pixmap of its own size, which goes through the one drawing
 * routine, backed by SVG or by ready-made images as the build chooses. Window placement starts
 * from an application-wide event filter, so it takes effect once that filter is installed. The
 * toolbar and the screen resolution are looked up afresh on each use, so a change in either counts
 * from the next call.
 */
#include "windows/Common.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>
#ifdef ZELORAN_RASTER_ARTWORK
#include "windows/ArtworkRaster.h"
#else
#include <QSvgRenderer>
#endif

// The artwork is compiled into the windows library; a static library needs it registered.
static void registerArtwork() { Q_INIT_RESOURCE(artwork); }

namespace zeloran {
namespace {

double dotsPerInch() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->logicalDotsPerInch() : 96.0;
}

}  // namespace

// At 96 dots per inch a pixel is 15 twips, so 6210 twips give 414 pixels.
int px(int twips) { return static_cast<int>(std::lround(twips * dotsPerInch() / 1440.0)); }
int twips(int pixels) { return static_cast<int>(std::lround(pixels * 1440.0 / dotsPerInch())); }
// Position and size are rounded separately, so the right edge can differ by a pixel from px(left +
// width): at 96 dots per inch, left 7 and width 7 both give 0, while 14 gives 1.
QRect pxRect(int left, int top, int width, int height) { return QRect(px(left), px(top), px(width), px(height)); }

QFont uiFont(double points) {
  QFont f(QString::fromLatin1(kUiFontFamily));
  f.setPointSizeF(points);
  return f;
}

QString artworkFile(const QString& name) {
  // The static initialiser registers the resources on the first call, before any path into them is
  // used.
  static const bool registered = (registerArtwork(), true);
  (void)registered;
  return QStringLiteral(":/artwork/%1.svg").arg(name);
}

#ifdef ZELORAN_RASTER_ARTWORK
// A Qt without its SVG module: the art comes as pictures made on the build host
// (":/artwork/<name>/<width>x<height>.png"), the picture for the device's pixels.
void drawArtwork(QPainter& painter, const QString& name, const QRectF& target) {
  static const bool registered = (registerArtwork(), true);
  (void)registered;
  // The target is in logical units: a 24 by 24 target on a device of ratio 2 needs a picture of 48
  // by 48.
  const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  QImage image = rasterArtwork(QStringLiteral(":/artwork/") + name, (target.size() * ratio).toSize());
  if (image.isNull()) return;
  image.setDevicePixelRatio(ratio);
  painter.drawImage(target, image);
}
#else
void drawArtwork(QPainter& painter, const QString& name, const QRectF& target) {
  QSvgRenderer renderer(artworkFile(name));
  if (renderer.isValid()) renderer.render(&painter, target);
}
#endif

QPixmap artwork(const QString& name, QSize size) {
  // An empty size becomes one transparent pixel, since a painter cannot open on a null pixmap.
  QPixmap pixmap(size.isEmpty() ? QSize(1, 1) : size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  drawArtwork(painter, name, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
  return pixmap;
}

void fillWith(QWidget* widget, unsigned bgr) {
  // A hotspot's translucent attribute also switches on the no-system-background one, and clearing
  // the first leaves the second set. Both must go, or the palette colour is not painted.
  widget->setAttribute(Qt::WA_TranslucentBackground, false);
  widget->setAttribute(Qt::WA_NoSystemBackground, false);
  widget->setAutoFillBackground(true);
  QPalette p = widget->palette();
  p.setColor(widget->backgroundRole(), bgrColour(bgr));
  widget->setPalette(p);
}

Hotspot::Hotspot(QWidget* parent, const QString& objectName) : QLabel(parent) {
  setObjectName(objectName);
  setAlignment(Qt::AlignCenter);
  setAttribute(Qt::WA_TranslucentBackground);
  setCursor(Qt::PointingHandCursor);
}

void Hotspot::setPicture(const QString& artworkName) {
  // The name is kept so that a resize can draw the picture again at the new size instead of
  // stretching the old pixmap.
  picture_ = artworkName;
  setPixmap(artwork(picture_, size()));
}

void Hotspot::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) emit pressed();
}

void Hotspot::mouseReleaseEvent(QMouseEvent* event) {
  // A press dragged off the hotspot before release gives no click. A double click emits pressed,
  // clicked, doubleClicked, then clicked again.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void Hotspot::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit doubleClicked();
}

void Hotspot::enterEvent(QEnterEvent* event) {
  emit entered();
  QLabel::enterEvent(event);
}

void Hotspot::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  if (!picture_.isEmpty()) setPixmap(artwork(picture_, size()));
}

// The handle owns this object, so the filter goes when the handle does; the window must live as
// long.
DragArea::DragArea(QWidget* handle, QWidget* window) : QObject(handle), window_(window) {
  handle->installEventFilter(this);
}

bool DragArea::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* e = static_cast<QMouseEvent*>(event);
      dragging_ = e->button() == Qt::LeftButton;
      dragged_ = false;
      // Global coordinates are needed because the handle moves along with the window.
      anchor_ = e->globalPosition().toPoint();
      break;
    }
    case QEvent::MouseMove: {
      auto* e = static_cast<QMouseEvent*>(event);
      if (!dragging_ || !(e->buttons() & Qt::LeftButton)) break;
      const QPoint now = e->globalPosition().toPoint();
      window_->move(window_->pos() + (now - anchor_));
      // The anchor advances with each move, so the next step adds just the new distance to
      // wherever the window then stands, including any shift made by the moved callback.
      anchor_ = now;
      dragged_ = true;
      if (moved) moved();
      break;
    }
    case QEvent::MouseButtonRelease:
      // A plain click on the handle never set dragged_, so it does not count as a drop.
      if (dragging_ && dragged_ && dropped) dropped();
      dragging_ = dragged_ = false;
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

namespace {

// The program's windows are placed as they are shown: before the window system maps them.
class PlaceWhenShown : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    const Qt::WindowType type = w->windowType();
    const bool placed = w->isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool);
    if (placed && w != shownToolbar() && w->objectName() != QLatin1String("TopBar")) placeBesideToolbar(*w, w->pos());
    // Returning false lets the show event go on to the widget.
    return false;
  }
};

}  // namespace

const QWidget* shownToolbar() {
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("TopBar") && w->isVisible()) return w;
  return nullptr;
}

QScreen* screenFor(const QRect& area) {
  // A centre that lies on no screen, as in a gap between monitors, gives null here.
  QScreen* screen = QGuiApplication::screenAt(area.center());
  return screen ? screen : QGuiApplication::primaryScreen();
}

// A place on another screen is first carried over by the offset between the screens: with the
// toolbar's at x 0 and the other at x 1920, a wanted x of 2020 becomes 100. The result is then
// fitted to the available area, which leaves out task bars and docks.
void placeBesideToolbar(QWidget& window, QPoint wanted) {
  const QWidget* bar = shownToolbar();
  QRect want(wanted, window.frameGeometry().size());
  QScreen* meant = screenFor(want);
  QScreen* screen = bar ? screenFor(bar->frameGeometry()) : meant;
  if (!screen) return;
  // Meant for another screen than the toolbar's: the same place on the toolbar's.
  if (meant && meant != screen) want.translate(screen->geometry().topLeft() - meant->geometry().topLeft());
  const Box toolbar = bar ? toBox(bar->frameGeometry()) : Box{};
  const Box place = placeBeside(toBox(want), toBox(screen->availableGeometry()), toolbar, px(50));
  window.move(place.left, place.top);  // a window's position is its frame's
}

// The application owns the filter. Each call adds another one, so one call is enough.
void placeWindowsWhenShown(QApplication& app) { app.installEventFilter(new PlaceWhenShown(&app)); }

void centreOnScreen(QWidget& window) {
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  window.move(screen->geometry().center() - QPoint(window.width() / 2, window.height() / 2));
}

}  // namespace zeloran
