// The settings window's option to start the program with the writer's session: the platform's
// entry is the whole setting; the settings file never changes for it.
#include <gtest/gtest.h>

#include "SettingsTestSupport.h"
#include "settings/Styles.h"

namespace zeloran::testing {
namespace {

// An entry that may refuse to change, as a folder the user cannot write would.
class FakeSessionStart : public SessionStart {
 public:
  bool on = false;
  bool refuses = false;
  int changes = 0;
  bool enabled() const override { return on; }
  bool setEnabled(bool value) override {
    ++changes;
    if (refuses) return false;
    on = value;
    return true;
  }
  Text place() const override { return u"/home/writer/.config/autostart/zeloran.desktop"; }
};

class SessionStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.withDefaultSettings();
    t.engine.ports.sessionStart = &entry;
    settingsBefore = readSettingsLines(t.settingsFolder.path() / "OpFile.c");
    t.engine.styles.changed = [this] { ++redraws; };
  }
  TestEngine t;
  FakeSessionStart entry;
  std::vector<Text> settingsBefore;
  int redraws = 0;
};

TEST_F(SessionStartTest, OffByDefaultAndOnlyOfferedWhereThePlatformHasIt) {
  EXPECT_TRUE(t.engine.styles.sessionStartOffered());
  EXPECT_FALSE(t.engine.styles.startsWithSession());
  t.engine.ports.sessionStart = nullptr;
  EXPECT_FALSE(t.engine.styles.sessionStartOffered());
  EXPECT_FALSE(t.engine.styles.startsWithSession());
  t.engine.styles.setStartsWithSession(true);  // nothing to change: no message, no failure
  EXPECT_TRUE(t.messageBox.shown.empty());
}

TEST_F(SessionStartTest, ChoosingItChangesTheEntryAloneAndRedrawsTheWindow) {
  t.engine.styles.setStartsWithSession(true);
  EXPECT_TRUE(entry.on);
  EXPECT_TRUE(t.engine.styles.startsWithSession());
  t.engine.styles.setStartsWithSession(true);  // already on: the entry is left alone
  EXPECT_EQ(entry.changes, 1);
  t.engine.styles.setStartsWithSession(false);
  EXPECT_FALSE(entry.on);
  EXPECT_EQ(entry.changes, 2);
  EXPECT_GE(redraws, 2);
  EXPECT_TRUE(t.messageBox.shown.empty());  // no "saved" notice: the settings file is not involved
  EXPECT_EQ(readSettingsLines(t.settingsFolder.path() / "OpFile.c"), settingsBefore);
}

TEST_F(SessionStartTest, AnEntryThatCannotChangeIsReportedWithItsPlaceAndTheOptionStays) {
  entry.refuses = true;
  redraws = 0;
  t.engine.styles.setStartsWithSession(true);
  EXPECT_FALSE(t.engine.styles.startsWithSession());
  ASSERT_EQ(t.messageBox.shown.size(), 1u);
  const MessageBoxRequest& m = t.messageBox.shown[0];
  EXPECT_NE(m.text.find(u"تعذر إعداد تشغيل البرنامج مع بدء الجلسة"), Text::npos);
  EXPECT_NE(m.text.find(entry.place()), Text::npos);
  EXPECT_EQ(m.buttonSet, 1);
  EXPECT_EQ(redraws, 1);  // the window shows the option as it still is

  entry.on = true;  // on, and the entry cannot be removed
  t.engine.styles.setStartsWithSession(false);
  EXPECT_TRUE(t.engine.styles.startsWithSession());
  ASSERT_EQ(t.messageBox.shown.size(), 2u);
  EXPECT_NE(t.messageBox.shown[1].text.find(u"تعذر إلغاء تشغيل البرنامج مع بدء الجلسة"), Text::npos);
}

}  // namespace
}  // namespace zeloran::testing
