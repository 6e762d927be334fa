// The page-font installer: the font steps of the start-up, the count going down in its
// window, the refusal while the word processor has a document.
#include <gtest/gtest.h>

#include <QLabel>
#include <fstream>

#include "app/PageFonts.h"
#include "windows/Common.h"
#include "windows/QuranFontInstallerWindow.h"
#include "windows/WindowsTestSupport.h"

namespace zeloran {
namespace {

namespace fs = std::filesystem;
using testing::DesktopTestEngine;

struct InstallerTest : ::testing::Test {
  DesktopTestEngine t;
  testing::TempFolder program;
  fs::path handFonts = program.path() / "HandFonts";
  testing::RecordingFontRegistry registry;

  void addFiles(std::initializer_list<const char*> names) {
    fs::create_directories(handFonts);
    for (const char* name : names) std::ofstream(handFonts / name) << "font";
  }
};

TEST_F(InstallerTest, TheCountGoesDownFileByFileInTheWindow) {
  addFiles({"QCF_P003.ttf", "QCF_P001.ttf", "QCF_P002.TTF", "readme.txt"});
  t.doc.setHasDocument(false);  // no document: the installer may run
  testing::FakeFontCatalogue screen{u"Nimbus Sans", u"DejaVu Sans", u"Amiri Quran"};
  t.engine.ports.fonts = &screen;
  PageFontInstaller installer(t.engine, registry, handFonts);
  EXPECT_FALSE(t.engine.state.PageFontsLoaded);
  QuranFontInstallerWindow window(installer);
  EXPECT_EQ(window.count()->text(), QStringLiteral("عدد الخطوط"));
  std::vector<QString> seen;
  bool shown = false;
  installer.show = [&] {
    window.showCentred();
    shown = true;
  };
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
  EXPECT_EQ(registry.publishes, 1);
  EXPECT_TRUE(t.engine.state.PageFontsLoaded);
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("تثبيت خطوط المصحف اليدوية"));
  // The count is drawn in the window's own font, not in the screen's first family by name.
  EXPECT_EQ(window.count()->font().family(), uiFont(24).family());
  EXPECT_NE(window.count()->font().family(), QStringLiteral("Amiri Quran"));
  EXPECT_EQ(window.count()->font().pointSize(), 24);
}

TEST_F(InstallerTest, AFileThatCannotBeRegisteredIsToldAndTheFontsAreNotTakenAsLoaded) {
  addFiles({"a.ttf", "b.ttf"});
  t.doc.setHasDocument(false);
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
  PageFontInstaller empty(t.engine, registry, handFonts);
  EXPECT_EQ(empty.Command2(), PageFontInstaller::Outcome::Registered);
  EXPECT_EQ(empty.Label1, u"0");
  EXPECT_TRUE(t.engine.state.PageFontsLoaded);
}

TEST_F(InstallerTest, AWordProcessorWithADocumentStopsItBeforeTheWindowShows) {
  addFiles({"QCF_P001.ttf"});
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

  fonts.installed.insert(u"QCF_P001");
  EXPECT_FALSE(pageFontsMissing(t.engine, handFonts));
  EXPECT_TRUE(t.engine.state.PageFontsLoaded);
}

TEST_F(InstallerTest, AMissingFolderRunsTheSearchInstead) {
  PageFontInstaller installer(t.engine, registry, handFonts);
  EXPECT_EQ(installer.Command2(), PageFontInstaller::Outcome::NoFolder);
  EXPECT_TRUE(registry.registered.empty());
  EXPECT_FALSE(t.engine.state.PageFontsLoaded);
}

}  // namespace
}  // namespace zeloran
