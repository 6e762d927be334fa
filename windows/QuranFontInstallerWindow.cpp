/*
 * Shows the folder of the hand-installed page fonts, what was found in it and how many files are
 * left to install. It either follows an installer that already exists, with no buttons, or is
 * opened from the toolbar's menu and makes its own installer when Install is pressed. build() lays
 * out both forms, and refresh() brings the count, the finding and the Install button up to date
 * after each step. Whether installer_ is set decides where the count comes from and who controls
 * that button.
 */
#include "windows/QuranFontInstallerWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "core/Engine.h"
#include "app/PageFonts.h"
#include "app/TafseerModel.h"
#include "platform/qt/DesktopServices.h"
#include "platform/qt/QtText.h"
#include "platform/qt/ToolWindows.h"
#include "windows/Common.h"

namespace zeloran {
namespace {

// These lengths go through px() or pxRect() before they reach a widget. The text starts at 525 +
// 900 = 1425.
constexpr int kWidth = 8000, kBandHeight = 525, kCountHeight = 900;
constexpr int kTextTop = kBandHeight + kCountHeight, kButtonsHeight = 600;
constexpr unsigned kBandColour = 0x00E0E0E0;

// Returns a label owned by its parent, with a margin of 240 on either side. AlignAbsolute keeps
// the text on the right even where the layout runs right to left, since Qt would otherwise mirror
// it.
QLabel* addText(QWidget* parent, const char* name, const QString& text, int top, int height, double points) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setFont(uiFont(points));
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter | Qt::AlignAbsolute);
  l->setGeometry(pxRect(240, top, kWidth - 480, height));
  return l;
}

}  // namespace

// Follows an installer owned by the caller, which must outlive this window because only a pointer
// to it is kept.
QuranFontInstallerWindow::QuranFontInstallerWindow(PageFontInstaller& installer)
    : openFolder(openLocalFolder), e_(installer.engine()), installer_(&installer), folder_(installer.folder()) {
  build(false);
}

// The menu's form: installer_ stays null until install(), and until then refresh() counts the
// files in the folder itself.
QuranFontInstallerWindow::QuranFontInstallerWindow(Engine& engine, FontRegistry& registry,
                                                   std::filesystem::path handFonts)
    : openFolder(openLocalFolder), e_(engine), registry_(&registry), folder_(std::move(handFonts)) {
  build(true);
}

QuranFontInstallerWindow::~QuranFontInstallerWindow() = default;

// The entry belongs to the toolbar and goes with it. The engine and the registry are captured by
// reference and must outlive the entry; the folder's path is copied.
QAction* QuranFontInstallerWindow::addToMenu(QWidget& toolbar, Engine& engine, FontRegistry& registry,
                                             std::filesystem::path handFonts) {
  auto* entry = new QAction(QStringLiteral("مثبت خطوط المصحف"), &toolbar);
  entry->setObjectName(QStringLiteral("OpenPageFontInstaller"));
  entry->setToolTip(QStringLiteral("يعرض مجلد خطوط المصحف اليدوية وما فيه، ويثبتها"));
  // Both handlers share this one pointer. It turns null if the window is deleted elsewhere, so the
  // next trigger makes a new one and the deletion below cannot happen twice.
  auto window = std::make_shared<QPointer<QuranFontInstallerWindow>>();
  QObject::connect(entry, &QAction::triggered, entry, [window, &engine, &registry, handFonts] {
    if (!*window) *window = new QuranFontInstallerWindow(engine, registry, handFonts);
    (*window)->refresh();  // the folder may have changed since it was last shown
    (*window)->showCentred();
  });
  QObject::connect(entry, &QObject::destroyed, [window] { delete window->data(); });
  toolbar.addAction(entry);
  // With this policy a right click on the toolbar lists its actions, this entry among them.
  toolbar.setContextMenuPolicy(Qt::ActionsContextMenu);
  return entry;
}

