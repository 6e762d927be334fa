/*
 * Sets up a fixed-size tool window centred on the screen, then paints one picture over its whole
 * area and a line of text across the top.
 */
#include "windows/WaitWindow.h"

#include <QPainter>

#include "platform/qt/ToolWindows.h"
#include "windows/Common.h"

namespace zeloran {

WaitWindow::WaitWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Z_Wait"));
  makeToolWindow(*this);
  setFont(uiFont(16));
  setFixedSize(px(kWidth), px(kHeight));
  setToolTip(QStringLiteral("يفتح معالج النصوص المستند، ثم يظهر شريط البرنامج"));
  // Centring depends on the window's size, so it follows setFixedSize.
  centreOnScreen(*this);
}

void WaitWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawArtwork(painter, QStringLiteral("wait"), QRectF(rect()));
  painter.setPen(QColor(0xfb, 0xf7, 0xee));
  painter.drawText(QRect(0, 0, width(), height() * 22 / 100), Qt::AlignCenter, QStringLiteral("لحظات من فضلك..."));
}

}  // namespace zeloran
