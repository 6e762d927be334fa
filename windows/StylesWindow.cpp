/*
 * Shows the settings held by e_.styles and sends the writer's changes back to it. Controls call
 * the model's setters, the model's changed callback leads to refresh, and refresh draws every
 * control from the model again. Most text boxes hold typing back through commitOnPause until a
 * pause, the end of editing or the commitEdits signal; refresh ends with the refreshed signal,
 * which tells them what text now counts as accepted. Row controls are rebuilt only when the number
 * of rows changes, and the window's size follows the row count and the longest font name.
 */
#include "windows/StylesWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <memory>

#include "core/Engine.h"
#include "app/FontChooser.h"
#include "core/Text.h"
#include "platform/qt/QtText.h"
#include "platform/qt/ToolWindows.h"
#include "settings/StandInFonts.h"
#include "verses/FontEncoding.h"
#include "windows/ChooseColorWindow.h"
#include "windows/ChooseFontWindow.h"
#include "windows/Common.h"
#include "settings/Styles.h"

namespace zeloran {
namespace {

// Sizes are in twips. kOpenHeight is only a starting height; placeFooterOptions sets the one that
// fits the rows.
constexpr int kWidth = 6000, kOpenHeight = 6425;
// Style rows: row 0 at 1635, 360 high, the next every 410.
constexpr int kRowTop = 1635, kRowHeight = 360, kRowStep = 410;
// The columns run from right to left with 60 twips between them: the caption begins at 4380 and
// the font box ends at 1980 + 2340 = 4320. Only the last gap, from the swatch to the "..." button,
// is 30.
constexpr int kCaptionLeft = 4380, kCaptionWidth = 1560;
constexpr int kFontLeft = 1980, kFontWidth = 2340;
constexpr int kSizeLeft = 1320, kSizeWidth = 600;
constexpr int kBoldLeft = 870, kBoldWidth = 390;
constexpr int kSwatchLeft = 390, kSwatchWidth = 420;
constexpr int kMoreLeft = 30, kMoreWidth = 330;
// Shortcut rows of panel 3: 285 high, every 335.
constexpr int kShortcutTop = 520, kShortcutHeight = 285, kShortcutStep = 335;
// Blue is the high byte and red the low one: kBandColour, 6E5E2E, is red 2E, green 5E, blue 6E.
constexpr unsigned kBackColour = 0x00F4E7DD, kBandColour = 0x006E5E2E, kPanelColour = 0x00FBF3EE;
constexpr unsigned kRed = 0x000000FF, kWhite = 0x00FFFFFF;
// The preview of a style is drawn no larger than this, so the row keeps its height.
constexpr double kPreviewMaxPoints = 13;

// The index is the value kept in Option1 and Option2, so the order of the modes and of their tips
// must stay in step with the model.
const char16_t* const kReferenceModes[4] = {u"بدون", u"في النص", u"حاشية سفلية", u"تعليق ختامي"};
// What each reference mode does, in the writer's words.
const char16_t* const kReferenceTips[4] = {u"لا يكتب توثيق بعد الآية", u"يكتب التوثيق في السطر بعد الآية",
                                           u"يكتب التوثيق في حاشية سفلية أسفل الصفحة",
                                           u"يكتب التوثيق في تعليق ختامي آخر المستند"};

// The rectangle is in twips and is turned into pixels here. A label that is not looked up later
// gets an empty name.
QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, const QRect& twipsRect, double points = 10) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setFont(uiFont(points));
  l->setGeometry(pxRect(twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height()));
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter | Qt::AlignAbsolute);
  return l;
}

// Joins name and number, as "StyleFont" and 2 give "StyleFont2"; box and control build the same
// names to find a widget.
QString rowName(const char* name, int row) { return QStringLiteral("%1%2").arg(QLatin1String(name)).arg(row); }

// setText moves the cursor to the end and drops the undo history, so a box that already shows the
// text is left alone. Without this, a refresh would disturb a writer in the middle of a word.
void setTextKeepingCursor(QLineEdit* box, const QString& text) {
  if (box->text() != text) box->setText(text);
}

}  // namespace

StylesWindow::StylesWindow(Engine& engine) : e_(engine) {
  setObjectName(QStringLiteral("Styles"));
  makeToolWindow(*this);
  setLayoutDirection(Qt::RightToLeft);
  setFont(uiFont(10));
  fillWith(this, kBackColour);
  setFixedSize(px(kWidth), px(kOpenHeight));
  // The least width fitFontColumn may give the window; the two open methods replace it with the
  // toolbar's width.
  baseWidth_ = width();

  buildHeader();
  buildFooterOptions();
  buildPanels();
  new DragArea(this, this);

  // Set only after everything is built, since refresh touches the header, the footer options and
  // the panels.
  e_.styles.changed = [this] { refresh(); };
  refresh();
}

StylesWindow::~StylesWindow() {
  // The callback holds this window's pointer, so it must not outlive the window.
  e_.styles.changed = nullptr;
  // The choosers are made without a parent, so no other widget deletes them; one that was not
  // opened is null, and deleting null does nothing.
  delete colours_.data();
  delete fonts_.data();
}

