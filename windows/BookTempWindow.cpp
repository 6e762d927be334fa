/*
 * Lays clickable hotspots over one painted picture of the chooser and passes each click to the
 * start window's model. The window keeps no state of its own about the choice: refresh() reads
 * chooserWaitShown from the model, so it has to be called again whenever that flag changes. The
 * constructor calls it last, once the wait strip exists.
 */
#include "windows/BookTempWindow.h"

#include <QLabel>
#include <QPainter>
#include <array>

#include "app/StartWindow.h"
#include "platform/qt/ToolWindows.h"
#include "windows/Common.h"

namespace zeloran {
namespace {

// These lefts, kCaptions and kTips share one index, which is also the template number given to the
// model, so they have to keep the same order. The last picture ends at 3915 + 975 = 4890, short of
// the heading painted from 4950.
constexpr std::array<int, 4> kPictureLefts = {570, 1680, 2805, 3915};
constexpr int kPictureTop = 120, kPictureWidth = 975, kPictureHeight = 1425;
constexpr std::array<const char16_t*, 4> kCaptions = {u"A4", u"13×19.5 سم", u"9×14 سم", u"6×9.7 سم"};
constexpr std::array<const char16_t*, 4> kTips = {u"مستند جديد بصفحة A4", u"كتاب جديد بصفحة 13×19.5 سم",
                                                  u"كتاب جديد بصفحة 9×14 سم", u"كتاب جديد بصفحة 6×9.7 سم"};

}  // namespace

BookTempWindow::BookTempWindow(StartWindow& model) : m_(model) {
  setObjectName(QStringLiteral("BookTemp"));
  makeToolWindow(*this);
  setFont(uiFont(11));
  setFixedSize(px(kWidth), px(kHeight));
  for (int i = 0; i < 4; ++i) {
    auto* picture = new Hotspot(this, QStringLiteral("ImTemp%1").arg(i));
    picture->setGeometry(pxRect(kPictureLefts[i], kPictureTop, kPictureWidth, kPictureHeight));
    picture->setToolTip(QString::fromUtf16(kTips[i]));
    // i is captured by value, since the loop variable is gone by the time of a click.
    connect(picture, &Hotspot::clicked, this, [this, i] { m_.makeTemplateDocument(i); });
  }
  auto* close = new Hotspot(this, QStringLiteral("ImTemp4"));
  close->setGeometry(pxRect(45, 60, 480, 1530));
  close->setToolTip(QStringLiteral("إغلاق القوالب والعودة إلى نافذة البدء"));
  connect(close, &Hotspot::clicked, this, [this] { m_.closeChooser(); });
  auto* wait = new QLabel(QStringLiteral("جارٍ إنشاء المستند من القالب..."), this);
  wait->setObjectName(QStringLiteral("Picture2"));
  wait->setAlignment(Qt::AlignCenter);
  wait->setFont(uiFont(16));
  wait->setStyleSheet(QStringLiteral("background:#1d4450;color:#fbf7ee;"));
  // Spans 15 to 6105 across, over the pictures and the closing strip, so a click cannot reach them
  // while it shows.
  wait->setGeometry(pxRect(15, 60, 6090, 1530));
  wait_ = wait;
  refresh();
}

Hotspot* BookTempWindow::spot(const char* name) const { return findChild<Hotspot*>(QString::fromLatin1(name)); }

void BookTempWindow::refresh() {
  wait_->setVisible(m_.chooserWaitShown);
  if (m_.chooserWaitShown) wait_->raise();
}

void BookTempWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawArtwork(painter, QStringLiteral("book-templates"), QRectF(rect()));
  painter.setPen(QColor(0xfb, 0xf7, 0xee));
  painter.setFont(uiFont(14));
  painter.drawText(pxRect(4950, 120, 1200, 1425), Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("اختر قالب الكتاب"));
  painter.setFont(uiFont(10));
  painter.setLayoutDirection(Qt::LeftToRight);  // width before height, as the file names give them
  // Each caption lies inside the foot of its picture: top 120 + 1425 - 330 = 1215, bottom 1515, 30
  // twips above the picture's edge.
  for (int i = 0; i < 4; ++i)
    painter.drawText(pxRect(kPictureLefts[i], kPictureTop + kPictureHeight - 330, kPictureWidth, 300), Qt::AlignCenter,
                     QString::fromUtf16(kCaptions[i]));
}

}  // namespace zeloran
