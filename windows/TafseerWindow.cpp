/*
 * Builds a right-to-left reading window of constant size and keeps it in step with the model that
 * holds the page. A click on one of the lower buttons calls the model, handing over the typed
 * search or the selected words where needed, and then refresh() copies the model's texts back into
 * the widgets. The page and the three labels about an absent book share one area, and refresh()
 * decides which of them is seen. Buttons and labels are looked up by object name, so those names
 * are part of the wiring.
 */
#include "windows/TafseerWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

#include "app/TafseerModel.h"
#include "platform/qt/QtText.h"
#include "platform/qt/ToolWindows.h"
#include "windows/Common.h"

namespace zeloran {
namespace {

constexpr unsigned kBackColour = 0x00C0FFFF;

// `place` is in pixels already, so callers pass their twips through pxRect first. The parent owns
// the label, and the centred alignment is a default that several callers replace.
QLabel* addLabel(QWidget* parent, const char* name, const QString& text, QRect place, double points) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(uiFont(points));
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(place);
  return label;
}

}  // namespace

// The model is held by reference and must outlive the window. refresh() comes last because it
// dereferences the labels and the text box made here.
TafseerWindow::TafseerWindow(TafseerModel& model) : m_(model) {
  setObjectName(QStringLiteral("Tafseer"));
  makeToolWindow(*this);
  setFixedSize(px(kWidth), px(kHeight));
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, bgrColour(kBackColour));
  setPalette(palette);
  new DragArea(this, this);

  auto* close = new Hotspot(this, QStringLiteral("Close"));
  close->setGeometry(pxRect(90, 60, 330, 285));
  close->setPicture(QStringLiteral("close"));
  close->setToolTip(QStringLiteral("إغلاق"));
  connect(close, &Hotspot::clicked, this, &QWidget::close);

  // Right to left: the captions and the page's place from the right edge.
  addLabel(this, "Label2", QStringLiteral("الآية"), pxRect(kWidth - 1500, 90, 1200, 420), 15.75);
  // The value sits against the left side of its caption: 7200 - 2400 = 4800, and 900 more ends at
  // 5700, where the caption begins (7200 - 1500).
  aya_ = addLabel(this, "Aya", {}, pxRect(kWidth - 2400, 90, 900, 420), 15.75);
  addLabel(this, "SoraCaption", QStringLiteral("السورة"), pxRect(kWidth - 3700, 90, 1200, 420), 15.75);
  sora_ = addLabel(this, "Sora", {}, pxRect(kWidth - 4600, 90, 900, 420), 15.75);
  addLabel(this, "PageCaption", QStringLiteral("الصفحة"), pxRect(kWidth - 5900, 90, 1200, 420), 15.75);
  page_ = addLabel(this, "Page", {}, pxRect(kWidth - 6800 + 400, 90, 900, 420), 15.75);

  text_ = new QTextEdit(this);
  text_->setObjectName(QStringLiteral("Text1"));
  text_->setReadOnly(true);
  text_->setFont(uiFont(12));
  text_->setLayoutDirection(Qt::RightToLeft);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // AlignAbsolute keeps right meaning right; without it Qt mirrors the alignment in a
  // right-to-left layout.
  QTextOption rightToLeft(Qt::AlignRight | Qt::AlignAbsolute);
  rightToLeft.setTextDirection(Qt::RightToLeft);
  rightToLeft.setWrapMode(QTextOption::WordWrap);
  // Set on the document and not on a paragraph, so it holds for each page that refresh() puts in
  // later.
  text_->document()->setDefaultTextOption(rightToLeft);
  text_->setGeometry(pxRect(120, 600, kWidth - 240, 4300));

  // While the book is absent, in the page's place: what it is, how to make one, where it goes.
  absent_ = addLabel(this, "AbsentBook", toQString(kAbsentBookExplanation), pxRect(240, 700, kWidth - 480, 2100), 12);
  // These labels fill 700 to 4700 twips down, inside the page's own 600 to 4900, so the page and
  // they must not be visible together.
  absent_->setWordWrap(true);
  absent_->setAlignment(Qt::AlignRight | Qt::AlignVCenter | Qt::AlignAbsolute);
  absent_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The command and the folder read left to right, whole, and can be copied.
  command_ = addLabel(this, "BookCommand", toQString(leftToRight(kBookCommand)), pxRect(240, 2850, kWidth - 480, 450), 11);
  path_ = addLabel(this, "BookPath", {}, pxRect(240, 3400, kWidth - 480, 1300), 11);
  // Replaces the font and the centring that addLabel gave. The path is still empty here; refresh()
  // fills it in.
  for (QLabel* l : {command_, path_}) {
    l->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 9));
    l->setLayoutDirection(Qt::LeftToRight);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop | Qt::AlignAbsolute);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }

  auto* searchCaption = addLabel(this, "SearchCaption", QStringLiteral("ابحث في التفسير:"), pxRect(kWidth - 2000, 4980, 1880, 450), 11);
  searchCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter | Qt::AlignAbsolute);
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("SearchText"));
  search_->setFont(uiFont(11));
  search_->setLayoutDirection(Qt::RightToLeft);
  search_->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
  search_->setPlaceholderText(QStringLiteral("كلمة أو عبارة من التفسير"));
  search_->setToolTip(QStringLiteral("اكتب كلمة أو عبارة ثم اضغط Enter أو «بحث» لتنتقل إلى الصفحة التالية التي تحملها؛ "
                                     "اتركه فارغًا ليفتح «بحث» الكتاب على أول صفحة"));
  // From 120 the box is 4960 wide and ends at 5080, which leaves 120 twips before its caption at
  // 5200.
  search_->setGeometry(pxRect(120, 4980, kWidth - 2240, 450));

  struct Button {
    const char* name;
    const char16_t* caption;
    const char16_t* tip;
    int left;
  };
  for (const Button& b : {Button{"TafseerSearch", u"بحث", u"يفتح كتاب التفسير على أول صفحة، أو يبحث فيه عن المكتوب في مربع البحث",
                                 kWidth - 1320},
                          Button{"Command2", u"الصفحة التالية", u"الصفحة التالية من كتاب التفسير", kWidth - 3120},
                          Button{"Command3", u"الصفحة السابقة", u"الصفحة السابقة من كتاب التفسير", kWidth - 4920},
                          Button{"Command1", u"أكتب الجزء المحدد",
                                 u"يكتب في المستند كلمات الآية التي حددتها في نص التفسير", 120}}) {
    auto* button = new QPushButton(QString::fromUtf16(b.caption), this);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setFont(uiFont(11));
    button->setToolTip(QString::fromUtf16(b.tip));
    // The string_view compares the characters of the name; comparing the bare pointers would not.
    button->setGeometry(pxRect(b.left, 5550, std::string_view(b.name) == "TafseerSearch" ? 1200 : 1700, 540));
    // The name is copied into the handler because `b` refers to a table that is gone once the loop
    // ends.
    connect(button, &QPushButton::clicked, this, [this, name = std::string(b.name)] {
      // The last branch serves Command1. QTextCursor gives a paragraph break in a selection as
      // U+2029, so it becomes a space and words from two paragraphs do not run together.
      if (name == "TafseerSearch") m_.search(fromQString(search_->text()));
      else if (name == "Command2") m_.Command2();
      else if (name == "Command3") m_.Command3();
      else m_.Command1(fromQString(text_->textCursor().selectedText().replace(QChar(0x2029), QLatin1Char(' '))));
      refresh();
    });
  }
  // Enter goes through the button's click, so it searches and refreshes by the same path. It is
  // connected after the loop because button() finds only a button that exists.
  connect(search_, &QLineEdit::returnPressed, button("TafseerSearch"), &QPushButton::click);
  refresh();
}

// Gives null when no button of that name exists, so a renamed button must be renamed at its
// callers too.
QPushButton* TafseerWindow::button(const char* name) const { return findChild<QPushButton*>(QString::fromLatin1(name)); }
QLabel* TafseerWindow::label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }

void TafseerWindow::refresh() {
  // The text is set only when it differs, because setPlainText drops the selection that Command1
  // needs and the reading position.
  if (text_->toPlainText() != toQString(m_.Text1)) text_->setPlainText(toQString(m_.Text1));
  page_->setText(toQString(m_.Page));
  sora_->setText(toQString(m_.Sora));
  aya_->setText(toQString(m_.Aya));
  // An open book settles the matter; only without one is the model asked whether the book is
  // absent. With no book open but none absent, the page stays in view.
  const bool absent = !m_.bookOpen() && m_.bookAbsent();
  for (QLabel* l : {absent_, command_, path_}) l->setVisible(absent);
  text_->setVisible(!absent);
  path_->setText(toQString(leftToRight(m_.bookFile().u16string())));
}

}  // namespace zeloran
