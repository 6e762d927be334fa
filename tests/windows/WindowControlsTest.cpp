// Every window the program opens, walked control by control: each window has a title a writer
// knows, each clickable control says what it does in a tooltip, shown on hover; the shortcut
// panel's X closes it when clicked where a writer clicks.
#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>
#include <fstream>
#include <memory>

#include "app/PageFonts.h"
#include "app/StartWindow.h"
#include "app/TafseerModel.h"
#include "windows/BookTempWindow.h"
#include "windows/ChooseColorWindow.h"
#include "windows/ChooseFontWindow.h"
#include "windows/Common.h"
#include "windows/HintWindow.h"
#include "windows/MessageBoxWindow.h"
#include "windows/QuranFontInstallerWindow.h"
#include "windows/RecentFilesWindow.h"
#include "windows/ResultWindow.h"
#include "windows/StylesWindow.h"
#include "windows/TafseerWindow.h"
#include "windows/TopBarWindow.h"
#include "windows/WaitWindow.h"
#include "windows/WindowsTestSupport.h"
#include "settings/Styles.h"

namespace zeloran {
namespace {

using testing::DesktopTestEngine;

// The program with each of its windows open over one engine.
struct ProgramWindows : DesktopTestEngine {
  // The catalogue offers only these three font names, so what the choosers list does not depend on
  // the fonts of the machine.
  testing::FakeFontCatalogue fonts{u"Amiri", u"Amiri Quran", u"DejaVu Sans"};
  testing::RecordingFontRegistry registry;
  testing::TempFolder program;
  StartWindow start{engine, std::filesystem::path(ZELORAN_DB_PATH).parent_path()};
  TafseerModel tafseer{engine};
  // A pointer because the installer is built in the constructor body, after the default settings
  // and the font port are in place. The members above it are initialised before that body runs and
  // get the engine without them.
  std::unique_ptr<PageFontInstaller> installer;
  ProgramWindows() {
    withDefaultSettings();
    engine.ports.fonts = &fonts;
    installer = std::make_unique<PageFontInstaller>(engine, registry, program.path() / "HandFonts");
  }
};

// Clicks a control as the pointer does: at its centre, through the window, so that whatever
// lies over it there takes the click.
void clickWhereItShows(QWidget* control) {
  // This ends only the helper, not the test that called it; without it the next line would read
  // through a null pointer.
  ASSERT_NE(control, nullptr);
  QWidget* window = control->window();
  const QPoint at = control->mapTo(window, control->rect().center());
  // The event goes to the QWindow, where Qt picks the receiving child by position. The QWidget
  // overload would hand the click straight to the control, even to one that is covered. The window
  // must have been shown, as windowHandle() is null before that.
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

TEST(WindowControlsTest, EveryWindowHasATitleAWriterKnowsAndEveryClickableControlATooltipOnHover) {
  ProgramWindows t;
  TopBarWindow& bar = t.desktop.topBar();
  bar.showInPlace();
  std::vector<std::unique_ptr<QWidget>> made;  // the windows made here; the others are the program's
  auto keep = [&made](QWidget* w) {
    made.emplace_back(w);
    return w;
  };
  std::vector<std::pair<const char*, std::function<QWidget*()>>> windows = {
      {"toolbar", [&]() -> QWidget* { return &bar; }},
      {"toolbar with a number panel",
       [&]() -> QWidget* {
         emit bar.spot("Im_Select0")->clicked();
         return &bar;
       }},
      {"settings",
       [&]() -> QWidget* {
         t.desktop.openSettings();
         return &t.desktop.styles();
       }},
      {"settings at its shortcut help",
       [&]() -> QWidget* {
         t.desktop.showShortcutHelp();
         return &t.desktop.styles();
       }},
      {"colour chooser",
       [&]() -> QWidget* {
         t.desktop.openSettings();
         QTest::mouseClick(t.desktop.styles().control(QStringLiteral("LaColor"), 3), Qt::LeftButton);
         return t.desktop.styles().colourChooser();
       }},
      {"font chooser",
       [&]() -> QWidget* {
         QTest::mouseClick(t.desktop.styles().control(QStringLiteral("PicSelectFont"), 4), Qt::LeftButton);
         return t.desktop.styles().fontChooser();
       }},
      {"results",
       [&]() -> QWidget* {
         t.engine.main.Text1 = u"الرحيم";
         t.engine.main.Command1();
         return t.desktop.results();
       }},
      {"preview",
       [&]() -> QWidget* {
         t.engine.state.CurrentSorah = u"الفاتحة";
         t.engine.state.CurrentAyah = 2;
         t.desktop.showPreview();
         return &t.desktop.preview();
       }},
      {"start window with its recent files",
       [&]() -> QWidget* {
         auto* w = new RecentFilesWindow(t.start, &t.qtTopmost);
         t.start.changed = [w] { w->refresh(); };
         t.start.offerWays();
         return keep(w);
       }},
      {"book templates", [&] { return keep(new BookTempWindow(t.start)); }},
      {"wait picture", [&] { return keep(new WaitWindow); }},
      {"exegesis viewer", [&] { return keep(new TafseerWindow(t.tafseer)); }},
      {"page font installer", [&] { return keep(new QuranFontInstallerWindow(*t.installer)); }},
  };
  for (uint8_t set : {1, 2, 3, 5})
    windows.emplace_back("message box", [&keep, set] {
      return keep(new MessageBoxWindow(MessageBoxRequest{u"تنبيه", u"فضلا أدخل رقمًا", set, 0}, nullptr));
    });
  for (const auto& [what, open] : windows) {
    QWidget* window = open();
    ASSERT_NE(window, nullptr) << what;
    // A window list, a task switcher and a screen reader name it for the writer.
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("زيلوران"))) << what << ": " << window->windowTitle().toStdString();
    EXPECT_NE(window->windowTitle(), window->objectName()) << what;
    // The program's windows are seldom active: their tips show on hover all the same.
    EXPECT_TRUE(window->testAttribute(Qt::WA_AlwaysShowToolTips)) << what;
    const QStringList missing = testing::controlsWithoutTooltip(*window);
    EXPECT_TRUE(missing.isEmpty()) << what << ": " << missing.size() << " without a tooltip:\n  "
                                   << missing.join(QStringLiteral("\n  ")).toStdString();
  }
  t.start.changed = nullptr;
}

TEST(WindowControlsTest, TheShortcutPanelsXClosesIt) {
  DesktopTestEngine t;
  t.withDefaultSettings();
  t.desktop.topBar().showInPlace();
  t.desktop.showShortcutHelp();
  StylesWindow& window = t.desktop.styles();
  QWidget* panel = window.control(QStringLiteral("PicOption"), 3);
  ASSERT_NE(panel, nullptr);
  // Without this the last checks could pass on a panel that had never been open.
  ASSERT_TRUE(panel->isVisible());
  QWidget* x = window.control(QStringLiteral("ImClose"), 3);
  ASSERT_NE(x, nullptr);
  // childAt gives the topmost visible child at the point. If another widget covers the X, this
  // names the cause before the click below fails.
  EXPECT_EQ(window.childAt(x->mapTo(&window, x->rect().center())), x) << "nothing lies over the X";
  clickWhereItShows(x);
  EXPECT_FALSE(panel->isVisible());
  // The engine keeps its own flag for the panel, and it has to agree with what is on the screen.
  EXPECT_FALSE(t.engine.styles.panelShown[3]);
}

}  // namespace
}  // namespace zeloran