void StylesWindow::buildHeader() {
  auto* band = new QWidget(this);
  band->setObjectName(QStringLiteral("TitleBand"));
  band->setGeometry(pxRect(0, 0, kWidth, 420));
  fillWith(band, kBandColour);
  new DragArea(band, this);
  QLabel* title = addLabel(band, QStringLiteral("TitleLabel"), QStringLiteral("الإعدادات"), QRect(1000, 0, 4900, 420), 12);
  QPalette tp = title->palette();
  tp.setColor(QPalette::WindowText, Qt::white);
  title->setPalette(tp);
  // A press on the title's words falls through to the band, where the drag area takes it.
  title->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* close = new Hotspot(band, QStringLiteral("ImCloseStyles"));
  close->setGeometry(pxRect(90, 60, 330, 285));
  close->setPicture(QStringLiteral("close"));
  close->setToolTip(QStringLiteral("إغلاق"));
  connect(close, &Hotspot::clicked, this, [this] { closeWindow(); });

  check8_ = new QCheckBox(QStringLiteral("البحث بتجاهل صور الهمزة (أ إ آ = ا)"), this);
  check8_->setObjectName(QStringLiteral("Check8"));
  check8_->setGeometry(pxRect(300, 520, 5600, 330));
  check8_->setToolTip(QStringLiteral("عند كتابة (امن) سيتم البحث عن (آمن - أمن - إمن ...)"));
  // clicked comes from the writer's action and not from setChecked, so refresh can set the box
  // without writing back to the model.
  connect(check8_, &QCheckBox::clicked, this, [this](bool on) { e_.styles.setCheck8(on ? 1 : 0); });
  check9_ = new QCheckBox(QStringLiteral("البحث داخل الكلمات الأطول"), this);
  check9_->setObjectName(QStringLiteral("Check9"));
  check9_->setGeometry(pxRect(300, 870, 5600, 330));
  check9_->setToolTip(QStringLiteral("عند كتابة (غفر) سيتم البحث عن (غفرانك - يغفر - واستغفروا - بالمغفرة ...)"));
  connect(check9_, &QCheckBox::clicked, this, [this](bool on) { e_.styles.setCheck9(on ? 1 : 0); });

  struct Heading {
    const char16_t* text;
    int left, width;
  };
  for (const Heading& h : {Heading{u"النمط", kCaptionLeft, kCaptionWidth}, Heading{u"الخط", kFontLeft, kFontWidth},
                           Heading{u"الحجم", kSizeLeft, kSizeWidth}, Heading{u"عريض", kBoldLeft - 60, kBoldWidth + 120},
                           Heading{u"اللون", kSwatchLeft - 60, kSwatchWidth + 60}}) {
    QLabel* l = addLabel(this, {}, toQString(h.text), QRect(h.left, 1260, h.width, 330), 9);
    l->setAlignment(Qt::AlignCenter);
    // These two headings are kept because fitFontColumn moves or widens them; the others stand
    // left of the font column, which grows to the right only.
    if (h.left == kCaptionLeft) captionHeading_ = l;
    if (h.left == kFontLeft) fontHeading_ = l;
  }

  // k counts from 1 like the panels. Button 1 stands at 1635 + 2 * 410 = 2455, level with row 2,
  // and button 2 at 2865, level with row 3.
  for (int k = 1; k <= 2; ++k) {
    more_[k] = new QPushButton(QStringLiteral("..."), this);
    more_[k]->setObjectName(rowName("More", k));
    // "..." 1 and 2 open the panels of rows 2 (brackets) and 3 (reference in the text).
    more_[k]->setGeometry(pxRect(kMoreLeft, kRowTop + (k + 1) * kRowStep, kMoreWidth, kRowHeight));
    more_[k]->setToolTip(k == 1 ? QStringLiteral("الأقواس") : QStringLiteral("صيغة التوثيق"));
    connect(more_[k], &QPushButton::clicked, this, [this, k] { e_.styles.clickMore(k); });
  }
}

