// The start-up's font steps with real font files under a temporary HOME: the program's own
// fonts and the page fonts reach the toolkit and fontconfig, the installer runs once.
#include <gtest/gtest.h>

#include <QFontDatabase>

#include "desktop/FontSteps.h"
#include "platform/linux/LoginFonts.h"
#include "support/FontFiles.h"
#include "windows/WindowsTestSupport.h"

namespace zeloran {
namespace {

namespace fs = std::filesystem;

TEST(FontStepsTest, TheProgramsFontsAndThePageFontsReachTheWindowsAndLaterPrograms) {
  testing::PrivateFontHome home;
  testing::TempFolder program;
  ASSERT_TRUE(testing::makeFontNamed("ZeloranUiFace", program.path() / "fonts" / "ui.ttf"));
  ASSERT_TRUE(testing::makeFontNamed("QCF_P001", program.path() / "HandFonts" / "QCF_P001.ttf"));
  testing::DesktopTestEngine t;
  testing::FakeFontCatalogue screen{u"Amiri"};  // the page fonts are missing
  t.engine.ports.fonts = &screen;
  t.doc.setHasDocument(false);  // no document open: the installer may run

  LoginFonts fonts("login-1");
  EXPECT_TRUE(desktop::fontSteps(t.engine, fonts, program.path(), program.path() / "HandFonts"));
  EXPECT_TRUE(t.engine.state.HandFontsInstalled);
  EXPECT_TRUE(t.engine.state.PageFontsLoaded);
  const QStringList families = QFontDatabase::families();
  EXPECT_TRUE(families.contains(QStringLiteral("ZeloranUiFace")));
  EXPECT_TRUE(families.contains(QStringLiteral("QCF_P001")));
  EXPECT_EQ(testing::fcList("ZeloranUiFace"), "ZeloranUiFace\n");
  EXPECT_EQ(testing::fcList("QCF_P001"), "QCF_P001\n");
}

TEST(FontStepsTest, AWordProcessorWithADocumentEndsTheProgramBeforeAnythingIsRegistered) {
  testing::PrivateFontHome home;
  testing::TempFolder program;
  ASSERT_TRUE(testing::makeFontNamed("QCF_P001", program.path() / "HandFonts" / "QCF_P001.ttf"));
  testing::DesktopTestEngine t;
  testing::FakeFontCatalogue screen{u"Amiri"};
  t.engine.ports.fonts = &screen;
  LoginFonts fonts("login-1");
  EXPECT_FALSE(desktop::fontSteps(t.engine, fonts, program.path(), program.path() / "HandFonts"));
  EXPECT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_FALSE(fs::exists(LoginFonts::folder() / "QCF_P001.ttf"));
  EXPECT_FALSE(t.engine.state.PageFontsLoaded);
}

}  // namespace
}  // namespace zeloran
