/*
 * Builds the toolbar window from fixed coordinates and wires its icons and boxes to the functions
 * in the toolbar namespace. A click or a typed text changes the engine's topBar model or the local
 * shape_; refresh then copies the model into the widgets, and applyShape sizes the window from
 * shape_. Widgets are found again by object name, so the names given while building must match
 * those used in refresh. The window's place is kept per screen in places_: keepInPlace reads it,
 * and rememberPlace writes it after a drag. showInPlace must make the first showing, since it
 * places the window before it appears.
 */
#include "windows/TopBarWindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "core/Engine.h"
#include "platform/qt/QtText.h"
#include "platform/qt/ToolWindows.h"
#include "windows/Common.h"
#include "settings/Styles.h"

namespace zeloran {
namespace {

// These sizes and the coordinates below are layout units, which px and pxRect turn into pixels.
constexpr int kBodyWidth = 8160, kBodyHeight = 2625;
constexpr int kIndicatorSize = 330;
// A panel covers 480 to 4920 across and 465 to 1065 down, so it hides the whole search box, which
// spans 930 to 4875 and 615 to 1020.
constexpr int kPanelLeft = 480, kPanelTop = 465, kPanelWidth = 4440, kPanelHeight = 600;
// Written blue, green, red for bgrColour: the marker is red FF, green 80, blue 00, an orange.
constexpr unsigned kBoxColour = 0x00F4E7DD, kMarkerColour = 0x000080FF;

// One clickable caption. The position in its table, not left, is the number handed to the action,
// so reordering a table changes what its icons do. Tabs count from the right: index 0 sits at
// 3690, index 3 at 120.
struct Tab {
  int left, width;
  const char16_t* caption;
  const char16_t* tooltip;
};
// Im_Select(0-3): range, single verse, next verse, whole sura.
constexpr std::array<Tab, 4> kTabs = {{
    {3690, 1395, u"عدة آيات", u"كتابة عدة آيات متتالية من سورة: اكتب السورة وأول آية وآخر آية"},
    {2640, 960, u"آية", u"كتابة آية برقمها: اكتب السورة ورقم الآية"},
    {1395, 1155, u"الآية التالية", u"كتابة الآية التي تلي آخر آية كتبت"},
    {120, 1170, u"سورة كاملة", u"كتابة سورة كاملة: اكتب اسم السورة"},
}};
// Im_style(0-4), captioned with the style each applies.
constexpr std::array<Tab, 5> kStyles = {{
    {4365, 690, u"رئيس", u"تطبيق النمط «حفص:رئيس» (عنوان رئيس) على النص المحدد"},
    {3690, 645, u"فرعي", u"تطبيق النمط «حفص:فرعي» (عنوان فرعي) على النص المحدد"},
    {2925, 645, u"نص", u"تطبيق النمط «حفص:نص» على النص المحدد"},
    {1575, 1320, u"حاشية سفلية", u"تطبيق النمط «حفص:حاشية سفلية» على النص المحدد"},
    {90, 1455, u"رقم التوثيق", u"تطبيق النمط «حفص:رقم التوثيق» على النص المحدد"},
}};
// The tab row ends at 1620 + 330 = 1950, which leaves 50 units before the style row at 2000.
constexpr int kTabTop = 1620, kStyleTop = 2000, kRowHeight = 330;

// Blank leaves the switch and shares the final return, so a value outside the listed cases would
// also get the blank picture.
QString indicatorPicture(Indicator i) {
  switch (i) {
    case Indicator::On: return QStringLiteral("indicator-on");
    case Indicator::Off: return QStringLiteral("indicator-off");
    case Indicator::Offline: return QStringLiteral("indicator-offline");
    case Indicator::Blank: break;
  }
  return QStringLiteral("indicator-blank");
}

QString partPicture(bool on) { return on ? QStringLiteral("part-on") : QStringLiteral("part-off"); }

// The key holds the name and full size but not the position on the desktop. A screen moved beside
// another keeps its key; one going from 1920x1080 to 1280x720 gets a new key and so its own
// remembered place.
ScreenKey keyOf(const QScreen* screen) {
  return {screen->name().toStdString(), screen->geometry().width(), screen->geometry().height()};
}

}  // namespace

// The order matters: all widgets exist before refresh looks them up by name, and the loop that
// hands the keyboard back comes last because it covers just the hotspots already made.
TopBarWindow::TopBarWindow(Engine& engine)
    : e_(engine), places_(engine.paths.settingsFolder / ToolbarPlaces::kFileName) {
  setObjectName(QStringLiteral("TopBar"));
  makeToolWindow(*this);
  setMouseTracking(true);
  setFont(uiFont(12));

  Hotspot* close = addSpot("Image2", 90, 60, 330, 285, QStringLiteral("close"));
  close->setToolTip(QStringLiteral("إغلاق البرنامج"));
  // The question comes first; a refusal stops the chain and onQuit is not called.
  connect(close, &Hotspot::clicked, this, [this] {
    if (toolbar::confirmClose(e_) && onQuit) onQuit();
  });
  Hotspot* menu = addSpot("Im_menu", 510, 30, 360, 330, QStringLiteral("menu-expanded"));
  menu->setToolTip(QStringLiteral("طي الشريط أو بسطه (وانقر مرتين على الشريط لتضييقه أو توسيعه)"));
  // menuClicked changes shape_ and tells whether the search should get the focus. The new shape is
  // applied before that, and focusing the box runs eventFilter, which updates the model and the
  // panels.
  connect(menu, &Hotspot::clicked, this, [this] {
    const bool focusSearch = toolbar::menuClicked(shape_);
    applyShape();
    if (focusSearch) box("Search")->setFocus();
  });
  Hotspot* settings = addSpot("Image5", 945, 45, 360, 330, QStringLiteral("settings"));
  settings->setToolTip(QStringLiteral("الإعدادات"));
  // The full width is restored before onSettings runs, because the settings window takes its place
  // and width from the toolbar.
  connect(settings, &Hotspot::clicked, this, [this] {
    shape_.width = TopBarShape::kWidth;
    applyShape();
    if (onSettings) onSettings();
  });

  version_ = new QLabel(this);
  version_->setObjectName(QStringLiteral("LabVer"));
  version_->setFont(QFont(QStringLiteral("Arial"), 12));
  version_->setAlignment(Qt::AlignCenter);
  version_->setGeometry(pxRect(1965, 75, 1500, 300));
  version_->setText(QStringLiteral("%1.%2.%3").arg(ZELORAN_VERSION_MAJOR).arg(ZELORAN_VERSION_MINOR).arg(ZELORAN_VERSION_PATCH));
  QPalette vp = version_->palette();
  vp.setColor(QPalette::WindowText, Qt::white);
  version_->setPalette(vp);
  // The label lets the mouse through, so a press on the version number reaches what lies beneath
  // it.
  version_->setAttribute(Qt::WA_TransparentForMouseEvents);

  // The left value of 0 is provisional: applyShape calls placeIndicator, which moves the indicator
  // to the right end.
  indicator_ = addSpot("Searching", 0, 10, kIndicatorSize, kIndicatorSize, QStringLiteral("indicator-blank"));
  indicator_->setCursor(Qt::ArrowCursor);
  indicator_->setToolTip(QStringLiteral("مؤشر تتبع النسخ: يومض ما دام البرنامج يتابع ما تنسخه في المستند"));

  Hotspot* find = addSpot("Image3", 60, 480, 375, 705, QStringLiteral("search"));
  find->setToolTip(QStringLiteral("بحث: يكتب الآية التي في مربع البحث (أو يعرض نتائج البحث)"));
  connect(find, &Hotspot::clicked, this, [this] { toolbar::find(e_.topBar); });
  QLineEdit* search = addBox(this, "Search", 930, 615, 3945, &TopBar::Search);
  search->setToolTip(QStringLiteral("اكتب كلمة من الآية أو أمرًا مثل البقرة:255 ثم اضغط Enter"));
  // The filter is how the window learns that the search box got the focus; see eventFilter.
  search->installEventFilter(this);
  connect(search, &QLineEdit::returnPressed, this, [this] { toolbar::find(e_.topBar); });

  Hotspot* web = addSpot("ImToWeb", 90, 1215, 360, 330, QStringLiteral("web"));
  web->setToolTip(QStringLiteral("موقع البرنامج"));
  connect(web, &Hotspot::clicked, this, [this] { toolbar::openWebPage(e_); });

  // A toggle's run changes the model only; the click handler then calls refresh, which picks the
  // on or off picture from the model's flag.
  struct Toggle {
    const char* name;
    int left, top;
    const char16_t* caption;
    const char16_t* tooltip;
    std::function<void()> run;
  };
  const Toggle toggles[] = {
      {"Im_custom", 1770, 1220, u"معاينة", u"معاينة الآية قبل كتابتها، إذا وجد البحث آية واحدة",
       [this] { toolbar::toggleCustom(e_.topBar); }},
      {"Im_hand", 3330, 1210, u"خط المصحف", u"كتابة الآية بخط مصحف المدينة (خطوط الصفحات)",
       [this] { toolbar::toggleHand(e_); }},
      {"Img_PartOfAyah", 4780, 1220, u"جزء من آية", u"كتابة جزء من آية: الكلمات المنسوخة وحدها مع توثيقها",
       [this] { toolbar::togglePart(e_.topBar); }},
  };
  for (const Toggle& t : toggles) {
    Hotspot* icon = addSpot(t.name, t.left, t.top, 330, 330, QStringLiteral("part-off"));
    icon->setToolTip(QString::fromStdU16String(t.tooltip));
    auto* caption = new QLabel(QString::fromStdU16String(t.caption), this);
    // The caption ends 30 units before its icon: for the icon at 1770 it runs from 620 to 1740.
    caption->setGeometry(pxRect(t.left - 1150, t.top - 20, 1120, 370));
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter | Qt::AlignAbsolute);
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Copied because the toggles array is gone once the constructor returns, while the click
    // handler lives on.
    auto run = t.run;
    connect(icon, &Hotspot::clicked, this, [this, run] {
      run();
      refresh();
    });
  }

