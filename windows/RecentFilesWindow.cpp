#include "windows/RecentFilesWindow.h"

#include <QCoreApplication>
#include <QPainter>
#include <array>

#include "app/StartWindow.h"
#include "platform/qt/QtText.h"
#include "platform/qt/ToolWindows.h"
#include "windows/BookTempWindow.h"
#include "windows/Common.h"
#include "windows/WaitWindow.h"

namespace zeloran {
namespace {

struct Button {
  int left;
  const char16_t* tip;
};
// Image1(0-3): new document, book template, recent files, web page.
constexpr std::array<Button, 4> kButtons = {{{1590, u"إنشاء ملف وورد جديد"}, {840, u"فتح ملف وورد"},
                                             {2370, u"فتح ملف وورد سابق"}, {90, u"صفحة البرنامج"}}};
constexpr int kButtonTop = 390, kButtonWidth = 705, kButtonHeight = 1005;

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
  hover_->setAttribute(Qt::WA_TransparentForMouseEvents);

  for (int i = 0; i < static_cast<int>(kButtons.size()); ++i) {
    auto* button = new Hotspot(this, QStringLiteral("Image1_%1").arg(i));
    button->setGeometry(pxRect(kButtons[i].left, kButtonTop, kButtonWidth, kButtonHeight));
    button->setToolTip(QString::fromUtf16(kButtons[i].tip));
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
  hover_->raise();
  auto* close = new Hotspot(this, QStringLiteral("Image3"));
  close->setGeometry(pxRect(60, 15, 375, 315));
  close->setPicture(QStringLiteral("close"));
  connect(close, &Hotspot::clicked, this, [this] {
    if (onQuit) onQuit();
  });
  startUp_ = new Hotspot(this, QStringLiteral("PicStartUp"));
  startUp_->setGeometry(pxRect(30, 30, 5475, 1725));
  startUp_->setPicture(QStringLiteral("startup"));
  refresh();
}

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
    rows_[i]->setText(toQString(m_.rows[i]));
    rows_[i]->setToolTip(pathToQString(m_.List1[i]));
    rows_[i]->setGeometry(pxRect(StartWindow::kRowLeft, m_.rowTops[i], StartWindow::kRowWidth, StartWindow::kRowHeight));
  }

  if (m_.waitShown && !wait_) {
    wait_ = new WaitWindow;
    wait_->show();
  } else if (!m_.waitShown && wait_) {
    wait_->deleteLater();
    wait_ = nullptr;
  }
  if (m_.chooserShown && !chooser_) {
    chooser_ = new BookTempWindow(m_);
    if (topmost_) topmost_->registerWindow(WindowName::BookTemp, chooser_);
    chooser_->show();
  } else if (!m_.chooserShown && chooser_) {
    chooser_->deleteLater();  // the chooser's own click may be running
    chooser_ = nullptr;
  }
  if (chooser_) chooser_->refresh();

  setEnabled(m_.enabled);
  if (m_.visible && !placed_) {
    placed_ = true;
    centreOnScreen(*this);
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
}

}  // namespace zeloran
