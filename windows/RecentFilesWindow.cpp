/*
 * Draws the start window from its model and passes clicks back to it. The constructor builds the
 * fixed parts, and refresh then brings the widgets into line with the model: size, start-up
 * picture, file rows, wait window, template chooser, enabled state, position and visibility. Click
 * handlers call the model and change no widgets themselves, so a change in the model appears here
 * when refresh is called. The wait window and the chooser are separate windows without a parent,
 * held by guarded pointers and created or dropped as the model's flags change.
 */
#include "windows/RecentFilesWindow.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <array>

#include "app/StartWindow.h"
#include "platform/qt/QtText.h"
#include "platform/qt/ToolWindows.h"
#include "windows/BookTempWindow.h"
#include "windows/Common.h"
#include "windows/WaitWindow.h"

namespace zeloran {
namespace {

// The place in the table is the picture's number, used by the object names, the click switch and
// caption(), so reordering it changes what a click does. On screen the order from the left is 3,
// 1, 0, 2, as the left values 90, 840, 1590 and 2370 say.
struct Button {
  int left;
  const char16_t* tip;
  const char16_t* caption;  // under the picture: what the way gives
};
// Image1(0-3): new document, book template, recent files, web page.
constexpr std::array<Button, 4> kButtons = {{{1590, u"إنشاء ملف وورد جديد", u"مستند جديد"},
                                             {840, u"فتح ملف وورد", u"قالب كتاب"},
                                             {2370, u"فتح ملف وورد سابق", u"ملف سابق"},
                                             {90, u"صفحة البرنامج", u"الموقع"}}};
constexpr int kButtonTop = 390, kButtonWidth = 705, kButtonHeight = 1005;
// The caption's place in a picture, below its drawing.
constexpr int kCaptionTop = 720, kCaptionHeight = 260, kCaptionMargin = 25;

// The largest interface font up to `points` in which the text fits the box.
QFont fittingFont(const QString& text, const QRect& box, double points) {
  // Starting from 10, sizes 10, 9.5 and so on down to 6.5 are measured. If none fits, the 6.5 font
  // is returned anyway and the text may overflow its box.
  QFont font = uiFont(points);
  for (; points > 6; points -= 0.5) {
    font = uiFont(points);
    const QRect needed = QFontMetrics(font).boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, text);
    if (needed.width() <= box.width() && needed.height() <= box.height()) break;
  }
  return font;
}

// Centres a window on the screen the writer works on (the pointer's), wholly inside the part
// of it that panels leave free.
void centreOnItsScreen(QWidget& window) {
  // screenAt gives null when the pointer is on no screen; the window's own screen, then the
  // primary one, stand in.
  QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
  if (!screen) screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect free = screen->availableGeometry();
  const QSize size = window.frameGeometry().size().expandedTo(window.size());
  QPoint at = free.center() - QPoint(size.width() / 2, size.height() / 2);
  // QRect::right() is left + width - 1, hence the + 1. On a free area from 0, 1000 wide, a window
  // of 400 may start at 600 at most. One of 1200 would give -200, so max raises the limit to 0:
  // clamp needs its bounds in order, and the left edge stays visible.
  at.setX(std::clamp(at.x(), free.left(), std::max(free.left(), free.right() + 1 - size.width())));
  at.setY(std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() + 1 - size.height())));
  window.move(at);
}

}  // namespace

RecentFilesWindow::RecentFilesWindow(StartWindow& model, QtTopmost* topmost) : m_(model), topmost_(topmost) {
  setObjectName(QStringLiteral("RecentFiles"));
  makeToolWindow(*this);
  setFont(uiFont(12));
  new DragArea(this, this);

  hover_ = new QLabel(this);
  hover_->setObjectName(QStringLiteral("Image2"));
  static_cast<QLabel*>(hover_)->setPixmap(artwork(QStringLiteral("start-hover"), QSize(px(kButtonWidth), px(kButtonHeight))));
  hover_->setGeometry(pxRect(-2000, kButtonTop, kButtonWidth, kButtonHeight));  // out of sight at first
  // The frame lies above the picture it marks and would otherwise take that picture's clicks.
  hover_->setAttribute(Qt::WA_TransparentForMouseEvents);

  for (int i = 0; i < static_cast<int>(kButtons.size()); ++i) {
    auto* button = new Hotspot(this, QStringLiteral("Image1_%1").arg(i));
    button->setGeometry(pxRect(kButtons[i].left, kButtonTop, kButtonWidth, kButtonHeight));
    button->setToolTip(QString::fromUtf16(kButtons[i].tip));
    button->setAccessibleName(QString::fromUtf16(kButtons[i].caption));
    // Nothing moves the frame away when the pointer leaves, so it stays on the picture last
    // entered.
    connect(button, &Hotspot::entered, this, [this, button] { hover_->move(button->pos()); });
    connect(button, &Hotspot::clicked, this, [this, i] {
      switch (i) {
        case 0: m_.newDocument(); break;
        case 1: m_.chooseTemplate(); break;
        case 2: m_.listRecentFiles(); break;
        default: m_.openWebPage(); break;
      }
    });
  }
  // Siblings made later lie on top, so the frame, made first, has to be raised over the four
  // pictures.
  hover_->raise();
  auto* close = new Hotspot(this, QStringLiteral("Image3"));
  close->setGeometry(pxRect(60, 15, 375, 315));
  close->setPicture(QStringLiteral("close"));
  close->setToolTip(QStringLiteral("إغلاق البرنامج"));
  connect(close, &Hotspot::clicked, this, [this] {
    if (onQuit) onQuit();
  });
  // While visible, it covers the four picture buttons. It must exist before the refresh below,
  // which uses it.
  startUp_ = new Hotspot(this, QStringLiteral("PicStartUp"));
  startUp_->setGeometry(pxRect(30, 30, 5475, 1725));
  startUp_->setPicture(QStringLiteral("startup"));
  refresh();
}