  markerR_ = new QWidget(this);
  markerL_ = new QWidget(this);
  // The two hover bars start at 10000, beyond the body's width of 8160, and so out of sight until
  // placeMarker brings them to an icon.
  for (QWidget* m : {markerR_, markerL_}) {
    m->setAutoFillBackground(true);
    QPalette p = m->palette();
    p.setColor(QPalette::Window, bgrColour(kMarkerColour));
    m->setPalette(p);
    m->setGeometry(pxRect(10000, 0, 75, 315));
    m->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  markerR_->setObjectName(QStringLiteral("Shape1R"));
  markerL_->setObjectName(QStringLiteral("Shape1L"));

  for (int i = 0; i < static_cast<int>(kTabs.size()); ++i) {
    const Tab& t = kTabs[i];
    // The temporary Latin-1 name lasts until the call ends, which is enough because addSpot makes
    // its own QString of it.
    Hotspot* tab = addSpot(QStringLiteral("Im_Select%1").arg(i).toLatin1().constData(), t.left, kTabTop, t.width, kRowHeight);
    tab->setText(QString::fromStdU16String(t.caption));
    tab->setToolTip(QString::fromStdU16String(t.tooltip));
    connect(tab, &Hotspot::clicked, this, [this, i] {
      toolbar::selectTab(e_, i);
      refresh();
    });
    connect(tab, &Hotspot::entered, this, [this, tab] { placeMarker(tab); });
  }
  for (int i = 0; i < static_cast<int>(kStyles.size()); ++i) {
    const Tab& t = kStyles[i];
    Hotspot* style = addSpot(QStringLiteral("Im_style%1").arg(i).toLatin1().constData(), t.left, kStyleTop, t.width, kRowHeight);
    style->setText(QString::fromStdU16String(t.caption));
    style->setToolTip(QString::fromStdU16String(t.tooltip));
    connect(style, &Hotspot::clicked, this, [this, i] { toolbar::applyStyleIcon(e_, i); });
    connect(style, &Hotspot::entered, this, [this, style] { placeMarker(style); });
  }

  // The three number panels over the search box, and the way back to the search.
  // The search icon stays below the way back, its lower half still a click away; Enter in a
  // panel's box makes the request as Enter in the search box does.
  panelOne_ = addPanel("Picture1");
  panelRange_ = addPanel("Picture2");
  panelAll_ = addPanel("AyahNumberSearch");
  for (QLineEdit* box : {addBox(panelOne_, "Tx_one_sorah", 1500, 90, 2800, &TopBar::Tx_one_sorah),
                         addBox(panelOne_, "Tx_one_ayah", 200, 90, 1000, &TopBar::Tx_one_ayah),
                         addBox(panelRange_, "Tx_range_sorah", 2200, 90, 2100, &TopBar::Tx_range_sorah),
                         addBox(panelRange_, "Tx_range_start", 1200, 90, 800, &TopBar::Tx_range_start),
                         addBox(panelRange_, "Tx_range_End", 150, 90, 800, &TopBar::Tx_range_End),
                         addBox(panelAll_, "tx_all", 1500, 90, 2800, &TopBar::tx_all)})
    connect(box, &QLineEdit::returnPressed, this, [this] { toolbar::find(e_.topBar); });
  for (auto [name, tip] : {std::pair{"Tx_one_sorah", u"اسم السورة"}, std::pair{"Tx_one_ayah", u"رقم الآية"},
                           std::pair{"Tx_range_sorah", u"اسم السورة"}, std::pair{"Tx_range_start", u"رقم أول آية"},
                           std::pair{"Tx_range_End", u"رقم آخر آية"}, std::pair{"tx_all", u"اسم السورة"}})
    box(name)->setToolTip(QString::fromStdU16String(tip));
  // The search icon reaches down to 1185 and this one to 870, so the strip between them still
  // starts a search while a panel is open.
  Hotspot* back = addSpot("Im_show_search_all", 30, 495, 375, 375, QStringLiteral("show-search"));
  back->setToolTip(QStringLiteral("إظهار محرك البحث"));
  connect(back, &Hotspot::clicked, this, [this] {
    toolbar::showSearch(e_.topBar);
    refresh();
  });

  auto* drag = new DragArea(this, this);
  drag->moved = [this] {
    if (onMoved) onMoved();
  };
  // Only the end of a drag records a place; moves made by keepInPlace do not.
  drag->dropped = [this] { rememberPlace(); };
  // A screen that goes, comes or changes its size: the toolbar stays wholly on one.
  auto watch = [this](QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, &TopBarWindow::keepInPlace);
    connect(screen, &QScreen::availableGeometryChanged, this, &TopBarWindow::keepInPlace);
  };
  for (QScreen* screen : QGuiApplication::screens()) watch(screen);
  connect(qGuiApp, &QGuiApplication::screenAdded, this, [this, watch](QScreen* screen) {
    watch(screen);
    keepInPlace();
  });
  // Queued: while the signal runs, the screen that goes is still listed.
  connect(qGuiApp, &QGuiApplication::screenRemoved, this, &TopBarWindow::keepInPlace, Qt::QueuedConnection);