void QuranFontInstallerWindow::build(bool fromMenu) {
  setObjectName(QStringLiteral("QuranFontInstaller"));
  makeToolWindow(*this);
  setAutoFillBackground(true);

  auto* band = new QWidget(this);
  band->setObjectName(QStringLiteral("Picture4"));
  band->setGeometry(0, 0, px(kWidth), px(kBandHeight));
  band->setAutoFillBackground(true);
  QPalette bp = band->palette();
  bp.setColor(QPalette::Window, bgrColour(kBandColour));
  band->setPalette(bp);
  auto* title = new QLabel(toQString(kInstallerTitle), band);
  title->setObjectName(QStringLiteral("Label2"));
  title->setFont(uiFont(12));
  title->setAlignment(Qt::AlignCenter);
  title->setGeometry(band->rect());

  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("Label1"));
  count_->setFont(uiFont(24));
  count_->setAlignment(Qt::AlignCenter);
  count_->setGeometry(0, px(kBandHeight), px(kWidth), px(kCountHeight));
  count_->setToolTip(QStringLiteral("عدد ملفات الخطوط الباقية للتثبيت"));

  // Running top of the next block. The five steps below take it from 1425 to 4345, where the
  // buttons begin; the window ends at 4465 without them and at 5665 with both rows.
  int top = kTextTop;
  addText(this, "Purpose", toQString(kInstallerPurpose), top, 700, 11);
  top += 700;
  addText(this, "FolderCaption", toQString(kInstallerFolderCaption), top, 380, 11);
  top += 380;
  // The folder reads left to right, whole, and can be copied.
  QLabel* folder = addText(this, "Folder", toQString(leftToRight(folder_.u16string())), top, 600, 9);
  // Undoes the right-hand alignment and the font that addText() gave, for this label alone.
  folder->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 9));
  folder->setLayoutDirection(Qt::LeftToRight);
  folder->setAlignment(Qt::AlignLeft | Qt::AlignVCenter | Qt::AlignAbsolute);
  folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
  top += 600;
  finding_ = addText(this, "Finding", {}, top, 420, 11);
  top += 480;
  addText(this, "Source", toQString(kInstallerSourceCaption), top, 700, 11);
  top += 760;

  if (fromMenu) {
    struct Button {
      const char* name;
      const char16_t* caption;
      const char16_t* tip;
      int left, row;
    };
    // Right to left: installing first, closing last.
    for (const Button& b :
         {Button{"Install", u"تثبيت الخطوط", u"يسجل ملفات الخطوط التي في المجلد لجلستك هذه", kWidth - 2640, 0},
          Button{"OpenFolder", u"فتح المجلد", u"يفتح مجلد الخطوط (وينشئه إن لم يوجد) لتضع فيه ملفاتها", kWidth - 5200, 0},
          Button{"FontsPage", u"صفحة الخطوط", u"يفتح صفحة البرنامج التي تنزل منها خطوط المصحف اليدوية", kWidth - 2640, 1},
          Button{"Close", u"إغلاق", u"إغلاق المثبت", 240, 1}}) {
      auto* button = new QPushButton(QString::fromUtf16(b.caption), this);
      button->setObjectName(QString::fromLatin1(b.name));
      button->setFont(uiFont(11));
      button->setToolTip(QString::fromUtf16(b.tip));
      // Rows are 600 apart and buttons 480 high, which leaves 120 between them. Install runs from
      // 5360 to 7760, keeping the text's margin of 240 on the right.
      button->setGeometry(pxRect(b.left, top + b.row * kButtonsHeight, 2400, 480));
    }
    connect(button("Install"), &QPushButton::clicked, this, &QuranFontInstallerWindow::install);
    connect(button("OpenFolder"), &QPushButton::clicked, this, &QuranFontInstallerWindow::showFolder);
    connect(button("FontsPage"), &QPushButton::clicked, this, [this] { openMushafFontsPage(e_); });
    connect(button("Close"), &QPushButton::clicked, this, &QWidget::close);
    top += 2 * kButtonsHeight;
  }
  setFixedSize(px(kWidth), px(top + 120));
  new DragArea(this, this);
  // Has to come last, as it fills the labels and looks up the Install button made above.
  refresh();
}

void QuranFontInstallerWindow::install() {
  // The installer is made only now: it takes the page fonts as not loaded until it ends.
  owned_ = std::make_unique<PageFontInstaller>(e_, *registry_, folder_);
  installer_ = owned_.get();
  installer_->progress = [this] { refresh(); };
  // refresh() processes events, so while Command2() reports progress a second click could get
  // through; it would replace owned_ and destroy the installer still at work.
  button("Install")->setEnabled(false);
  const PageFontInstaller::Outcome outcome = installer_->Command2();
  // The program's own windows draw the fonts just registered as well.
  for (const Text& file : installer_->List2) QFontDatabase::addApplicationFont(toQString(file));
  // Any outcome but Registered lets the writer try again. It is set here because refresh() leaves
  // the button alone once installer_ is set.
  button("Install")->setEnabled(outcome != PageFontInstaller::Outcome::Registered);
  refresh();
}

void QuranFontInstallerWindow::showFolder() {
  // The writer is to put files there: a missing folder is made first.
  const bool opened = ensurePageFontFolder(folder_) && openFolder && openFolder(folder_);
  refresh();
  if (!opened)
    e_.ShowMessageBox(u"تعذر فتح المجلد",
                      u"لم أتمكن من فتح مجلد الخطوط، افتحه بنفسك:\r\n" + leftToRight(folder_.u16string()) + u"\r\n", 1, 0);
}

QLabel* QuranFontInstallerWindow::label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }
// Null in the form without buttons, so code that both forms run has to check the result.
QPushButton* QuranFontInstallerWindow::button(const char* name) const {
  return findChild<QPushButton*>(QString::fromLatin1(name));
}

void QuranFontInstallerWindow::showCentred() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  // On the fallback area of 1024 by 768 the centre is (511, 383), so a window of 400 by 300 pixels
  // would go to (311, 233).
  move(area.center() - QPoint(width() / 2, height() / 2));
  show();
}

void QuranFontInstallerWindow::refresh() {
  const PageFontFolderFinding found = findPageFonts(e_, folder_);
  // Before an install the count is what there is to install.
  count_->setText(installer_ ? toQString(installer_->Label1) : QString::number(found.fontFiles));
  finding_->setText(toQString(found.told()));
  if (QPushButton* b = button("Install"); b && !installer_) b->setEnabled(found.fontFiles > 0);
  // Painted at once and events let through, because the event loop does not otherwise run during
  // an install and the count would seem to stand still.
  count_->repaint();
  QCoreApplication::processEvents();
}

}  // namespace zeloran
