// The settings window's option to start the program with the writer's session, over the
// session's real autostart entry in a folder of the test's own.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>
#include <fstream>

#include "platform/linux/XdgAutostart.h"
#include "windows/Common.h"
#include "windows/StylesWindow.h"
#include "windows/TopBarWindow.h"
#include "windows/WindowsTestSupport.h"

namespace zeloran {
namespace {

using testing::DesktopTestEngine;

// The fixture opens the settings window over an autostart entry in a temporary folder, so the
// tests leave the user's own entry alone. The member order matters: entry is built from config,
// and autostart from entry.
class SessionStartWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The port is set before the window opens: without it the window has no SessionStart control,
    // as the last test shows, and box would stay null.
    t.engine.ports.sessionStart = &autostart;
    t.withDefaultSettings();
    t.desktop.topBar().showCentred();
    t.desktop.openSettings();
    window = &t.desktop.styles();
    box = qobject_cast<QCheckBox*>(window->control(QStringLiteral("SessionStart")));
  }
  // Clicks 8 pixels from the right edge, on the mark or caption; the middle of a wide check box
  // may be empty and take no click.
  void click() { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 8, box->height() / 2)); }

  DesktopTestEngine t;
  testing::TempFolder config;
  std::filesystem::path entry = config.path() / "autostart" / "zeloran.desktop";
  XdgAutostart autostart{entry, "/usr/bin/zeloran"};
  StylesWindow* window = nullptr;
  QCheckBox* box = nullptr;
};

TEST_F(SessionStartWindowTest, OffAtFirstAndEachClickWritesOrRemovesTheEntry) {
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(box->text(), QStringLiteral("تشغيل زيلوران مع بدء الجلسة"));
  // The option sits in the options panel, which still closes the window.
  const QWidget* footer = window->control(QStringLiteral("FooterOptions"));
  EXPECT_EQ(box->parentWidget(), footer);
  EXPECT_LE(box->geometry().bottom(), footer->height() - 1);
  EXPECT_GT(box->y(), window->control(QStringLiteral("ImShortCuts"))->geometry().bottom());
  EXPECT_EQ(window->height(), footer->geometry().bottom() + 1);

  click();
  EXPECT_TRUE(std::filesystem::exists(entry));
  EXPECT_TRUE(box->isChecked());
  click();
  EXPECT_FALSE(std::filesystem::exists(entry));
  EXPECT_FALSE(box->isChecked());
  EXPECT_TRUE(t.messageBox.shown.empty());
}

TEST_F(SessionStartWindowTest, AnEntryThatCannotBeWrittenLeavesTheOptionOffWithAMessage) {
  ASSERT_NE(box, nullptr);
  std::filesystem::create_directories(config.path());
  // A plain file now has the name of the folder the entry needs, so the write fails whatever
  // rights the test runs with.
  std::ofstream(config.path() / "autostart") << "a file where the folder should be";
  click();
  EXPECT_FALSE(box->isChecked());
  ASSERT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_NE(t.messageBox.shown[0].text.find(entry.u16string()), Text::npos);
}

// A plain TEST with its own engine, because the fixture would set the sessionStart port.
TEST(SessionStartWindowAbsentTest, WithoutThePlatformsEntryTheWindowHasNoSuchOption) {
  DesktopTestEngine t;
  t.withDefaultSettings();
  t.desktop.topBar().showCentred();
  t.desktop.openSettings();
  EXPECT_EQ(t.desktop.styles().control(QStringLiteral("SessionStart")), nullptr);
}

}  // namespace
}  // namespace zeloran