// Builds the block under the style rows. Only its size is set here; its place depends on the
// number of rows and comes from placeFooterOptions and fitFontColumn.
void StylesWindow::buildFooterOptions() {
  footerOptions_ = new QFrame(this);
  footerOptions_->setObjectName(QStringLiteral("FooterOptions"));
  footerOptions_->setFrameShape(QFrame::StyledPanel);
  fillWith(footerOptions_, kPanelColour);
  footerOptions_->resize(px(kWidth), px(1390));
  // One entry per group: where its buttons are kept and which setter of the model they call, so
  // one loop builds both groups.
  struct Group {
    const char16_t* caption;
    std::vector<QRadioButton*>* buttons;
    const char* name;
    void (Styles::*select)(int);
    int top;
  };
  for (const Group& g : {Group{u"توثيق الآية:", &option1_, "Option1", &Styles::selectOption1, 60},
                         Group{u"توثيق جزء الآية:", &option2_, "Option2", &Styles::selectOption2, 480}}) {
    addLabel(footerOptions_, {}, toQString(g.caption), QRect(4750, g.top, 1200, 360), 9);
    // Radio buttons exclude one another among children of the same parent. Without a holder for
    // each group, a choice in one would clear the other.
    auto* holder = new QWidget(footerOptions_);  // one group of exclusive choices
    holder->setGeometry(pxRect(30, g.top, 4700, 360));
    for (int i = 0; i < 4; ++i) {
      auto* b = new QRadioButton(toQString(kReferenceModes[i]), holder);
      b->setObjectName(rowName(g.name, i));
      b->setFont(uiFont(9));
      // The choices run from right to left: button 0 begins at 4700 - 1175 = 3525 and button 3 at
      // 0.
      b->setGeometry(pxRect(4700 - (i + 1) * 1175, 0, 1175, 360));
      b->setToolTip(toQString(kReferenceTips[i]));
      // The setter is copied out because g refers to a list that is gone once the loop ends, while
      // the connection lives on.
      auto select = g.select;
      connect(b, &QRadioButton::clicked, this, [this, select, i] { (e_.styles.*select)(i); });
      // refresh reads these by index, so button i must be the i-th one added.
      g.buttons->push_back(b);
    }
  }
  auto* shortcuts = new QPushButton(QStringLiteral("اختصارات الأوامر"), footerOptions_);
  shortcuts->setObjectName(QStringLiteral("ImShortCuts"));
  shortcuts->setGeometry(pxRect(1800, 930, 2400, 380));
  shortcuts->setToolTip(QStringLiteral("عرض اختصارات الأوامر التي تكتب في المستند وتعديلها"));
  connect(shortcuts, &QPushButton::clicked, this, [this] { e_.styles.Command2(); });
  // Where the platform can start the program with the session, the option below the rest.
  if (!e_.styles.sessionStartOffered()) return;
  // Stays null where the platform does not offer the option, which is why refresh tests it before
  // use.
  sessionStart_ = new QCheckBox(QStringLiteral("تشغيل زيلوران مع بدء الجلسة"), footerOptions_);
  sessionStart_->setObjectName(QStringLiteral("SessionStart"));
  sessionStart_->setFont(uiFont(9));
  sessionStart_->setGeometry(pxRect(300, 1390, 5600, 330));
  connect(sessionStart_, &QCheckBox::clicked, this, [this](bool on) { e_.styles.setStartsWithSession(on); });
  // The check box begins at 1390, where the frame used to end, and ends at 1720, so the frame has
  // to grow to hold it.
  footerOptions_->resize(px(kWidth), px(1790));
}

QLineEdit* StylesWindow::addBox(QWidget* parent, const QString& name, const QRect& r) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setGeometry(pxRect(r.x(), r.y(), r.width(), r.height()));
  box->setLayoutDirection(Qt::RightToLeft);
  // The layout is right to left, where Qt would turn a plain AlignRight into left; AlignAbsolute
  // stops that.
  box->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
  box->setFont(uiFont(10));
  box->setTextMargins(3, 0, 3, 0);
  return box;
}

// Hands every keystroke to the model at once; set returns false when the model refuses the text.
// refresh then puts the model's text back. textEdited is not sent for setText, so that does not
// come round again.
void StylesWindow::bindText(QLineEdit* box, std::function<bool(const QString&)> set) {
  connect(box, &QLineEdit::textEdited, this, [this, box, set](const QString& text) {
    // Read before refresh, because setText would move it. A character typed at position 3 leaves
    // the cursor at 4, and a refusal sets it back to 3.
    const int cursor = box->cursorPosition();
    const bool taken = set(text);
    // What follows the text (the sample, an example) is drawn again; a refused text is
    // replaced by the model's, the cursor where the character was typed.
    refresh();
    if (!taken) box->setCursorPosition(std::max(0, cursor - 1));
  });
}

// Holds typing back and commits it once, at whichever comes first: the pause timer, the end of
// editing or commitEdits. check may be null, which takes any text; otherwise it is asked at each
// key and a refused character is undone.
void StylesWindow::commitOnPause(QLineEdit* box, std::function<bool(const QString&)> check,
                                 std::function<void(const QString&)> commit) {
  auto* pause = new QTimer(box);
  pause->setObjectName(QStringLiteral("EditPause"));
  pause->setSingleShot(true);
  pause->setInterval(kEditPauseMs);
  // pending says there is typing not yet committed, and accepted is the last text that passed the
  // check. Both are shared by the lambdas below and live as long as their connections.
  auto pending = std::make_shared<bool>(false);
  auto accepted = std::make_shared<QString>(box->text());
  auto run = [this, box, pause, pending, commit] {
    // When the commit comes from another cause than the timer, the timer must not fire for it
    // again.
    pause->stop();
    // Several signals can end one edit, and only the first finds pending set. The flag falls
    // before the commit, so a refresh that the commit brings about takes the box's new text as
    // accepted.
    if (!*pending) return;
    *pending = false;
    commit(box->text());
    refresh();
  };
  connect(box, &QLineEdit::textEdited, this, [box, pause, pending, accepted, check](const QString& text) {
    // A character the file cannot hold is refused at the key that typed it.
    const int cursor = box->cursorPosition();
    if (check && !check(text)) {
      // With "ab" accepted, a refused third character gives "ab" again and the cursor goes from 3
      // back to 2. pending and the timer are left alone, so an earlier good edit is still
      // committed.
      box->setText(*accepted);
      box->setCursorPosition(std::max(0, cursor - 1));
      return;
    }
    *accepted = text;
    *pending = true;
    // Starting a running timer begins its interval anew, so the commit comes kEditPauseMs after
    // the last accepted key.
    pause->start();
  });
  // What the model holds now is what a later refusal goes back to.
  connect(this, &StylesWindow::refreshed, box, [box, pending, accepted] {
    // During an unfinished edit, accepted stays at the writer's own last good text.
    if (!*pending) *accepted = box->text();
  });
  connect(pause, &QTimer::timeout, this, run);
  connect(box, &QLineEdit::editingFinished, this, run);
  // With box as the context object, the connection ends when rebuildRows deletes the box, and
  // commitEdits cannot reach a dead one.
  connect(this, &StylesWindow::commitEdits, box, run);
}

