/*
 * Builds palette cells from tables of colour texts and sends each choice through choose(), which
 * hands the text and the style row to HEXCOL2RGB and closes the window if that succeeds. openFor()
 * has to set the row before a click, as row_ starts at -1. The window is deleted once closed, so
 * each use needs a new one and a plain pointer to it must not be kept.
 */
#include "windows/ChooseColorWindow.h"

#include <QCloseEvent>
#include <QLabel>

#include "app/ColourChooser.h"
#include "core/Engine.h"
#include "platform/qt/QtText.h"
#include "platform/qt/ToolWindows.h"
#include "windows/Common.h"

namespace zeloran {
namespace {

constexpr int kWidth = 2355, kHeight = 2580;
constexpr int kCellWidth = 255;
// Both are 0x00BBGGRR: 0x00F4E7DD is red DD, green E7, blue F4, and 0x000080FF is red FF, green
// 80, blue 00.
constexpr unsigned kBackColour = 0x00F4E7DD, kMarkerColour = 0x000080FF;

}  // namespace

ChooseColorWindow::ChooseColorWindow(Engine& engine) : e_(engine) {
  setObjectName(QStringLiteral("ChooseColor"));
  makeToolWindow(*this);
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(px(kWidth), px(kHeight));
  fillWith(this, kBackColour);

  auto* title = new QLabel(QStringLiteral("الألوان"), this);
  title->setFont(uiFont(11));
  title->setAlignment(Qt::AlignCenter);
  title->setGeometry(pxRect(450, 40, kWidth - 900, 360));
  title->setAttribute(Qt::WA_TransparentForMouseEvents);

  auto* close = new Hotspot(this, QStringLiteral("ImClose"));
  close->setGeometry(pxRect(60, 60, 330, 285));
  close->setPicture(QStringLiteral("close"));
  close->setToolTip(QStringLiteral("إغلاق"));
  connect(close, &Hotspot::clicked, this, [this] { this->close(); });
  // The black button at the top right chooses black.
  auto* black = new Hotspot(this, QStringLiteral("ImBlackButton"));
  black->setGeometry(pxRect(kWidth - 420, 80, 300, 270));
  fillWith(black, 0);
  black->setToolTip(QStringLiteral("أسود"));
  connect(black, &Hotspot::clicked, this, [this] { choose(u"0,0,0"); });

  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("Palettes"));
  // Eight columns of 255 make 2040 twips across; the 48 cells of ImAll fill six rows of 240 from
  // 585 down, hence the height of 2025.
  panel->setGeometry(pxRect(150, 480, 8 * kCellWidth, 585 + 6 * 240));
  addPalette(panel, "ImBlack", colours::kImBlack.data(), 8, 0, 270);
  addPalette(panel, "ImMain", colours::kImMain.data(), 8, 285, 270);
  addPalette(panel, "ImAll", colours::kImAll.data(), 48, 585, 240);

  marker_ = new QWidget(panel);
  marker_->setObjectName(QStringLiteral("Marker"));
  // The marker lies over the cell under the pointer; if it took the mouse itself, that cell would
  // lose its clicks.
  marker_->setAttribute(Qt::WA_TransparentForMouseEvents);
  marker_->setStyleSheet(QStringLiteral("border: 2px solid %1; background: transparent;").arg(bgrColour(kMarkerColour).name()));
  marker_->resize(px(kCellWidth), px(270));
  // Parked left of the panel, which clips it out of sight until the pointer enters a cell.
  marker_->move(-px(1000), 0);
  new DragArea(this, this);
}

void ChooseColorWindow::addPalette(QWidget* panel, const char* name, const char16_t* const* texts, int count, int top,
                                   int height) {
  for (int i = 0; i < count; ++i) {
    auto* c = new Hotspot(panel, QStringLiteral("%1%2").arg(QLatin1String(name)).arg(i));
    // Cell 10 of ImAll is in column 10 % 8 = 2 and row 10 / 8 = 1, so its left is 510 and its top
    // 585 + 240 = 825.
    c->setGeometry(pxRect((i % 8) * kCellWidth, top + (i / 8) * height, kCellWidth, height));
    // A cell whose text gives no colour shows the colour of the window behind it.
    fillWith(c, static_cast<unsigned>(colours::colourOf(texts[i]).value_or(kBackColour)));
    c->setToolTip(toQString(texts[i]));
    // The handler keeps this pointer, not a copy of the characters, so the palette's strings have
    // to outlive the window.
    const char16_t* text = texts[i];
    connect(c, &Hotspot::clicked, this, [this, text] { choose(text); });
    // marker_ is still null while the cells are built; the handler reads it through this, when the
    // pointer enters. It is resized because cells are 270 or 240 twips high.
    connect(c, &Hotspot::entered, this, [this, c] {
      marker_->resize(c->size());
      marker_->move(c->pos());
      marker_->raise();
    });
  }
}

void ChooseColorWindow::choose(TextView text) {
  if (colours::HEXCOL2RGB(e_, row_, text)) close();
}

Hotspot* ChooseColorWindow::cell(const char* palette, int index) const {
  return findChild<Hotspot*>(QStringLiteral("%1%2").arg(QLatin1String(palette)).arg(index));
}

void ChooseColorWindow::closeEvent(QCloseEvent* event) {
  // The close button and a successful choice both arrive here through close(), so the engine side
  // is told in one place.
  colours::closed(e_);
  QWidget::closeEvent(event);
}

}  // namespace zeloran