  // The window is still hidden here, so applyShape sets the size without placing it; the placing
  // waits for showInPlace.
  toolbar::load(e_);
  applyShape();
  refresh();

  // Connected after the icons' own actions, so that the keyboard goes back only once an
  // action (a question it asks among them) is over.
  for (Hotspot* icon : findChildren<Hotspot*>()) {
    // Decided at the press, before the action can change which window is active. If the press
    // itself activated the toolbar 20 ms ago, the keyboard was elsewhere; if the toolbar has been
    // active for 3 seconds, it was not.
    connect(icon, &Hotspot::pressed, this, [this] {
      // Got just now, the keyboard came with this click; held for longer, the writer was
      // working in the toolbar (typing a search) and keeps it there.
      keyboardWasElsewhere_ = !isActiveWindow() || !activeSince_.isValid() || activeSince_.elapsed() < 500;
    });
    // Qt runs slots in the order they were connected. If the action hid the toolbar, the keyboard
    // is not handed back; the flag is cleared either way, so the next press decides afresh.
    connect(icon, &Hotspot::clicked, this, [this] {
      if (keyboardWasElsewhere_ && onKeyboardBack && isVisible()) onKeyboardBack();
      keyboardWasElsewhere_ = false;
    });
  }
}

// activeSince_ runs only while the toolbar is the active window, which lets the pressed handler
// tell a fresh activation from a long one.
void TopBarWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow()) activeSince_.start();
    else activeSince_.invalidate();
  }
  QWidget::changeEvent(event);
}