// Builds the three panels hidden. Their numbers, 1 to 3, are shared with closePanel and
// panelShown, and refresh shows and places them from the model's flags.
void StylesWindow::buildPanels() {
  for (int k = 1; k <= 3; ++k) {
    panels_[k] = new QFrame(this);
    panels_[k]->setObjectName(rowName("PicOption", k));
    panels_[k]->setFrameShape(QFrame::Box);
    fillWith(panels_[k], kPanelColour);
    panels_[k]->hide();
    auto* close = new Hotspot(panels_[k], rowName("ImClose", k));
    close->setGeometry(pxRect(60, 60, 330, 285));
    close->setPicture(QStringLiteral("close"));
    connect(close, &Hotspot::clicked, this, [this, k] {
      emit commitEdits();  // a text typed just before is not lost with the panel
      e_.styles.closePanel(k);
    });
  }
  // The lambdas below keep this reference after the function returns. It names the engine's own
  // member, so it holds as long as the engine lives.
  Styles& s = e_.styles;

  // 1: the brackets written around a verse.
  QFrame* brackets = panels_[kPanelBrackets];
  // The top is provisional: refresh moves the panel level with its "..." button when it is shown.
  brackets->setGeometry(pxRect(0, 0, kWidth, 1000));
  addLabel(brackets, {}, QStringLiteral("قوس البداية"), QRect(4300, 120, 1600, 360));
  addLabel(brackets, {}, QStringLiteral("قوس النهاية"), QRect(4300, 540, 1600, 360));
  QLineEdit* open = addBox(brackets, QStringLiteral("OpenItOth"), QRect(2800, 120, 1400, 360));
  QLineEdit* close = addBox(brackets, QStringLiteral("CloseItOth"), QRect(2800, 540, 1400, 360));
  for (QLineEdit* b : {open, close}) b->setAlignment(Qt::AlignCenter);
  // The boxes show the brackets as the page does (ornate in a stand-in font) and keep them
  // as the settings file holds them.
  auto storable = [&s](const QString& t) { return !s.refusesForFile(bracketTextForSettings(fromQString(t))); };
  // The check converts the text the same way as the commit does, so what is tested is what gets
  // stored. Bracket 1 is the opening one, 2 the closing one.
  commitOnPause(open, storable, [&s](const QString& t) { s.setBracket(1, bracketTextForSettings(fromQString(t))); });
  commitOnPause(close, storable, [&s](const QString& t) { s.setBracket(2, bracketTextForSettings(fromQString(t))); });

  // 2: the reference texts and their sample.
  QFrame* reference = panels_[kPanelReference];
  reference->setGeometry(pxRect(0, 0, kWidth, 1900));
  const char16_t* captions[3] = {u"قبل اسم السورة", u"بين السورة والآية", u"بعد رقم الآية"};
  for (int i = 1; i <= 3; ++i) {
    // The tops are 120, 540 and 960, so the last box ends at 1320, above the sample at 1400.
    const int top = 120 + (i - 1) * 420;
    addLabel(reference, {}, toQString(captions[i - 1]), QRect(4000, top, 1900, 360));
    QLineEdit* footer = addBox(reference, rowName("Footer", i), QRect(2300, top, 1600, 360));
    commitOnPause(footer, storable, [&s, i](const QString& t) { s.setFooter(i, fromQString(t)); });
  }
  ayahMethod_ = addLabel(reference, QStringLiteral("AyahMethod"), {}, QRect(300, 1400, 5600, 420), 12);
  ayahMethod_->setAlignment(Qt::AlignCenter);

  // 3: the command shortcuts.
  QFrame* shortcuts = panels_[kPanelShortcuts];
  addLabel(shortcuts, QStringLiteral("HeaderJob"), QStringLiteral("العمل"), QRect(3700, 120, 2200, 330), 10);
  addLabel(shortcuts, QStringLiteral("HeaderShortCut"), QStringLiteral("الاختصار"), QRect(2200, 120, 1400, 330), 10);
  addLabel(shortcuts, QStringLiteral("HeaderExa"), QStringLiteral("مثال"), QRect(100, 120, 2000, 330), 10);
  // Shortcut rows begin at 520 and come every 335, so the ninth ends at 3200 + 285 = 3485, just
  // above this label.
  example_ = addLabel(shortcuts, QStringLiteral("EXAMPLE"), {}, QRect(0, 3500, kWidth - 100, 700), 10);
  example_->setAlignment(Qt::AlignCenter);
  example_->setWordWrap(true);
  // The panels' labels were made after their close pictures and lie over them in places (the
  // shortcut panel's "مثال"): each close picture is brought in front, where a click finds it.
  for (int k = 1; k <= 3; ++k) {
    auto* close = panels_[k]->findChild<Hotspot*>(rowName("ImClose", k));
    close->setToolTip(QStringLiteral("إغلاق اللوحة"));
    close->raise();
  }
}

