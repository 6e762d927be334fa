// The page-font installer: the font steps of the start-up, the count going down in its
// window, the refusal while the word processor has a document, the folder it reads and where
// the fonts come from.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "app/PageFonts.h"
#include "core/SettingsFolder.h"
#include "core/Urls.h"
#include "windows/Common.h"
#include "windows/QuranFontInstallerWindow.h"
#include "windows/TopBarWindow.h"
#include "windows/WindowsTestSupport.h"

namespace zeloran {
namespace {

namespace fs = std::filesystem;
using testing::DesktopTestEngine;

// The tests share a folder that does not exist until addFiles makes it, which gives the
// missing-folder cases, and an engine whose document is open from the start: a test that wants
// fonts registered must first call setHasDocument(false). The registry records the paths it is
// given, so the tests can read back what was registered and in which order.
struct InstallerTest : ::testing::Test {
  DesktopTestEngine t;
  testing::TempFolder program;
  // Built from program, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  fs::path handFonts = program.path() / "HandFonts";
  testing::RecordingFontRegistry registry;

  // Makes the folder, then one file for each name. The files hold a word of plain text, not font
  // data, which is enough for a registry that records paths. Files already there stay, so a second
  // call adds to the first.
  void addFiles(std::initializer_list<const char*> names) {
    fs::create_directories(handFonts);
    for (const char* name : names) std::ofstream(handFonts / name) << "font";
  }
  // The installer as the toolbar's menu opens it; null when none shows.
  QuranFontInstallerWindow* openFromMenu(const fs::path& folder) {
    // addToMenu hands back the menu entry, not the window, so the window is looked for among the
    // application's top-level widgets. It must be visible to count: an installer closed earlier
    // may still exist, hidden.
    QuranFontInstallerWindow::addToMenu(menuOwner, t.engine, registry, folder)->trigger();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* i = qobject_cast<QuranFontInstallerWindow*>(w); i && i->isVisible()) return i;
    return nullptr;
  }
  // Declared last, so destroyed first: the entry added to it was given the engine and the
  // registry, which must still exist while it goes.
  QWidget menuOwner;
};

TEST_F(InstallerTest, TheCountGoesDownFileByFileInTheWindow) {
  // The names are out of order, one extension is in capitals and one file is no font: the
  // installer must sort the first three and pass over the last.
  addFiles({"QCF_P003.ttf", "QCF_P001.ttf", "QCF_P002.TTF", "readme.txt"});
  t.doc.setHasDocument(false);  // no document: the installer may run
  testing::FakeFontCatalogue screen{u"Nimbus Sans", u"DejaVu Sans", u"Amiri Quran"};
  t.engine.ports.fonts = &screen;
  PageFontInstaller installer(t.engine, registry, handFonts);
  EXPECT_FALSE(t.engine.state.PageFontsLoaded);
  QuranFontInstallerWindow window(installer);
  // Before the installer has run, the count label holds a caption and not a number.
  EXPECT_EQ(window.count()->text(), QStringLiteral("عدد الخطوط"));
  std::vector<QString> seen;
  bool shown = false;
  installer.show = [&] {
    window.showCentred();
    shown = true;
  };
  // Called after each file with the number still left: three files give 2, 1 and 0, so the
  // starting 3 is not among the values seen. The hook refreshes the window first, then reads the
  // label, so what is recorded is what the writer would see. Both hooks must be set before
  // Command2, which finishes the whole run before it returns.
  installer.progress = [&] {
    window.refresh();
    seen.push_back(window.count()->text());
  };
  EXPECT_EQ(installer.Command2(), PageFontInstaller::Outcome::Registered);
  EXPECT_TRUE(shown);
  EXPECT_EQ(seen, (std::vector<QString>{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0")}));
  EXPECT_EQ(registry.registered,
            (std::vector<fs::path>{handFonts / "QCF_P001.ttf", handFonts / "QCF_P002.TTF", handFonts / "QCF_P003.ttf"}));
  EXPECT_EQ(installer.List2.size(), 3u);
  // One publish serves the whole batch, not one for each file.
  EXPECT_EQ(registry.publishes, 1);
  EXPECT_TRUE(t.engine.state.PageFontsLoaded);
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("تثبيت خطوط المصحف اليدوية"));
  // The count is drawn in the window's own font, not in the screen's first family by name.
  EXPECT_EQ(window.count()->font().family(), uiFont(24).family());
  // Amiri Quran comes first by name among the three families of the fake catalogue, so it is what
  // taking the first family would give.
  EXPECT_NE(window.count()->font().family(), QStringLiteral("Amiri Quran"));
  EXPECT_EQ(window.count()->font().pointSize(), 24);
}

TEST_F(InstallerTest, AFileThatCannotBeRegisteredIsToldAndTheFontsAreNotTakenAsLoaded) {
  addFiles({"a.ttf", "b.ttf"});
  t.doc.setHasDocument(false);
  // One refusal does not stop the run: b.ttf is still registered, and Label1 reaches 0 because it
  // counts files dealt with, not files that succeeded. List2 keeps the successes. A single failure
  // is enough to leave PageFontsLoaded false and to have the file named in a message.
  registry.refused = {handFonts / "a.ttf"};
  PageFontInstaller installer(t.engine, registry, handFonts);
  EXPECT_EQ(installer.Command2(), PageFontInstaller::Outcome::SomeFailed);
  EXPECT_EQ(installer.Label1, u"0");
  EXPECT_EQ(registry.registered, std::vector<fs::path>{handFonts / "b.ttf"});
  EXPECT_EQ(installer.List2, std::vector<Text>{(handFonts / "b.ttf").u16string()});
  EXPECT_FALSE(t.engine.state.PageFontsLoaded);
  ASSERT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_EQ(t.messageBox.shown[0].title, u"خطأ في تثبيت الخطوط");
  EXPECT_NE(t.messageBox.shown[0].text.find(u"a.ttf"), Text::npos);

  fs::remove(handFonts / "a.ttf");
  fs::remove(handFonts / "b.ttf");
  // The folder is still there but holds no files. That counts as success, unlike a missing folder,
  // so the flag that the failure above left false now turns true.
  PageFontInstaller empty(t.engine, registry, handFonts);
  EXPECT_EQ(empty.Command2(), PageFontInstaller::Outcome::Registered);
  EXPECT_EQ(empty.Label1, u"0");
  EXPECT_TRUE(t.engine.state.PageFontsLoaded);
}

TEST_F(InstallerTest, AWordProcessorWithADocumentStopsItBeforeTheWindowShows) {
  addFiles({"QCF_P001.ttf"});
  // The open document is noticed before the show hook runs and before the registry is touched, so
  // the refusal leaves no font registered and no window to close.
  PageFontInstaller installer(t.engine, registry, handFonts);  // the test document is open
  bool shown = false;
  installer.show = [&] { shown = true; };
  EXPECT_EQ(installer.Command2(), PageFontInstaller::Outcome::WordOpen);
  EXPECT_FALSE(shown);
  EXPECT_TRUE(registry.registered.empty());
  ASSERT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_EQ(t.messageBox.shown[0].title, u"خطأ في تثبيت الخطوط");
  EXPECT_EQ(t.messageBox.shown[0].text, u"لن تظهر خطوط المصحف اليدوية إذا تم تثبيتها وبرنامج الوورد يعمل\r\n"
                                        u"فضلا، أغلق برنامج الوورد ثم أعد تشغيل البرنامج\r\n");
  EXPECT_FALSE(t.engine.state.PageFontsLoaded);
}

// Takes one engine through three states. HandFontsInstalled follows the folder: it turns true
// while the family is still missing. PageFontsLoaded follows the family and turns true once the
// catalogue has it. The check answers true in the middle state, with the folder there and the
// family not.
TEST_F(InstallerTest, TheStartUpCheckRunsTheInstallerOnlyWhenTheFolderIsThereAndTheFamilyIsNot) {
  testing::FakeFontCatalogue fonts{u"Amiri"};
  t.engine.ports.fonts = &fonts;
  EXPECT_FALSE(pageFontsMissing(t.engine, handFonts));
  EXPECT_FALSE(t.engine.state.HandFontsInstalled);
  EXPECT_FALSE(t.engine.state.PageFontsLoaded);

  addFiles({"QCF_P001.ttf"});
  EXPECT_TRUE(pageFontsMissing(t.engine, handFonts));
  EXPECT_TRUE(t.engine.state.HandFontsInstalled);
  EXPECT_FALSE(t.engine.state.PageFontsLoaded);

  // The engine points at this same catalogue, so the next check sees the added family without the
  // port being set again.
  fonts.installed.insert(u"QCF_P001");
  EXPECT_FALSE(pageFontsMissing(t.engine, handFonts));
  EXPECT_TRUE(t.engine.state.PageFontsLoaded);
}

TEST_F(InstallerTest, AMissingFolderRunsTheSearchInstead) {
  PageFontInstaller installer(t.engine, registry, handFonts);
  // The test document is still open here, yet the outcome is NoFolder and not WordOpen: the
  // missing folder decides first.
  EXPECT_EQ(installer.Command2(), PageFontInstaller::Outcome::NoFolder);
  EXPECT_TRUE(registry.registered.empty());
  EXPECT_FALSE(t.engine.state.PageFontsLoaded);
}

TEST_F(InstallerTest, WhatItFoundInItsFolderIsToldInOneLine) {
  struct Case {
    const char* what;
    std::function<void(InstallerTest&)> make;
    bool usable;
    const char16_t* told;
  };
  // The line depends on the folder, the number of font files and whether the program sees the
  // family. The third case counts 2 although one extension is in capitals.
  const Case cases[] = {
      {"no folder", [](InstallerTest&) {}, false, u"لم أجد هذا المجلد، والخطوط لم تثبت بعد."},
      {"an empty folder", [](InstallerTest& f) { f.addFiles({"readme.txt"}); }, false,
       u"لم أجد في المجلد ملف خط ttf، والخطوط لم تثبت بعد."},
      {"two files", [](InstallerTest& f) { f.addFiles({"QCF_P001.ttf", "QCF_P002.TTF"}); }, false,
       u"وجدت في المجلد 2 من ملفات الخطوط، والخطوط لم تثبت بعد."},
      {"installed", [](InstallerTest& f) { f.addFiles({"QCF_P001.ttf"}); }, true,
       u"وجدت في المجلد 1 من ملفات الخطوط، والخطوط مثبتة يراها البرنامج."},
  };
  for (const Case& c : cases) {
    // Each case must start with no folder, since addFiles adds to what is there: QCF_P002.TTF left
    // over from the third case would make the last one count 2 files instead of 1.
    fs::remove_all(handFonts);
    c.make(*this);
    testing::FakeFontCatalogue screen{u"DejaVu Sans"};
    if (c.usable) screen.installed.insert(kPageFontFamily);
    t.engine.ports.fonts = &screen;
    EXPECT_EQ(findPageFonts(t.engine, handFonts).told(), c.told) << c.what;
  }
}

TEST_F(InstallerTest, TheToolbarsMenuOpensItAndItSaysWhatItDoesWhereAndWhatItFound) {
  addFiles({"QCF_P001.ttf", "QCF_P002.ttf", "QCF_P003.ttf"});
  t.doc.setHasDocument(false);
  testing::FakeFontCatalogue screen{u"DejaVu Sans"};
  t.engine.ports.fonts = &screen;
  // Set by hand, against what the catalogue says, to show that opening the window leaves the flag
  // alone. The finding below still says that the fonts are not installed, so it does not go by
  // this flag.
  t.engine.state.PageFontsLoaded = true;
  TopBarWindow& bar = t.desktop.topBar();
  QAction* entry = QuranFontInstallerWindow::addToMenu(bar, t.engine, registry, handFonts);
  EXPECT_TRUE(bar.actions().contains(entry));
  // With this policy Qt builds the toolbar's context menu from the widget's own actions, so adding
  // the entry to the toolbar is enough to offer it.
  EXPECT_EQ(bar.contextMenuPolicy(), Qt::ActionsContextMenu);
  EXPECT_EQ(entry->text(), QStringLiteral("مثبت خطوط المصحف"));
  entry->trigger();
  QuranFontInstallerWindow* window = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QStringLiteral("QuranFontInstaller") && w->isVisible())
      window = qobject_cast<QuranFontInstallerWindow*>(w);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(testing::isQuietToolWindow(*window));
  // Opening it registers nothing and leaves the fonts as they were.
  EXPECT_TRUE(registry.registered.empty());
  EXPECT_TRUE(t.engine.state.PageFontsLoaded);
  EXPECT_EQ(window->label("Purpose")->text(), QString::fromStdU16String(kInstallerPurpose));
  // The path stands between two Unicode marks, U+2066 (start of a left-to-right isolate) and
  // U+2069 (its end), which keep its slashes and names in order inside a right-to-left window.
  EXPECT_EQ(window->label("Folder")->text(), QChar(0x2066) + QString::fromStdU16String(handFonts.u16string()) + QChar(0x2069));
  EXPECT_EQ(window->label("Folder")->layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(window->label("Finding")->text(), QStringLiteral("وجدت في المجلد 3 من ملفات الخطوط، والخطوط لم تثبت بعد."));
  // Opened from the menu, the window already shows a number: 3 files found, none registered yet.
  EXPECT_EQ(window->count()->text(), QStringLiteral("3"));
  for (const char* name : {"Purpose", "FolderCaption", "Folder", "Finding"})
    EXPECT_TRUE(window->rect().contains(window->label(name)->geometry())) << name;
  for (const char* name : {"Install", "Close"}) {
    ASSERT_NE(window->button(name), nullptr) << name;
    EXPECT_FALSE(window->button(name)->toolTip().isEmpty()) << name;
  }
  testing::keepScreenshot(window->grab().toImage(), "installer");

  // The click carries the installation to its end before it returns, so the registry, the count
  // and the flag can be read at once.
  QTest::mouseClick(window->button("Install"), Qt::LeftButton);
  EXPECT_EQ(registry.registered.size(), 3u);
  EXPECT_EQ(window->count()->text(), QStringLiteral("0"));
  EXPECT_TRUE(t.engine.state.PageFontsLoaded);
  EXPECT_FALSE(window->button("Install")->isEnabled()) << "done: nothing left to install";
  QTest::mouseClick(window->button("Close"), Qt::LeftButton);
  EXPECT_FALSE(window->isVisible());
  // The menu opens it again.
  entry->trigger();
  // The pointer from the first opening is used again, so closing must hide the window and not
  // delete it.
  EXPECT_TRUE(window->isVisible());
  delete entry;  // the window goes with its entry
  QApplication::processEvents();
}

// Installed, the writer's own folder is read: the window names it, its button makes it and
// opens it, and the other button opens the page the fonts come from.
TEST_F(InstallerTest, TheWritersFolderIsNamedMadeAndOpenedAndTheFontsPageOffered) {
  t.engine.ports.fonts = nullptr;
  testing::TempFolder home;
  // No XDG data folder is given, so the standard fallback under the home applies: .local/share,
  // then zeloran/HandFonts. The home is a temporary one, which keeps the real user's folder out of
  // the test. Nothing has made the folder yet, and the first finding below depends on that.
  const fs::path folder = pageFontFolder(program.path() / "bin", program.path(), false,
                                         xdgUserDataFolder(nullptr, home.path().c_str()));
  ASSERT_EQ(folder, home.path() / ".local" / "share" / "zeloran" / "HandFonts");
  QuranFontInstallerWindow* window = openFromMenu(folder);
  ASSERT_NE(window, nullptr);
  std::vector<fs::path> opened;
  // Stands in for the file manager and fails unless the folder exists at that moment. The button
  // must therefore make the folder before it asks for it to be opened; the other order would bring
  // up a message, and none is expected.
  window->openFolder = [&](const fs::path& f) {
    opened.push_back(f);
    return fs::is_directory(f);  // as the file manager needs it
  };
  EXPECT_EQ(window->label("Folder")->text(), QChar(0x2066) + QString::fromStdU16String(folder.u16string()) + QChar(0x2069));
  EXPECT_EQ(window->label("Source")->text(), QString::fromStdU16String(kInstallerSourceCaption));
  EXPECT_TRUE(window->label("Finding")->text().startsWith(QStringLiteral("لم أجد هذا المجلد")));
  for (const char* name : {"Purpose", "FolderCaption", "Folder", "Finding", "Source"})
    EXPECT_TRUE(window->rect().contains(window->label(name)->geometry())) << name;
  for (const char* name : {"Install", "OpenFolder", "FontsPage", "Close"}) {
    ASSERT_NE(window->button(name), nullptr) << name;
    EXPECT_TRUE(window->rect().contains(window->button(name)->geometry())) << name;
    // The names are compared as strings because equal literals may have different addresses. A
    // button is not compared with itself, since a rectangle overlaps itself.
    for (const char* other : {"Install", "OpenFolder", "FontsPage", "Close"})
      if (std::string(name) != other)
        EXPECT_FALSE(window->button(name)->geometry().intersects(window->button(other)->geometry())) << name << other;
  }
  testing::keepScreenshot(window->grab().toImage(), "installer-user-folder");

  QTest::mouseClick(window->button("OpenFolder"), Qt::LeftButton);
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(opened, std::vector<fs::path>{folder});
  EXPECT_TRUE(t.messageBox.shown.empty());
  EXPECT_TRUE(window->label("Finding")->text().startsWith(QStringLiteral("لم أجد في المجلد ملف خط ttf")))
      << "the finding follows the folder just made";

  QTest::mouseClick(window->button("FontsPage"), Qt::LeftButton);
  EXPECT_EQ(t.urls.opened, std::vector<Text>{kMushafFontsPageUrl});
  EXPECT_TRUE(t.messageBox.shown.empty());
  window->close();
}

// Neither the folder nor the browser may open: the writer is given the folder and the address.
TEST_F(InstallerTest, WhatCannotBeOpenedIsToldWithItsPlace) {
  t.engine.ports.fonts = nullptr;
  QuranFontInstallerWindow* window = openFromMenu(handFonts);
  ASSERT_NE(window, nullptr);
  // The failure comes after the folder has been made, so the path named in the message is one the
  // writer can go to by hand.
  window->openFolder = [](const fs::path&) { return false; };
  t.urls.opens = false;
  QTest::mouseClick(window->button("OpenFolder"), Qt::LeftButton);
  EXPECT_TRUE(fs::is_directory(handFonts)) << "made all the same";
  ASSERT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_NE(t.messageBox.shown[0].text.find(handFonts.u16string()), Text::npos);
  QTest::mouseClick(window->button("FontsPage"), Qt::LeftButton);
  // Messages pile up in shown, so the one from the second click is at index 1.
  ASSERT_EQ(t.messageBox.shown.size(), 2u);
  EXPECT_NE(t.messageBox.shown[1].text.find(kMushafFontsPageUrl), Text::npos);
  window->close();
}

// The folder is not even made here. Command2 answers a missing folder with NoFolder; from the menu
// the Install button is disabled instead, so a click cannot lead there.
TEST_F(InstallerTest, FromTheMenuAnEmptyFolderOffersNothingToInstall) {
  t.engine.ports.fonts = nullptr;
  QuranFontInstallerWindow* window = openFromMenu(handFonts);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->label("Finding")->text().startsWith(QStringLiteral("لم أجد هذا المجلد")));
  EXPECT_FALSE(window->button("Install")->isEnabled());
  EXPECT_TRUE(t.engine.main.LSorah.empty()) << "no search runs in place of an install";
}

}  // namespace
}  // namespace zeloran
