/*
 * Shows one page of search results and passes the writer's choice on to the preview window. The
 * labels are built once in the constructor; afterwards a page turn goes through the model and then
 * showPage, which refills them. Pointer, click and arrow keys all meet in hoverRow, which asks the
 * model for the row's text, colours the row and fills the preview; writeChosen then writes through
 * the preview, not from the labels. Rows count from 1 in the model and in the labels' "row"
 * property but from 0 in rows_, and row 0 means no row.
 */
#include "windows/ResultWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include "core/Engine.h"
#include "platform/qt/QtText.h"
#include "platform/qt/ToolWindows.h"
#include "windows/Common.h"
#include "windows/HintWindow.h"
#include "settings/Styles.h"

namespace zeloran {
namespace {

constexpr int kTitleHeight = 375, kPanelLeft = 30, kPanelTop = 375;
constexpr int kRowTop = 45, kRowHeight = 285, kRowGap = 80;
// Red is the lowest byte: 209 * 65536 + 159 * 256 + 129 = 13737857.
constexpr unsigned kHighlight = 13737857;  // red 129, green 159, blue 209
const QString kRowTip = QStringLiteral("انقر لعرض الآية، وانقر مرتين أو اضغط Enter لكتابتها في المستند");

struct Column {
  const char* name;
  int left, width;
  Qt::Alignment align;
};
// The order is fixed: showPage takes column 0 as the sorah, 1 as the ayah and 2 as the verse. The
// lefts count from the rows panel, not from the window. AlignAbsolute keeps the verse on the right
// even where Qt mirrors a right-to-left layout.
constexpr std::array<Column, 3> kColumns = {{{"ReSorah", 990, 885, Qt::AlignCenter},
                                             {"ReAyah", 450, 495, Qt::AlignCenter},
                                             {"ReVerse", 1920, 3690, Qt::AlignRight | Qt::AlignVCenter | Qt::AlignAbsolute}}};

}  // namespace

ResultWindow::ResultWindow(Engine& engine, HintWindow& preview, int width)
    : e_(engine), preview_(preview), model_(engine) {
  setObjectName(QStringLiteral("Result"));
  makeToolWindow(*this);
  // Qt deletes the window through its event loop after close(), so closeWithPreview can still call
  // onClosedByWriter on its last line.
  setAttribute(Qt::WA_DeleteOnClose);

  auto* title = new QWidget(this);
  title->setObjectName(QStringLiteral("Picture3"));
  title->setGeometry(0, 0, width, px(kTitleHeight));
  title->setAutoFillBackground(true);
  QPalette tp = title->palette();
  tp.setColor(QPalette::Window, QColor(0x2E, 0x5E, 0x6E));
  title->setPalette(tp);
  auto* drag = new DragArea(title, this);
  // The preview is a window of its own, so it has to be moved along whenever the list is dragged.
  drag->moved = [this] { placePreview(); };

  auto* closeIcon = new Hotspot(title, QStringLiteral("Image1"));
  closeIcon->setGeometry(pxRect(45, 30, 330, 300));
  closeIcon->setPicture(QStringLiteral("close"));
  closeIcon->setToolTip(QStringLiteral("إغلاق قائمة النتائج ومعاينة الآية"));
  connect(closeIcon, &Hotspot::clicked, this, &ResultWindow::closeWithPreview);
  count_ = new QLabel(title);
  count_->setObjectName(QStringLiteral("Label1"));
  count_->setFont(uiFont(15.75));
  count_->setAlignment(Qt::AlignCenter);
  count_->setGeometry(px(450), 0, width - px(900), px(kTitleHeight));
  QPalette cp = count_->palette();
  cp.setColor(QPalette::WindowText, Qt::white);
  count_->setPalette(cp);
  count_->setToolTip(QStringLiteral("عدد الآيات التي وجدها البحث"));

  auto* previous = new Hotspot(this, QStringLiteral("Picture4"));
  previous->setGeometry(pxRect(45, 330, 345, 330));
  previous->setPicture(QStringLiteral("arrow-up"));
  previous->setToolTip(QStringLiteral("الصفحة السابقة من النتائج"));
  connect(previous, &Hotspot::clicked, this, &ResultWindow::previousPage);
  auto* next = new Hotspot(this, QStringLiteral("Picture2"));
  next->setGeometry(pxRect(30, 3660, 345, 330));
  next->setPicture(QStringLiteral("arrow-down"));
  next->setToolTip(QStringLiteral("الصفحة التالية من النتائج"));
  connect(next, &Hotspot::clicked, this, &ResultWindow::nextPage);

  rowsPanel_ = new QWidget(this);
  rowsPanel_->setObjectName(QStringLiteral("Picture1"));
  rowsPanel_->setGeometry(px(kPanelLeft), px(kPanelTop), width - px(kPanelLeft), px(ResultsModel::kHeight - kPanelTop));
  rowsPanel_->setAttribute(Qt::WA_TransparentForMouseEvents, false);

  thumb_ = new QWidget(rowsPanel_);
  thumb_->setObjectName(QStringLiteral("Shape1"));
  thumb_->setStyleSheet(QStringLiteral("background: #8fb3c4; border-radius: 5px;"));

  for (int r = 0; r < ResultsModel::kRowsPerPage; ++r) {
    for (size_t c = 0; c < kColumns.size(); ++c) {
      // In twips the labels touch: row 0 begins at 45 - 40 = 5 and is 365 high, and row 1 begins
      // at 45 + 365 - 40 = 370. The pointer therefore meets no gap between two rows.
      auto* label = new QLabel(rowsPanel_);
      label->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(kColumns[c].name)).arg(r + 1));
      label->setFont(uiFont(12));
      label->setAlignment(kColumns[c].align);
      label->setAutoFillBackground(true);
      // Each label takes its row's gap too, half above and half below: the interface font's
      // marks above the letters (the madda of آ) reach higher than a 285-twip label.
      label->setGeometry(pxRect(kColumns[c].left, kRowTop + r * (kRowHeight + kRowGap) - kRowGap / 2,
                                kColumns[c].width, kRowHeight + kRowGap));
      // eventFilter serves every label and learns the row from this property; an object without it
      // reads as 0.
      label->setProperty("row", r + 1);
      label->setToolTip(kRowTip);
      label->installEventFilter(this);
      label->hide();
      rows_[r][c] = label;
    }
  }

  // Opened, it takes the keyboard (DesktopWindows), so that arrows, Enter and Escape work at once.
  setFocusPolicy(Qt::StrongFocus);
  // The model must be loaded before the count and the first page are read from it below.
  model_.load();
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  setFixedSize(width, px(ResultsModel::kHeight));
  // The left edge stands at the middle of the screen's width, which leaves the left half for the
  // preview. The size is set first because height() is used here.
  move(area.width() / 2, area.height() / 2 - height() / 2);
  count_->setText(QString::number(model_.resultCount()));
  showPage();
}