// The window is the spot's parent and deletes it. Without a picture the spot is left bare, as for
// the tabs and styles, which get a text instead.
Hotspot* TopBarWindow::addSpot(const char* name, int left, int top, int width, int height, const QString& picture) {
  auto* s = new Hotspot(this, QString::fromLatin1(name));
  s->setGeometry(pxRect(left, top, width, height));
  if (!picture.isEmpty()) s->setPicture(picture);
  return s;
}

// Ties a text box to one field of the TopBar model through a pointer to member. The box writes to
// the model here, and refresh writes the other way.
QLineEdit* TopBarWindow::addBox(QWidget* parent, const char* name, int left, int top, int width, Text TopBar::*field) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(pxRect(left, top, width, 405));
  box->setFont(uiFont(14.25));
  box->setLayoutDirection(Qt::RightToLeft);
  box->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
  box->setFrame(false);
  box->setTextMargins(4, 0, 4, 0);
  QPalette p = box->palette();
  p.setColor(QPalette::Base, bgrColour(kBoxColour));
  box->setPalette(p);
  // Only the three verse number boxes get the extra check; the search and sura name boxes just
  // store their text.
  const bool numberBox = field == &TopBar::Tx_one_ayah || field == &TopBar::Tx_range_start || field == &TopBar::Tx_range_End;
  // textEdited fires for the user's typing but not for setText, so refresh can fill a box without
  // the text being written back to the model.
  connect(box, &QLineEdit::textEdited, this, [this, field, numberBox](const QString& text) {
    e_.topBar.*field = fromQString(text);
    if (numberBox) toolbar::numberBoxChanged(e_, e_.topBar.*field);
  });
  return box;
}

