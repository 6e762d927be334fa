/*
 * Shows the font model as a filtered list and a preview, and feeds searches and clicks back to it.
 * The model holds the families, the search and the selection; the widgets are refreshed from it by
 * showList() and showPreview() after a change. Closing and a successful choice both end in
 * finish(), which hides the window and runs onClosed, so the same window can be filled again for
 * another row.
 */
#include "windows/ChooseFontWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "core/Engine.h"
#include "platform/qt/QtText.h"
#include "platform/qt/ToolWindows.h"
#include "windows/Common.h"

namespace zeloran {
namespace {

constexpr int kWidth = 2865, kHeight = 5400;
constexpr unsigned kBackColour = 0x00F4E7DD;

}  // namespace

ChooseFontWindow::ChooseFontWindow(Engine& engine) : e_(engine), model_(engine) {
  setObjectName(QStringLiteral("ChooseFont"));
  makeToolWindow(*this);
  setFixedSize(px(kWidth), px(kHeight));
  fillWith(this, kBackColour);
  setFont(uiFont(10));

  auto* close = new Hotspot(this, QStringLiteral("Image2"));
  close->setGeometry(pxRect(60, 60, 330, 285));
  close->setPicture(QStringLiteral("close"));
  close->setToolTip(QStringLiteral("إغلاق"));
  connect(close, &Hotspot::clicked, this, [this] { finish(); });
  auto* title = new QLabel(QStringLiteral("الخطوط"), this);
  title->setFont(uiFont(11));
  title->setAlignment(Qt::AlignCenter);
  title->setGeometry(pxRect(450, 30, kWidth - 500, 360));
  title->setAttribute(Qt::WA_TransparentForMouseEvents);

  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("FontSearch"));
  search_->setPlaceholderText(QStringLiteral("بحث عن خط"));
  // AlignAbsolute keeps the text at the right edge in either layout direction; without it, a
  // right-to-left layout would mirror AlignRight to the left.
  search_->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
  search_->setGeometry(pxRect(90, 450, kWidth - 180, 380));
  search_->setClearButtonEnabled(true);
  search_->setToolTip(QStringLiteral("اكتب جزءًا من اسم الخط لتقصر القائمة على ما يحمله"));
  // textEdited comes from the user's editing and not from setText(), so a text set by code does
  // not change the model's search.
  connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.setSearch(fromQString(text));
    showList();
  });

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("List2"));
  list_->setGeometry(pxRect(90, 900, kWidth - 180, 2700));
  list_->setLayoutDirection(Qt::LeftToRight);  // family names are mostly Latin
  // A long family name is never cut: the list scrolls sideways instead.
  list_->setTextElideMode(Qt::ElideNone);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list_->setToolTip(QStringLiteral("انقر خطًّا لترى به النص أدناه"));
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The item carries its index in List2, because its row in a filtered list differs. If a search
    // leaves entries 3 and 9, a click on the second row has to pass 9, not 1.
    model_.click(item->data(Qt::UserRole).toULongLong());
    showPreview();
  });

  preview_ = new QLabel(toQString(kFontPreviewText), this);
  preview_->setObjectName(QStringLiteral("Label1"));
  preview_->setAlignment(Qt::AlignCenter);
  preview_->setFrameShape(QFrame::Box);
  preview_->setGeometry(pxRect(90, 3680, kWidth - 180, 1100));
  preview_->setFont(QFont(toQString(kFontPreviewInitial), 24));
  preview_->setToolTip(QStringLiteral("النص مكتوبًا بالخط المحدد"));

  auto* take = new Hotspot(this, QStringLiteral("Image1"));
  take->setText(QStringLiteral("اختيار"));
  take->setAlignment(Qt::AlignCenter);
  take->setFrameShape(QFrame::Box);
  take->setGeometry(pxRect(700, 4880, kWidth - 1400, 420));
  take->setToolTip(QStringLiteral("يضع الخط المحدد في صف النمط"));
  connect(take, &Hotspot::clicked, this, [this] {
    // Nothing chosen: the chooser stays open for a choice, or for its close button.
    if (model_.choose()) finish();
  });
  new DragArea(this, this);
}

// ShowFonts comes first, since the list and the preview are both drawn from what it leaves in the
// model.
void ChooseFontWindow::fill(int row) {
  model_.ShowFonts(row);
  showList();
  showPreview();
}

void ChooseFontWindow::selectFont(const Text& font) {
  model_.selectFont(font);
  showList();
}

// Rebuilds the list from nothing, so item pointers from before the call are dead. Making an item
// current does not emit itemClicked, so restoring the selection does not count as a new click.
// When the selected family is filtered out, no row is made current here and the model's selection
// is left as it is.
void ChooseFontWindow::showList() {
  list_->clear();
  for (size_t i : model_.shown()) {
    auto* item = new QListWidgetItem(toQString(model_.List2[i]), list_);
    item->setData(Qt::UserRole, static_cast<qulonglong>(i));
    if (model_.selected == i) {
      list_->setCurrentItem(item);
      list_->scrollToItem(item);
    }
  }
}

void ChooseFontWindow::showPreview() {
  QFont f(toQString(model_.previewFont));
  // The size is set again because the font is built afresh from the family name; 24 matches the
  // constructor's.
  f.setPointSize(24);
  preview_->setFont(f);
}

void ChooseFontWindow::finish() {
  hide();
  // onClosed may be unset, and calling an empty std::function throws. The chooser is already
  // hidden when it runs.
  if (onClosed) onClosed();
}

}  // namespace zeloran