// Replaces all style row controls; refresh calls it when their number differs from the model's.
// The handlers made here carry the row number k, which holds only as long as controls and model
// rows match one to one.
void StylesWindow::rebuildRows() {
  // Deleting a font or size box also deletes its pause timer and ends its connections, so no late
  // commit arrives for an old row.
  for (StyleRowControls& r : rows_)
    for (QWidget* w : std::initializer_list<QWidget*>{r.caption, r.font, r.chooseFont, r.size, r.bold, r.swatch}) delete w;
  rows_.clear();  // each stand-in went with its font box
  Styles& s = e_.styles;
  for (int k = 0; k < static_cast<int>(s.styleRows.size()); ++k) {
    const int top = kRowTop + k * kRowStep;
    StyleRowControls r{};
    // The caption takes its row's gap too, half above and half below: it is drawn in its
    // style's face, whose marks can reach past a box's height.
    r.caption = addLabel(this, rowName("StyleCaption", k), {},
                         QRect(kCaptionLeft, top - (kRowStep - kRowHeight) / 2, kCaptionWidth, kRowStep));
    r.font = addBox(this, rowName("StyleFont", k), QRect(kFontLeft, top, kFontWidth, kRowHeight));
    r.font->setTextMargins(3, 0, px(330), 0);  // the chooser's button covers the right end
    auto storable = [&s](const QString& t) { return !s.refusesForFile(fromQString(t)); };
    commitOnPause(r.font, storable, [&s, k](const QString& t) { s.setStyleFont(k, fromQString(t)); });
    r.standIn = new QLabel(r.font);
    r.standIn->setObjectName(rowName("StandIn", k));
    r.standIn->setLayoutDirection(Qt::LeftToRight);
    r.standIn->setAlignment(Qt::AlignLeft | Qt::AlignVCenter | Qt::AlignAbsolute);
    // The label lies inside the font box, and clicks on it must still reach the box.
    r.standIn->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette sp = r.standIn->palette();
    sp.setColor(QPalette::WindowText, QColor(0x50, 0x50, 0x50));
    r.standIn->setPalette(sp);
    r.chooseFont = new Hotspot(this, rowName("PicSelectFont", k));
    // The button is 300 wide and begins at 1980 + 2340 - 330 = 3990, so it ends 30 twips inside
    // the box's right edge.
    r.chooseFont->setGeometry(pxRect(kFontLeft + kFontWidth - 330, top + 30, 300, 300));
    r.chooseFont->setPicture(QStringLiteral("font-chooser"));
    r.chooseFont->setToolTip(QStringLiteral("اختيار الخط"));
    connect(r.chooseFont, &Hotspot::clicked, this, [this, k] { openFontChooser(k); });
    r.size = addBox(this, rowName("StyleSize", k), QRect(kSizeLeft, top, kSizeWidth, kRowHeight));
    r.size->setAlignment(Qt::AlignCenter);
    r.size->setToolTip(QStringLiteral("حجم الخط بالنقاط"));
    // The size is taken when the writer pauses or leaves the box: each key would otherwise
    // apply and save a half-typed size ("1" on the way to "14").
    connect(r.size, &QLineEdit::textEdited, this, [&s, k](const QString& t) { s.setStyleSize(k, fromQString(t)); });
    // The handler above has already given the model the typed text, so the commit ignores its
    // argument and only tells the model that typing has stopped.
    commitOnPause(r.size, nullptr, [&s, k](const QString&) { s.styleSizeKeyUp(k); });
    r.bold = new QToolButton(this);
    r.bold->setObjectName(rowName("StyleCheck", k));
    r.bold->setCheckable(true);
    r.bold->setText(QStringLiteral("B"));
    r.bold->setToolTip(QStringLiteral("خط عريض"));
    QFont bf(QStringLiteral("DejaVu Sans"));
    bf.setBold(true);
    r.bold->setFont(bf);
    r.bold->setGeometry(pxRect(kBoldLeft, top, kBoldWidth, kRowHeight));
    connect(r.bold, &QToolButton::clicked, this, [&s, k](bool on) { s.setStyleCheck(k, on ? 1 : 0); });
    r.swatch = new Hotspot(this, rowName("LaColor", k));
    r.swatch->setGeometry(pxRect(kSwatchLeft, top, kSwatchWidth, kRowHeight));
    r.swatch->setFrameShape(QFrame::Box);
    r.swatch->setToolTip(QStringLiteral("اللون"));
    connect(r.swatch, &Hotspot::clicked, this, [this, k] { openColourChooser(k); });
    for (QWidget* w : std::initializer_list<QWidget*>{r.caption, r.font, r.chooseFont, r.size, r.bold, r.swatch}) w->show();
    // The button is the box's sibling, not its child, so it must be raised to stay in front of it.
    r.chooseFont->raise();
    rows_.push_back(r);
  }
  // The "..." buttons are built once, before any row, and newer siblings would lie above them.
  for (QPushButton* m : {more_[1], more_[2]}) m->raise();
  placeFooterOptions();
}