// The row is checked before it indexes rows_. isVisibleTo asks whether the label itself is hidden,
// so the answer is right even before the window is shown.
QLabel* ResultWindow::rowLabel(const char* column, int row) const {
  for (size_t c = 0; c < kColumns.size(); ++c)
    if (qstrcmp(kColumns[c].name, column) == 0 && row >= 1 && row <= ResultsModel::kRowsPerPage) {
      QLabel* l = rows_[row - 1][c];
      return l->isVisibleTo(this) ? l : nullptr;
    }
  return nullptr;
}

// Refills the labels from the model's current page and clears every row's highlight colour, so a
// highlight from the page before does not stay. With 3 rows on the page, labels 0 to 2 are filled
// and the rest hidden.
void ResultWindow::showPage() {
  const auto& rows = model_.rows();
  for (int r = 0; r < ResultsModel::kRowsPerPage; ++r) {
    const bool shown = r < static_cast<int>(rows.size());
    for (size_t c = 0; c < kColumns.size(); ++c) {
      QLabel* l = rows_[r][c];
      l->setVisible(shown);
      QPalette p = l->palette();
      p.setColor(QPalette::Window, palette().color(QPalette::Button));
      l->setPalette(p);
      // rows has no entry for a hidden label, so its text must not be looked up.
      if (!shown) continue;
      const Text& text = c == 0 ? rows[r].sorah : c == 1 ? rows[r].ayah : rows[r].verse;
      // A verse longer than its column ends in an ellipsis; the preview shows all of it.
      l->setText(l->fontMetrics().elidedText(toQString(trimBlanks(text)), Qt::ElideRight, l->width() - 4));
    }
  }
  thumb_->setGeometry(px(30), px(model_.thumbTop()), px(255), px(model_.thumbHeight()));
}

