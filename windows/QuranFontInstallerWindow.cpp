#include "windows/QuranFontInstallerWindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "app/PageFonts.h"
#include "platform/qt/QtText.h"
#include "platform/qt/ToolWindows.h"
#include "windows/Common.h"

namespace zeloran {
namespace {

constexpr int kWidth = 8000, kHeight = 2325, kBandHeight = 525;
constexpr unsigned kBandColour = 0x00E0E0E0;

}  // namespace

QuranFontInstallerWindow::QuranFontInstallerWindow(PageFontInstaller& installer) : installer_(installer) {
  setObjectName(QStringLiteral("QuranFontInstaller"));
  makeToolWindow(*this);
  setFixedSize(px(kWidth), px(kHeight));
  setAutoFillBackground(true);

  auto* band = new QWidget(this);
  band->setObjectName(QStringLiteral("Picture4"));
  band->setGeometry(0, 0, px(kWidth), px(kBandHeight));
  band->setAutoFillBackground(true);
  QPalette bp = band->palette();
  bp.setColor(QPalette::Window, bgrColour(kBandColour));
  band->setPalette(bp);
  auto* title = new QLabel(toQString(kInstallerTitle), band);
  title->setObjectName(QStringLiteral("Label2"));
  title->setFont(uiFont(12));
  title->setAlignment(Qt::AlignCenter);
  title->setGeometry(band->rect());

  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("Label1"));
  count_->setFont(uiFont(24));
  count_->setAlignment(Qt::AlignCenter);
  count_->setGeometry(0, px(kBandHeight), px(kWidth), px(kHeight - kBandHeight));
  new DragArea(this, this);
  refresh();
}

void QuranFontInstallerWindow::showCentred() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  move(area.center() - QPoint(width() / 2, height() / 2));
  show();
}

void QuranFontInstallerWindow::refresh() {
  count_->setText(toQString(installer_.Label1));
  count_->repaint();
  QCoreApplication::processEvents();
}

}  // namespace zeloran