// The counterpart of rebuildRows for the shortcut panel, again with k tying each control to its
// model row.
void StylesWindow::rebuildShortcutRows() {
  for (ShortcutRowControls& r : shortcutRows_)
    for (QWidget* w : std::initializer_list<QWidget*>{r.job, r.shortcut, r.example}) delete w;
  shortcutRows_.clear();
  Styles& s = e_.styles;
  QFrame* panel = panels_[kPanelShortcuts];
  for (int k = 0; k < static_cast<int>(s.shortcutRows.size()); ++k) {
    const int top = kShortcutTop + k * kShortcutStep;
    ShortcutRowControls r{};
    r.job = addLabel(panel, rowName("Job", k), {}, QRect(3700, top, 2200, kShortcutHeight), 9);
    r.shortcut = addBox(panel, rowName("ShortCut", k), QRect(2200, top, 1400, kShortcutHeight));
    r.shortcut->setFont(uiFont(9));
    // Unlike the other boxes, a shortcut goes to the model at each key, and the model's answer
    // decides whether the key stays.
    bindText(r.shortcut, [&s, k](const QString& t) { return s.setShortCut(k, fromQString(t)); });
    r.example = addLabel(panel, rowName("Exa", k), {}, QRect(100, top, 2000, kShortcutHeight), 9);
    for (QWidget* w : std::initializer_list<QWidget*>{r.job, r.shortcut, r.example}) w->show();
    shortcutRows_.push_back(r);
  }
}

// Puts the options under the last row and ends the window at their lower edge. With four rows the
// last begins at 1635 + 3 * 410 = 2865, so the options go to 2865 + 360 + 80 = 3305.
void StylesWindow::placeFooterOptions() {
  // The size is unsigned, so with no rows a plain size minus 1 would wrap round; max makes that
  // case count as one row.
  const int lastTop = kRowTop + static_cast<int>(std::max<size_t>(rows_.size(), 1) - 1) * kRowStep;
  footerOptions_->move(0, px(kRowHeight + lastTop + 80));
  // QRect's bottom is the last pixel inside, one less than the height needed.
  const int h = footerOptions_->geometry().bottom() + 1;
  // The minimum is tested too, since the height can match while the window is not yet fixed at it.
  if (height() != h || minimumHeight() != h) setFixedHeight(h);
}

// k indexes both the model's rows and the controls; refresh makes their numbers equal before it
// calls this.
void StylesWindow::refreshRow(int k) {
  const StyleRow& row = e_.styles.styleRows[k];
  StyleRowControls& r = rows_[k];
  r.caption->setText(toQString(row.StyleCaption));
  // The caption is drawn as the document will draw the style: its font (or the installed
  // font that stands in for it), its colour, its weight.
  QFont preview(toQString(documentFont(e_, k, row.StyleFont)));
  double points = 0;
  // Size "11" is previewed at 11 points and "14" at 13; a text that is no number, or not above
  // zero, gives 10.
  preview.setPointSizeF(readNumber(row.StyleSize, points) && points > 0 ? std::min(points, kPreviewMaxPoints) : 10);
  preview.setBold(row.StyleCheck == 1);
  // A face with tall marks (Amiri Quran) is drawn smaller rather than cut at the row's edges:
  // the label centres the font's line, and the ink of the caption must lie inside the label.
  auto inkFits = [&](const QFont& f) {
    // The ink's top counts from the baseline, negative upwards. In a label 27 high, a font 21 high
    // with ascent 16 has its baseline at 3 + 16 = 19: ink from -18 to 6 covers 1 to 25 and fits,
    // while a top of -20 would be cut. The loop below goes down by half points and stops at 6 even
    // if the ink still does not fit.
    const QFontMetrics m(f);
    const QRect ink = m.tightBoundingRect(toQString(row.StyleCaption));
    const int baseline = (r.caption->height() - m.height()) / 2 + m.ascent();
    return baseline + ink.top() >= 0 && baseline + ink.bottom() < r.caption->height();
  };
  while (preview.pointSizeF() > 6 && !inkFits(preview)) preview.setPointSizeF(preview.pointSizeF() - 0.5);
  r.caption->setFont(preview);
  QPalette cp = r.caption->palette();
  cp.setColor(QPalette::WindowText, bgrColour(static_cast<unsigned>(row.LaColor)));
  r.caption->setPalette(cp);

  setTextKeepingCursor(r.font, toQString(row.StyleFont));
  // A font this machine lacks: the one the document is drawn in instead, beside its name.
  const Text standIn = standInFor(e_, k, row.StyleFont);
  r.standIn->setText(standIn.empty() ? QString() : QStringLiteral("%1 \u2190").arg(toQString(standIn)));
  // fitFontColumn reads this visibility to decide whether to leave room for the label.
  r.standIn->setVisible(!standIn.empty());
  r.font->setToolTip(standIn.empty() ? QString()
                                     : QStringLiteral("هذا الخط غير مثبت، فيُكتب المستند بالخط %1 مكانه: %2")
                                           .arg(toQString(standIn), toQString(fontWithStandIn(e_, k, row.StyleFont))));
  // A font that may not be changed loses both ways of changing it, typing and the chooser's
  // button.
  r.font->setReadOnly(!row.fontEditable);
  r.chooseFont->setVisible(row.fontEditable);
  fillWith(r.font, row.fontRefused ? kRed : kWhite);
  setTextKeepingCursor(r.size, toQString(row.StyleSize));
  fillWith(r.size, row.sizeRejected ? kRed : kWhite);
  r.bold->setChecked(row.StyleCheck == 1);
  fillWith(r.swatch, static_cast<unsigned>(row.LaColor));
}