void ResultWindow::hoverRow(int row) {
  const PreviewText text = model_.hoverRow(row);
  // The model decides whether the row can be chosen; if it did not take it, colours and preview
  // stay as they are.
  if (model_.highlightedRow() != row) return;
  for (int r = 0; r < ResultsModel::kRowsPerPage; ++r)
    for (QLabel* l : rows_[r]) {
      QPalette p = l->palette();
      // All rows are coloured again, which clears the earlier highlight without having to remember
      // where it was.
      p.setColor(QPalette::Window, r + 1 == row ? bgrColour(kHighlight) : palette().color(QPalette::Button));
      l->setPalette(p);
    }
  // The preview is filled before it is placed, because placePreview reads its width and does
  // nothing while it is hidden.
  preview_.showItem(model_.hoveredItem(), text, height());
  placePreview();
}

void ResultWindow::placePreview() {
  if (!preview_.isVisible()) return;
  // The preview's right edge ends 200 twips left of the list: with the list at 960, a preview 400
  // wide and px(200) giving 13, it goes to 547.
  preview_.move(x() - preview_.width() - px(200), y());
}

void ResultWindow::nextPage() {
  if (model_.nextPage()) showPage();
}

void ResultWindow::previousPage() {
  if (model_.previousPage()) showPage();
}

// The model may turn the page while stepping, which shows as a changed first row. The page must
// then be redrawn before hoverRow, since showPage would wipe the new highlight. A row of 0 leaves
// the choice alone.
void ResultWindow::stepChoice(int step) {
  const int first = model_.firstRow();
  const int row = model_.rowAfterStep(step);
  if (model_.firstRow() != first) showPage();
  if (row) hoverRow(row);
}

void ResultWindow::writeChosen() {
  // Enter pressed before any row is chosen writes nothing.
  if (model_.highlightedRow() == 0) return;
  preview_.writeChosenResult();
}

void ResultWindow::closeWithPreview() {
  preview_.close();
  close();
  if (onClosedByWriter) onClosedByWriter();
}

void ResultWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      stepChoice(-1);
      break;
    case Qt::Key_Down:
      stepChoice(1);
      break;
    case Qt::Key_PageUp:
      previousPage();
      break;
    case Qt::Key_PageDown:
      nextPage();
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      writeChosen();
      break;
    case Qt::Key_Escape:
      closeWithPreview();
      break;
    default:
      // Other keys go to the base class and skip the accept below, so a parent can still have
      // them.
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

bool ResultWindow::eventFilter(QObject* watched, QEvent* event) {
  const int row = watched->property("row").toInt();
  switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
      // Events within the row already chosen are passed over, so the preview is not filled again
      // for each of them.
      if (row && row != model_.highlightedRow()) hoverRow(row);
      break;
    case QEvent::MouseButtonPress:
      // A click chooses the row, as the pointer does, and lets the keys follow from it.
      if (row) {
        if (row != model_.highlightedRow()) hoverRow(row);
        // Keys reach the focused widget of the active window, so both the activation and the focus
        // are needed.
        activateWindow();
        setFocus(Qt::MouseFocusReason);
      }
      break;
    case QEvent::MouseButtonDblClick:
      if (row) {
        // writeChosen takes what the preview holds, so the row under the pointer has to be chosen
        // first.
        if (row != model_.highlightedRow()) hoverRow(row);
        writeChosen();
        return true;
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zeloran