// A panel starts hidden; from then on refresh shows or hides it by the model's flags.
QWidget* TopBarWindow::addPanel(const char* name) {
  auto* panel = new QWidget(this);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setGeometry(pxRect(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight));
  panel->setAutoFillBackground(true);
  QPalette p = panel->palette();
  p.setColor(QPalette::Window, QColor(0x2E, 0x5E, 0x6E));
  panel->setPalette(p);
  panel->hide();
  return panel;
}

// The search goes down through children, so boxes inside the panels are found too. An unknown name
// gives null, and callers use the result unchecked, so a renamed widget must be renamed at each
// lookup.
QLineEdit* TopBarWindow::box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
Hotspot* TopBarWindow::spot(const char* name) const { return findChild<Hotspot*>(QString::fromLatin1(name)); }

void TopBarWindow::showInPlace() {
  // shownOnce_ is set after keepInPlace, which relies on its being false to pick the starting
  // place.
  if (!shownOnce_) {
    keepInPlace();
    shownOnce_ = true;
  }
  show();
  e_.MakeTopmost(WindowName::TopBar);
}

// The screen the toolbar belongs on: the one it was placed on while that is still there, else
// the one under it, else the latest screen it was left on, else the primary screen.
QScreen* TopBarWindow::homeScreen() const {
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (shownOnce_) {
    // Matched by name alone, so a screen whose resolution changed is still home; keepInPlace then
    // sees the differing key and looks up the place for the new size.
    for (QScreen* s : screens)
      if (s->name().toStdString() == placedOn_.name) return s;
    if (QScreen* under = QGuiApplication::screenAt(geometry().center())) return under;
  }
  // The entries form the outer loop, so their order decides which screen wins, not the order in
  // which Qt lists the screens. The whole key must match here, size included.
  for (const ToolbarPlaces::Entry& e : places_.entries())
    for (QScreen* s : screens)
      if (keyOf(s) == e.screen) return s;
  return QGuiApplication::primaryScreen();
}

// Chooses a place and then clamps it to the screen. The result is not stored in places_, so a
// place forced by a smaller screen does not replace the one the writer chose.
void TopBarWindow::keepInPlace() {
  QScreen* screen = homeScreen();
  // With no screen connected the window stays where it is.
  if (!screen) return;
  const ScreenKey key = keyOf(screen);
  const QRect whole = screen->geometry();
  Box place = toBox(geometry());
  // A screen met for the first time, or changed: where the writer left it there, if ever.
  if (!shownOnce_ || !(key == placedOn_)) {
    // Remembered places are offsets from the screen's corner: an offset of 100 on a screen
    // starting at 1920 gives 2020. On a later change to a screen with no entry, the current
    // position is kept and only clamped.
    if (const auto left = places_.find(key)) {
      place.left = whole.left() + left->left;
      place.top = whole.top() + left->top;
    } else if (!shownOnce_) {
      // The word processor's menus follow the desktop's language, not the program's own
      // right-to-left windows.
      place = firstToolbarPlace(toBox(screen->availableGeometry()), width(), height(),
                                QLocale::system().textDirection() == Qt::RightToLeft);
    }
  }
  placedOn_ = key;
  // The available area leaves out taskbars and docks, while the offsets above are counted from the
  // full geometry.
  move(toRect(keepOnScreen(place, toBox(screen->availableGeometry()))).topLeft());
}

// Stores the place relative to the screen's corner, the reverse of the sum in keepInPlace: x 2020
// on a screen starting at 1920 is kept as 100.
void TopBarWindow::rememberPlace() {
  QScreen* screen = screenFor(geometry());
  if (!screen) return;
  placedOn_ = keyOf(screen);
  // Not written (a settings folder that cannot be written): kept for this run, nothing said.
  places_.remember(placedOn_, x() - screen->geometry().left(), y() - screen->geometry().top());
}