// Draws the whole window from the model, and the order matters: rows are matched in number first,
// then filled, then the font column is fitted to their texts, and the panels come last because
// they use the width and height that result.
void StylesWindow::refresh() {
  Styles& s = e_.styles;
  // Only the number is compared; new contents in the same number of rows are drawn by refreshRow
  // without a rebuild.
  if (rows_.size() != s.styleRows.size()) rebuildRows();
  if (shortcutRows_.size() != s.shortcutRows.size()) rebuildShortcutRows();
  placeFooterOptions();
  for (int k = 0; k < static_cast<int>(rows_.size()); ++k) refreshRow(k);
  fitFontColumn();

  check8_->setChecked(s.Check8 == 1);
  check9_->setChecked(s.Check9 == 1);
  if (sessionStart_) sessionStart_->setChecked(s.startsWithSession());
  for (auto [buttons, option] : {std::pair{&option1_, s.Option1}, std::pair{&option2_, s.Option2}}) {
    for (int i = 0; i < 4; ++i) {
      QRadioButton* b = (*buttons)[i];
      // Unselecting one button of an exclusive group needs the group's exclusivity off.
      b->setAutoExclusive(false);
      // Each of the four is set by itself, so an option outside 0 to 3 leaves them all unchecked.
      b->setChecked(option == i);
      b->setAutoExclusive(true);
    }
  }

  // Row 2 is the brackets' style. With fewer rows in the model, both names are empty instead of
  // being read past the end.
  const Text bracketFamily = s.styleRows.size() > 2 ? s.styleRows[2].StyleFont : Text();
  const Text bracketShownIn = s.styleRows.size() > 2 ? documentFont(e_, 2, bracketFamily) : Text();
  // The model keeps the brackets as the settings file holds them; they are turned into what the
  // shown font needs here, and turned back when the box is committed.
  setTextKeepingCursor(box(QStringLiteral("OpenItOth")), toQString(bracketTextForFont(s.OpenItOth, bracketFamily, bracketShownIn)));
  setTextKeepingCursor(box(QStringLiteral("CloseItOth")), toQString(bracketTextForFont(s.CloseItOth, bracketFamily, bracketShownIn)));
  const Text* footers[3] = {&s.Footer1, &s.Footer2, &s.Footer3};
  for (int i = 1; i <= 3; ++i) setTextKeepingCursor(box(QStringLiteral("Footer"), i), toQString(*footers[i - 1]));
  ayahMethod_->setText(toQString(s.AyahMethod));
  // The brackets and the reference sample are shown in the fonts of rows 2 and 3.
  if (s.styleRows.size() > 3) {
    QFont bracketFont(toQString(bracketShownIn), 12);
    box(QStringLiteral("OpenItOth"))->setFont(bracketFont);
    box(QStringLiteral("CloseItOth"))->setFont(bracketFont);
    ayahMethod_->setFont(QFont(toQString(documentFont(e_, 3, s.styleRows[3].StyleFont)), 12));
  }

  for (int k = 0; k < static_cast<int>(shortcutRows_.size()); ++k) {
    const ShortcutRow& row = s.shortcutRows[k];
    shortcutRows_[k].job->setText(toQString(row.Job));
    setTextKeepingCursor(shortcutRows_[k].shortcut, toQString(row.ShortCut));
    shortcutRows_[k].shortcut->setReadOnly(!row.editable);
    shortcutRows_[k].example->setText(toQString(row.Exa));
  }
  // The label wraps words by its own width, so the line breaks in the model's text are taken out.
  example_->setText(toQString(replaceAll(s.EXAMPLE, u"\r\n", u"")));

  for (int k = 1; k <= 2; ++k) {
    if (!s.panelShown[k]) continue;
    panels_[k]->move(0, more_[k]->y());
  }
  // Set anew at each refresh because the window's width changes with the font column and its
  // height with the number of rows.
  panels_[kPanelShortcuts]->setGeometry(px(15), px(50), width() - px(15), height() - px(50));
  for (int k = 1; k <= 3; ++k) {
    // isVisibleTo also counts a panel as open while the window itself is hidden. A panel is thus
    // raised when it opens and not again at each refresh.
    const bool was = panels_[k]->isVisible() || panels_[k]->isVisibleTo(this);
    panels_[k]->setVisible(s.panelShown[k]);
    if (s.panelShown[k] && !was) panels_[k]->raise();
  }
  // Sent last, when the boxes hold the model's texts, because commitOnPause takes what they show
  // then as accepted.
  emit refreshed();
}

