/*
 * Shows one verse in a read-only box under a draggable title bar and leaves the writing to the
 * preview model. showVerseBelow() asks the model for the verse, while showItem() is handed its
 * text; both fix the window's width, let showText() fill and measure the box, and then set the
 * height. The write actions call the model first and written() after it, so that an owner's
 * onWritten may close the window once the text has been taken from it.
 */
#include "windows/HintWindow.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "core/Engine.h"
#include "platform/qt/QtText.h"
#include "platform/qt/ToolWindows.h"
#include "windows/Common.h"

namespace zeloran {

HintWindow::HintWindow(Engine& engine) : e_(engine), model_(engine) {
  setObjectName(QStringLiteral("Hint"));
  makeToolWindow(*this);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(255, 255, 192));
  setPalette(p);

  auto* title = new QWidget(this);
  title->setObjectName(QStringLiteral("Title"));
  title->setGeometry(0, 0, px(kWidth), px(kTitleHeight));  // follows the window's width
  title->setAutoFillBackground(true);
  QPalette tp = title->palette();
  tp.setColor(QPalette::Window, QColor(0x2E, 0x5E, 0x6E));
  title->setPalette(tp);
  auto* drag = new DragArea(title, this);
  drag->moved = [this] {
    if (onMoved) onMoved();
  };

  auto* close = new Hotspot(title, QStringLiteral("Image2"));
  close->setGeometry(pxRect(60, 45, 330, 300));
  close->setPicture(QStringLiteral("close"));
  close->setToolTip(QStringLiteral("إغلاق المعاينة"));
  connect(close, &Hotspot::clicked, this, &QWidget::close);
  auto* selected = new Hotspot(title, QStringLiteral("Im_selected"));
  // The offsets from the right edge are repeated in resizeEvent() and must change together. At
  // kWidth 6030 this icon starts at 5130 and ends at 5460, the next runs from 5580 to 5910.
  selected->setGeometry(pxRect(kWidth - 900, 35, 330, 330));
  selected->setPicture(QStringLiteral("write-selected"));
  auto* whole = new Hotspot(title, QStringLiteral("Image1"));
  whole->setGeometry(pxRect(kWidth - 450, 35, 330, 330));
  whole->setPicture(QStringLiteral("write-verse"));
  // The common caption, then what this picture in particular writes.
  whole->setToolTip(toQString(kPreviewTooltip) + QStringLiteral("\nكتابة الآية كاملة في المستند"));
  selected->setToolTip(toQString(kPreviewTooltip) +
                       QStringLiteral("\nكتابة الكلمات المحددة بالفأرة من الآية فقط"));
  connect(whole, &Hotspot::clicked, this, &HintWindow::writeWholeVerse);
  connect(selected, &Hotspot::clicked, this, [this] {
    // A selection from 12 to 20 goes to the model as start 12, length 8; an empty one goes as
    // length 0.
    const QTextCursor c = text_->textCursor();
    model_.writeSelected(c.selectionStart(), c.selectionEnd() - c.selectionStart());
    // With nothing selected the writer is told so and stays here to select.
    if (c.hasSelection()) written();
  });

  text_ = new QTextEdit(this);
  text_->setObjectName(QStringLiteral("Text1"));
  text_->setReadOnly(true);
  text_->setFrameStyle(0);
  text_->setFont(uiFont(12));
  text_->setLayoutDirection(Qt::RightToLeft);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette xp = text_->palette();
  xp.setColor(QPalette::Base, QColor(255, 255, 192));
  text_->setPalette(xp);
  text_->move(px(kTextLeft), px(kTextTop));
  // The window is still hidden, so Qt holds the resize event back until it is shown.
  resize(px(kWidth), px(2000));
  model_.load();
}

void HintWindow::writeWholeVerse() {
  model_.writeWholeVerse();
  written();
}

void HintWindow::writeChosenResult() {
  model_.writeChosenResult();
  written();
}

void HintWindow::written() {
  if (onWritten) onWritten();
}

// Reads the window's present width, so callers fix that before calling and take the box's height
// only afterwards.
void HintWindow::showText(const PreviewText& text) {
  text_->setPlainText(toQString(text.text));
  QTextCursor all(text_->document());
  all.select(QTextCursor::Document);
  QTextBlockFormat f;
  // Without AlignAbsolute Qt would mirror the alignment in a right-to-left paragraph and put the
  // text on the left.
  f.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
  f.setLayoutDirection(Qt::RightToLeft);
  all.mergeBlockFormat(f);
  // The box is as tall as the verse needs at the window's width less 200.
  const int w = width() - px(200);
  text_->document()->setTextWidth(w);
  text_->setFixedSize(w, static_cast<int>(text_->document()->size().height()) + 4);
  text_->document()->setTextWidth(text_->viewport()->width());
  QTextCursor mark(text_->document());
  // The first call sets the anchor and the second moves only the position: start 10 and length 5
  // select characters 10 to 15.
  mark.setPosition(text.selectionStart);
  mark.setPosition(text.selectionStart + text.selectionLength, QTextCursor::KeepAnchor);
  text_->setTextCursor(mark);
}

void HintWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The title bar spans the window; the two write icons keep to its right end.
  findChild<QWidget*>(QStringLiteral("Title"))->setFixedWidth(width());
  // The children are found by object name, so renaming one in the constructor would make this
  // lookup return null.
  findChild<QWidget*>(QStringLiteral("Im_selected"))->move(width() - px(900), px(35));
  findChild<QWidget*>(QStringLiteral("Image1"))->move(width() - px(450), px(35));
}

// On false the window is left as it was, shown or not; the caller decides whether to close it.
bool HintWindow::showVerseBelow(const QRect& toolbar) {
  if (!model_.showVerse()) return false;
  setFixedWidth(toolbar.width());
  showText(model_.shown());
  setFixedHeight(text_->y() + text_->height() + px(200));
  move(toolbar.left(), toolbar.top() + toolbar.height() + px(50));
  show();
  return true;
}

// The height is the caller's and not measured from the text, so a longer verse is cut off at the
// window's edge. The position is the caller's too.
void HintWindow::showItem(int item, const PreviewText& text, int height) {
  model_.showItem(item, text);
  setFixedWidth(px(kWidth));
  showText(text);
  setFixedHeight(height);
  show();
}

}  // namespace zeloran