// Copies the model to the widgets and changes nothing in the model, so it can run after any
// action. Handlers that change the model directly must call it for the change to show.
void TopBarWindow::refresh() {
  const TopBar& bar = e_.topBar;
  struct Field {
    const char* name;
    const Text& text;
  };
  for (const Field& f : {Field{"Search", bar.Search}, Field{"Tx_one_sorah", bar.Tx_one_sorah},
                         Field{"Tx_one_ayah", bar.Tx_one_ayah}, Field{"Tx_range_sorah", bar.Tx_range_sorah},
                         Field{"Tx_range_start", bar.Tx_range_start}, Field{"Tx_range_End", bar.Tx_range_End},
                         Field{"tx_all", bar.tx_all}}) {
    QLineEdit* b = box(f.name);
    const QString text = toQString(f.text);
    if (b->text() != text) b->setText(text);  // an unchanged box keeps its cursor
  }
  panelAll_->setVisible(bar.AyahNumberSearch);
  panelOne_->setVisible(bar.Picture1);
  panelRange_->setVisible(bar.Picture2);
  spot("Im_show_search_all")->setVisible(bar.Im_show_search_all);
  for (auto [name, on] : {std::pair{"Im_custom", bar.Im_custom_on}, std::pair{"Im_hand", bar.Im_hand_on},
                          std::pair{"Img_PartOfAyah", bar.Img_PartOfAyah_on}}) {
    Hotspot* s = spot(name);
    if (s->picture() != partPicture(on)) s->setPicture(partPicture(on));
  }
  const QString indicator = indicatorPicture(bar.Searching);
  if (indicator_->picture() != indicator) indicator_->setPicture(indicator);
}

// Keeps a gap of 50 units at the right edge: with a width of 8160 the indicator starts at 8160 -
// 330 - 50 = 7780.
void TopBarWindow::placeIndicator() {
  indicator_->move(px(shape_.width - kIndicatorSize - 50), px(10));
}

void TopBarWindow::applyShape() {
  // The size is set before keepInPlace, which clamps using the window's current geometry.
  setFixedSize(px(shape_.width), px(shape_.height));
  // Widened or expanded near a screen's edge, it stays wholly on the screen.
  if (isVisible()) keepInPlace();
  version_->setVisible(shape_.versionShown);
  spot("Im_menu")->setPicture(shape_.menuExpanded ? QStringLiteral("menu-expanded") : QStringLiteral("menu-collapsed"));
  placeIndicator();
}

// Returns only after the last frame. It changes size but neither position nor version label, so
// the caller finishes with applyShape. Other waiting events run between the frames too, not just
// painting.
void TopBarWindow::animate(const std::vector<ShapeFrame>& frames) {
  for (const ShapeFrame& f : frames) {
    setFixedSize(px(f.width), px(f.height));
    placeIndicator();
    QCoreApplication::processEvents();  // the change is seen step by step
  }
}

// One bar goes to the icon's left edge and the other to its right, where its 75 units start 50
// before the edge and stick out by 25.
void TopBarWindow::placeMarker(const QWidget* icon) {
  const QRect g = icon->geometry();
  markerR_->move(g.left(), g.top());
  markerL_->move(g.left() + g.width() - px(50), g.top());
}

// The artwork is drawn at full body size whatever the window's size, so a narrowed or collapsed
// toolbar shows a cut-off part of it, not a shrunken one.
void TopBarWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawArtwork(painter, QStringLiteral("toolbar"), QRectF(0, 0, px(kBodyWidth), px(kBodyHeight)));
}

void TopBarWindow::mouseMoveEvent(QMouseEvent* event) {
  // Over the body, not an icon: the hover marker goes out of sight.
  markerR_->move(px(10000), markerR_->y());
  markerL_->move(px(10000), markerL_->y());
  QWidget::mouseMoveEvent(event);
}

void TopBarWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Read before titleDoubleClicked gets shape_, since afterwards the old width could not be told.
  const bool widening = shape_.width <= TopBarShape::kNarrowWidth;
  // Hidden before the narrowing frames run; applyShape then sets its visibility from the final
  // shape.
  if (!widening) version_->hide();
  if (widening && onWidening) onWidening();
  animate(toolbar::titleDoubleClicked(shape_));
  applyShape();
}

// Watches the search box gaining focus, by click, key or setFocus. The event is passed on, so the
// box still handles its own focus; refresh shows what searchFocused changed in the model.
bool TopBarWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && watched == box("Search")) {
    toolbar::searchFocused(e_.topBar);
    refresh();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zeloran