// Neither window has a parent, so they are deleted here; a pointer already cleared makes its
// delete do nothing.
RecentFilesWindow::~RecentFilesWindow() {
  delete chooser_.data();
  delete wait_.data();
}

Hotspot* RecentFilesWindow::spot(const QString& name) const { return findChild<Hotspot*>(name); }
BookTempWindow* RecentFilesWindow::chooser() const { return chooser_.data(); }
WaitWindow* RecentFilesWindow::waitWindow() const { return wait_.data(); }

void RecentFilesWindow::refresh() {
  setFixedSize(px(StartWindow::kWidth), px(m_.height));
  startUp_->setVisible(m_.startUpPicture);
  if (m_.startUpPicture) startUp_->raise();
  // Rows are added when the list outgrows them and never removed, only hidden: after three files
  // and then one, rows 1 and 2 stay hidden for reuse. Row i therefore keeps its number, and its
  // click can hold i. The model's rowTops and List1 must be at least as long as its rows.
  for (std::size_t i = rows_.size(); i < m_.rows.size(); ++i) {
    auto* row = new Hotspot(this, QStringLiteral("ReFile%1").arg(i));
    row->setAlignment(Qt::AlignRight | Qt::AlignVCenter | Qt::AlignAbsolute);
    row->setStyleSheet(QStringLiteral("color:#1d4450;"));
    row->setCursor(Qt::PointingHandCursor);
    connect(row, &Hotspot::clicked, this, [this, i] { m_.openRecentFile(static_cast<int>(i)); });
    rows_.push_back(row);
  }
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const bool shown = i < m_.rows.size();
    rows_[i]->setVisible(shown);
    if (!shown) continue;
    // Comes before the text, because the shortening measures the row's width.
    rows_[i]->setGeometry(pxRect(StartWindow::kRowLeft, m_.rowTops[i], StartWindow::kRowWidth, StartWindow::kRowHeight));
    // A long name loses its middle, never its start or its end; the whole path is the tooltip.
    rows_[i]->setText(rows_[i]->fontMetrics().elidedText(toQString(m_.rows[i]), Qt::ElideMiddle,
                                                         rows_[i]->contentsRect().width()));
    rows_[i]->setToolTip(pathToQString(m_.List1[i]));
  }

  if (m_.waitShown && !wait_) {
    wait_ = new WaitWindow;
    wait_->show();
  } else if (!m_.waitShown && wait_) {
    wait_->deleteLater();
    // Cleared at once, since the deletion happens later: a refresh in between may then make a new
    // window.
    wait_ = nullptr;
  }
  if (m_.chooserShown && !chooser_) {
    chooser_ = new BookTempWindow(m_);
    if (topmost_) topmost_->registerWindow(WindowName::BookTemp, chooser_);
    centreOnItsScreen(*chooser_);
    chooser_->show();
  } else if (!m_.chooserShown && chooser_) {
    chooser_->deleteLater();  // the chooser's own click may be running
    chooser_ = nullptr;
  }
  if (chooser_) chooser_->refresh();

  // Disabling reaches the child widgets but not the chooser or the wait window, which can still be
  // used.
  setEnabled(m_.enabled);
  // Centred when first shown and again when the list makes it taller.
  if (m_.visible && placedHeight_ != height()) {
    // Remembering the height leaves a dragged window where it is as long as the height stays the
    // same. The initial -1 matches no height, so the first visible refresh centres it.
    placedHeight_ = height();
    centreOnItsScreen(*this);
  }
  setVisible(m_.visible);
}

void RecentFilesWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0xfb, 0xf7, 0xee));
  drawArtwork(painter, QStringLiteral("start-window"), QRectF(pxRect(0, 0, StartWindow::kWidth, StartWindow::kHeight)));
  painter.setPen(QColor(0xfb, 0xf7, 0xee));
  painter.setFont(uiFont(14));
  painter.drawText(pxRect(3250, 1300, 1950, 380), Qt::AlignCenter, QStringLiteral("زيلوران الثاني"));
  painter.setPen(QColor(0x1d, 0x44, 0x50));
  for (const Button& button : kButtons) {
    const QString caption = QString::fromUtf16(button.caption);
    // For the picture at 90 the box starts at 115, 1110 and is 655 by 260, ending at 1370, above
    // the picture's lower edge at 1395.
    const QRect box = pxRect(button.left + kCaptionMargin, kButtonTop + kCaptionTop, kButtonWidth - 2 * kCaptionMargin,
                             kCaptionHeight);
    painter.setFont(fittingFont(caption, box, 10));
    painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, caption);
  }
}

// A number outside 0 to 3 gives an empty string.
QString RecentFilesWindow::caption(int picture) {
  return picture >= 0 && picture < static_cast<int>(kButtons.size()) ? QString::fromUtf16(kButtons[picture].caption)
                                                                      : QString();
}

}  // namespace zeloran