void StylesWindow::fitFontColumn() {
  constexpr int kGap = 8;  // between a name and its stand-in, and at the box's ends
  const int chooser = px(330);
  int column = px(kFontWidth);
  for (const StyleRowControls& r : rows_) {
    const int name = r.font->fontMetrics().horizontalAdvance(r.font->text());
    const int standIn = r.standIn->isVisibleTo(this) ? r.standIn->sizeHint().width() + kGap : 0;
    column = std::max(column, name + standIn + chooser + 3 * kGap);
  }
  const int extra = column - px(kFontWidth);
  for (size_t k = 0; k < rows_.size(); ++k) {
    StyleRowControls& r = rows_[k];
    const int top = r.font->y();
    // Places are worked out from the constants and not from where the controls stand, so repeated
    // refreshes do not add up. The left edge stays and only what lies to the right is shifted.
    r.font->setGeometry(px(kFontLeft), top, column, r.font->height());
    const int standIn = r.standIn->isVisibleTo(this) ? r.standIn->sizeHint().width() : 0;
    r.standIn->setGeometry(kGap, 0, standIn, r.font->height());
    r.font->setTextMargins(standIn ? standIn + 2 * kGap : 3, 0, chooser, 0);
    r.chooseFont->move(px(kFontLeft) + column - chooser, r.chooseFont->y());
    r.caption->move(px(kCaptionLeft) + extra, r.caption->y());
  }
  captionHeading_->move(px(kCaptionLeft) + extra, captionHeading_->y());
  fontHeading_->resize(column, fontHeading_->height());
  // The window grows by the extra width but does not go below baseWidth_; once the long name is
  // gone it shrinks back.
  const int w = std::max(baseWidth_, px(kWidth) + extra);
  if (width() != w) setFixedWidth(w);
  // Found by the names given in buildHeader, so a name changed there must be changed here as well.
  QWidget* band = findChild<QWidget*>(QStringLiteral("TitleBand"));
  band->resize(w, band->height());
  QWidget* title = findChild<QWidget*>(QStringLiteral("TitleLabel"));
  title->resize(w - title->x() - px(100), title->height());
  // The options keep to the right-hand side, where a right-to-left reader starts.
  footerOptions_->move(w - footerOptions_->width(), footerOptions_->y());
}

// Opens the window under the toolbar with the settings loaded afresh and the shortcut panel
// closed. baseWidth_ is set first, since refresh fits the width to it; the height given here lasts
// only until that refresh.
void StylesWindow::openBelow(const QRect& toolbar) {
  baseWidth_ = toolbar.width();
  setFixedSize(toolbar.width(), px(kOpenHeight));
  move(toolbar.left(), toolbar.bottom() + 1 + px(50));
  show();
  e_.MakeTopmost(WindowName::Styles);
  e_.styles.LoadIt();
  // Comes after LoadIt, and the flag is written directly instead of through a setter, so refresh
  // is called to show it.
  e_.styles.panelShown[kPanelShortcuts] = false;
  refresh();
}

// Opens the window at the shortcut commands. Unlike openBelow, it does not load the settings
// itself and leaves the height as it is.
void StylesWindow::openShortcutsBelow(const QRect& toolbar) {
  baseWidth_ = toolbar.width();
  setFixedWidth(toolbar.width());
  move(toolbar.left(), toolbar.bottom() + 1 + px(50));
  show();
  e_.MakeTopmost(WindowName::Styles);
  e_.styles.Command2();
}

void StylesWindow::openColourChooser(int k) {
  // Made at the first use and kept for later ones, each time told the row it is for.
  if (!colours_) colours_ = new ChooseColorWindow(e_);
  const QWidget* swatch = rows_[k].swatch;
  // Under the swatch, at the window's left plus half the swatch's left.
  colours_->move(x() + swatch->x() / 2, y() + swatch->y() + px(50) + swatch->height());
  e_.styles.clickColourSwatch(k);
  colours_->openFor(k);
  colours_->show();
  e_.MakeTopmost(WindowName::ChooseColor);
}

void StylesWindow::openFontChooser(int k) {
  if (!fonts_) {
    fonts_ = new ChooseFontWindow(e_);
    fonts_->onClosed = [this] {
      setEnabled(true);
      activateWindow();
    };
  }
  // The settings window takes no input while the font chooser is up; the onClosed handler above
  // enables it again.
  setEnabled(false);
  fonts_->show();
  // Lets the events of showing run before the chooser's width is read to centre it.
  QCoreApplication::processEvents();
  fonts_->move(x() + (width() - fonts_->width()) / 2, y());
  e_.styles.clickFontChooser(k);
  fonts_->fill(k);
  // The current font can only be selected once the list has been filled.
  fonts_->selectFont(e_.styles.styleRows[k].StyleFont);
}

// Ends editing and hides the window without deleting it, so it can be opened again. The typed
// texts must be committed before LoadIt, which would otherwise put the stored settings over them.
void StylesWindow::closeWindow() {
  emit commitEdits();  // what was typed just before closing is kept
  // The settings in force are those of the file again.
  e_.styles.LoadIt();
  if (colours_) colours_->close();
  if (fonts_) fonts_->hide();
  hide();
  if (onClosed) onClosed();
}

// Null until the chooser has been opened once; the same holds for the font chooser below.
ChooseColorWindow* StylesWindow::colourChooser() const { return colours_.data(); }
ChooseFontWindow* StylesWindow::fontChooser() const { return fonts_.data(); }

// Finds a text box by name at any depth, so those inside the panels are found too. A negative row
// means the name alone; "Footer" with 2 looks for "Footer2". The result is null when no text box
// has that name.
QLineEdit* StylesWindow::box(const QString& name, int row) const {
  return findChild<QLineEdit*>(row < 0 ? name : QStringLiteral("%1%2").arg(name).arg(row));
}

// The same lookup for a widget of any kind.
QWidget* StylesWindow::control(const QString& name, int row) const {
  return findChild<QWidget*>(row < 0 ? name : QStringLiteral("%1%2").arg(name).arg(row));
}


}  // namespace zeloran
