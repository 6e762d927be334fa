// The settings file OpFile.c: the defaults, the load, the save and where a load stops.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "SettingsTestSupport.h"
#include "settings/Styles.h"

namespace zeloran::testing {
namespace {

namespace fs = std::filesystem;

class SettingsFileTest : public ::testing::Test {
 protected:
  TestEngine t;
  Styles& styles = t.engine.styles;
  fs::path file = t.settingsFolder.path() / "OpFile.c";
};

TEST_F(SettingsFileTest, NoFileWritesTheDefaultLinesByteForByteAndLoadsThem) {
  t.engine.state.ShortcutTable[0] = u"kept";
  styles.LoadIt();

  const std::string bytes = readBytes(file);
  EXPECT_EQ(bytes, settingsBytes(defaultSettingsLines()));
  // Windows-1256, not UTF-8: "|آية:" of line 1 is one byte a letter, and no byte-order mark.
  EXPECT_NE(bytes.find("|\xC2\xED\xC9:"), std::string::npos);
  EXPECT_EQ(bytes.substr(0, 6), "KFGQPC");
  EXPECT_NE(bytes.find("\r\n8 \r\n"), std::string::npos);

  ASSERT_EQ(styles.styleRows.size(), 9u);
  EXPECT_EQ(styles.styleRows[0].StyleFont, u"KFGQPC Uthmanic Script HAFS");
  EXPECT_EQ(styles.styleRows[0].StyleSize, u"16");
  EXPECT_EQ(styles.styleRows[0].LaColor, 16711890);
  EXPECT_EQ(styles.styleRows[8].StyleCaption, u"نص");
  EXPECT_FALSE(styles.styleRows[0].fontEditable);
  EXPECT_FALSE(styles.styleRows[1].fontEditable);
  EXPECT_TRUE(styles.styleRows[2].fontEditable);
  EXPECT_EQ(styles.Check8, 1);
  EXPECT_EQ(styles.Check9, 0);
  EXPECT_EQ(styles.Option1, 2);
  EXPECT_EQ(styles.Option2, 2);
  EXPECT_EQ(styles.OpenItOth + styles.CloseItOth, u"{}");
  EXPECT_EQ(styles.Footer1, u"[سورة ");
  EXPECT_EQ(styles.AyahMethod, u"[سورة :]");  // the three texts run together

  ASSERT_EQ(styles.shortcutRows.size(), 9u);
  EXPECT_EQ(styles.shortcutRows[1].Job, u"كتابة الآية باخط اليدوي");  // not the file's text
  const Text examples[9] = {u"غافر",           u"غافر  يدوي",      u"محمد رسول الله: جزء",
                            u"الفاتحة: كاملة", u"الفاتحة: 1",      u"الفاتحة: 1-3",
                            u"...: رئيس",      u"...: فرعي",       u"...: نص"};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(styles.shortcutRows[k].Exa, examples[k]) << "row " << k;
  const Text table[9] = {u"kept", u"يدوي", u"جزء", u"كاملة", u"1", u"1-3", u"رئيس", u"فرعي", u"نص"};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(t.engine.state.ShortcutTable[k], table[k]) << "slot " << k;

  EXPECT_FALSE(t.engine.state.SettingsLoading);
  EXPECT_TRUE(t.messageBox.shown.empty());
}

TEST_F(SettingsFileTest, SaveWritesTheFixedRowsAndLoadsBackTheSameWindow) {
  styles.LoadIt();
  const StylesSnapshot loaded = snapshot(t.engine);
  styles.SaveIt();

  const std::vector<Text> lines = readSettingsLines(file);
  ASSERT_EQ(lines.size(), 26u);
  const std::vector<Text> defaults = defaultSettingsLines();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(lines[i], defaults[i]) << "line " << i + 1;
  EXPECT_EQ(lines[16], u" 8 ");
  EXPECT_EQ(lines[18], u"كتابة الآية باخط اليدوي|يدوي");
  EXPECT_EQ(lines[19], u"كتابة كلمة البحث ففط|جزء");
  for (int i = 20; i < 26; ++i) EXPECT_EQ(lines[i], defaults[i]) << "line " << i + 1;

  ASSERT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_EQ(t.messageBox.shown[0].title, u"تنبيه");
  EXPECT_EQ(t.messageBox.shown[0].text, u"تم حفظ التغييرات");
  EXPECT_EQ(t.messageBox.shown[0].buttonSet, 4);
  EXPECT_EQ(t.messageBox.shown[0].titleColour, 0);

  styles.LoadIt();
  EXPECT_EQ(snapshot(t.engine), loaded);
}

TEST_F(SettingsFileTest, ShortcutRowsOneAndTwoAlwaysComeOutFixed) {
  std::vector<Text> lines = defaultSettingsLines();
  lines[18] = u"وصف آخر|خط";
  lines[19] = u"وصف آخر|قطعة";
  writeSettings(file, lines);
  styles.LoadIt();
  EXPECT_EQ(styles.shortcutRows[1].ShortCut, u"يدوي");
  EXPECT_EQ(styles.shortcutRows[2].ShortCut, u"جزء");
  EXPECT_EQ(t.engine.state.ShortcutTable[2], u"جزء");

  styles.shortcutRows[2].ShortCut = u"غيره";
  styles.SaveIt();
  EXPECT_EQ(readSettingsLines(file)[19], u"كتابة كلمة البحث ففط|جزء");
  EXPECT_EQ(styles.shortcutRows[2].Exa, u"محمد رسول الله: جزء");  // refreshed with the shortcut
}

// A load stops at the first line it cannot use: what it set stays, the rest keeps the values
// from before, nothing is shown and nothing is saved.
TEST_F(SettingsFileTest, ALoadStopsAtTheFirstLineItCannotUse) {
  struct Case {
    const char* name;
    std::function<void(std::vector<Text>&)> spoil;
    std::function<void(const Styles&, const SharedState&)> expect;
  };
  const Case cases[] = {
      {"option index 4 stops after line 12",
       [](auto& l) { l[10] = u"0"; l[11] = u"1"; l[12] = u"4"; },
       [](const Styles& s, const SharedState&) {
         EXPECT_EQ(s.Check8, 0);
         EXPECT_EQ(s.Check9, 1);
         EXPECT_EQ(s.Option1, 3);
         EXPECT_EQ(s.OpenItOth, u"<<");
         EXPECT_EQ(s.Footer2, u"#");
         EXPECT_EQ(s.shortcutRows.size(), 9u);
         EXPECT_EQ(s.shortcutRows[8].Job, u"earlier");
       }},
      {"a style line with three fields",
       [](auto& l) { l[3] = u"Arial|14|1"; },
       [](const Styles& s, const SharedState&) {
         ASSERT_EQ(s.styleRows.size(), 4u);
         EXPECT_EQ(s.styleRows[3].StyleFont, u"Arial");
         EXPECT_EQ(s.styleRows[3].StyleCheck, 1);
         EXPECT_EQ(s.styleRows[3].LaColor, s.styleRows[0].LaColor);  // a new row starts as row 0
         EXPECT_EQ(s.OpenItOth, u"<<");
       }},
      {"a colour that is not a number",
       [](auto& l) { l[0] = u"Arial|14|0|red|x"; },
       [](const Styles& s, const SharedState&) {
         ASSERT_EQ(s.styleRows.size(), 1u);
         EXPECT_EQ(s.styleRows[0].StyleFont, u"Arial");
         EXPECT_EQ(s.styleRows[0].StyleSize, u"14");
         EXPECT_EQ(s.styleRows[0].LaColor, 16711890);
       }},
      {"the file ends inside the shortcut rows",
       [](auto& l) { l.resize(20); },
       [](const Styles& s, const SharedState& st) {
         EXPECT_EQ(s.OpenItOth, u"{");
         EXPECT_EQ(s.Footer2, u":");
         ASSERT_EQ(s.shortcutRows.size(), 3u);
         EXPECT_EQ(st.ShortcutTable[2], u"جزء");
         EXPECT_EQ(st.ShortcutTable[3], u"earlier");
       }},
      {"more shortcut rows than examples",
       [](auto& l) { l[16] = u" 9 "; l.push_back(u"تاسع|ت"); },
       [](const Styles& s, const SharedState& st) {
         ASSERT_EQ(s.shortcutRows.size(), 10u);
         EXPECT_EQ(s.shortcutRows[9].ShortCut, u"ت");
         EXPECT_EQ(st.ShortcutTable[9], u"ت");
         EXPECT_EQ(s.shortcutRows[8].Exa, u"...: نص");
       }},
      {"a count that is not a number",
       [](auto& l) { l[16] = u"ثمانية"; },
       [](const Styles& s, const SharedState& st) {
         ASSERT_EQ(s.shortcutRows.size(), 1u);
         EXPECT_EQ(s.shortcutRows[0].Job, u"بحث عن آية");
         EXPECT_EQ(st.ShortcutTable[1], u"earlier");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine e;
    Styles& s = e.engine.styles;
    const fs::path f = e.settingsFolder.path() / "OpFile.c";
    s.LoadIt();
    // Values from before the load, set without notifications as a user's unsaved edits are.
    s.OpenItOth = u"<<";
    s.Footer2 = u"#";
    s.Option1 = 3;
    s.shortcutRows[8].Job = u"earlier";
    e.engine.state.ShortcutTable[3] = e.engine.state.ShortcutTable[1] = u"earlier";
    std::vector<Text> lines = defaultSettingsLines();
    c.spoil(lines);
    writeSettings(f, lines);
    s.LoadIt();
    c.expect(s, e.engine.state);
    EXPECT_FALSE(e.engine.state.SettingsLoading);
    EXPECT_TRUE(e.messageBox.shown.empty());
    EXPECT_EQ(readBytes(f), settingsBytes(lines));
  }
}

TEST_F(SettingsFileTest, TheLoadsOwnNotificationsSaveNothing) {
  // Every value differs from the window's, so each assignment raises its notification; a
  // save among them would rewrite the file with " 8 " and the fixed rows.
  std::vector<Text> lines = defaultSettingsLines();
  lines[0] = u"KFGQPC Uthmanic Script HAFS|16|1|16711890|آية:نصي";
  lines[12] = u"1";
  lines[13] = u"3";
  writeSettings(file, lines);
  styles.LoadIt();
  EXPECT_EQ(styles.Option2, 3);
  EXPECT_EQ(readBytes(file), settingsBytes(lines));
  EXPECT_TRUE(t.messageBox.shown.empty());
}

TEST_F(SettingsFileTest, ASaveDuringALoadWritesNothing) {
  styles.LoadIt();
  const std::string before = readBytes(file);
  t.engine.state.SettingsLoading = true;
  styles.Check9 = 1;
  styles.SaveIt();
  EXPECT_EQ(readBytes(file), before);
  EXPECT_TRUE(t.messageBox.shown.empty());
}

TEST_F(SettingsFileTest, AnInterruptedSaveLeavesTheOldFileWhole) {
  styles.LoadIt();
  const std::string before = readBytes(file);
  // The new content goes beside the file first; let that write run out of space.
  const fs::path beside = file.string() + ".tmp";
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  fs::create_symlink("/dev/full", beside);

  styles.setCheck9(1);
  EXPECT_EQ(readBytes(file), before);
  ASSERT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_NE(t.messageBox.shown[0].text, u"تم حفظ التغييرات");  // not reported as saved
  EXPECT_EQ(t.messageBox.shown[0].buttonSet, 1);

  fs::remove(beside);
  styles.SaveIt();
  EXPECT_EQ(readSettingsLines(file)[11], u"1");
  EXPECT_EQ(t.messageBox.shown.back().text, u"تم حفظ التغييرات");
}

TEST_F(SettingsFileTest, AFileThatCannotBeWrittenEndsTheLoadInsteadOfRetrying) {
  fs::create_directory(file.string() + ".tmp");  // the defaults cannot be written
  styles.LoadIt();
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(t.engine.state.SettingsLoading);
  EXPECT_EQ(styles.styleRows.size(), 1u);
}

TEST_F(SettingsFileTest, AMissingFolderIsAFaultNotAMissingFile) {
  TestEngine e;
  e.engine.state.SettingsFolder = fromUtf8((e.settingsFolder.path() / "absent").string()) + u"/";
  e.engine.styles.LoadIt();
  EXPECT_FALSE(fs::exists(e.settingsFolder.path() / "absent"));
  EXPECT_FALSE(e.engine.state.SettingsLoading);
  EXPECT_EQ(e.engine.styles.shortcutRows.size(), 1u);
}

TEST_F(SettingsFileTest, AWindowNeverLoadedSavesItsBuiltInValues) {
  styles.SaveIt();
  const std::vector<Text> expected = {
      u"Al Vorn Cool|12|0|0|-", u"*", u"0", u"0", u"0", u"0", u"[|]", u"[ سورة |:|]", u" 0 ",
      u"كنابة الآية بالخط اليدوي|ShortCut"};
  EXPECT_EQ(readSettingsLines(file), expected);  // no choice selected saves "0"
}

TEST_F(SettingsFileTest, TextsAreWrittenAsTheyStand) {
  styles.LoadIt();
  styles.styleRows[4].StyleFont = u"A|B";  // nothing is escaped
  styles.SaveIt();

  styles.LoadIt();  // the "|" shifts the fields: "B" is the size, "12" is no bold value
  ASSERT_EQ(styles.styleRows.size(), 5u);
  EXPECT_EQ(styles.styleRows[4].StyleFont, u"A");
  EXPECT_EQ(styles.styleRows[4].StyleSize, u"B");
}

// The file stays in Windows-1256: a text it cannot hold would come back as "?" (and every
// verse between "?" brackets). The save keeps the old file and says which text it is.
TEST_F(SettingsFileTest, ASaveThatWouldLoseACharacterKeepsTheOldFileAndSaysWhichText) {
  styles.LoadIt();
  const std::string before = readBytes(file);
  for (Text Styles::*bracket : {&Styles::OpenItOth, &Styles::CloseItOth}) {
    styles.LoadIt();
    t.messageBox.shown.clear();
    styles.*bracket = u"﴿";
    styles.SaveIt();
    EXPECT_EQ(readBytes(file), before);
    ASSERT_EQ(t.messageBox.shown.size(), 1u);
    EXPECT_NE(t.messageBox.shown[0].text, u"تم حفظ التغييرات");
    EXPECT_NE(t.messageBox.shown[0].text.find(u"\"﴿\""), Text::npos) << toUtf8(t.messageBox.shown[0].text);
  }
  styles.LoadIt();
  styles.Footer1 = u"[سورة ? ";  // a question mark is a character of the code page
  styles.SaveIt();
  EXPECT_EQ(readSettingsLines(file)[15], u"[سورة ? |:|]");
}

// A damaged file loads partly; what it could not give keeps its default, a save writes a
// whole file, and the shortcuts are never lost.
TEST_F(SettingsFileTest, ADamagedFileKeepsTheDefaultsForWhatItLacksAndSavesAWholeFile) {
  {
    std::ofstream out(file, std::ios::binary);
    out << "a|1|0|0|b\r\nc|1|0|0|d\r\n*\r\n";
  }
  styles.LoadIt();
  EXPECT_EQ(styles.styleRows.size(), 2u);
  EXPECT_EQ(styles.styleRows[1].StyleFont, u"c");
  EXPECT_EQ(styles.OpenItOth, u"{");
  EXPECT_EQ(styles.Footer1, u"[سورة ");
  EXPECT_EQ(styles.shortcutRows.size(), 9u);
  EXPECT_EQ(t.engine.state.ShortcutTable[3], u"كاملة");
  EXPECT_EQ(t.engine.state.ShortcutTable[6], u"رئيس");

  styles.SaveIt();
  const std::vector<Text> saved = readSettingsLines(file);
  ASSERT_EQ(saved.size(), 26u);
  EXPECT_EQ(saved[0], u"a|1|0|0|b");
  EXPECT_EQ(saved[2], defaultSettingsLines()[2]);
  EXPECT_EQ(saved[16], u" 8 ");
  styles.SaveIt();
  EXPECT_EQ(readSettingsLines(file), saved) << "a second save writes the same file";

  TestEngine again;
  std::filesystem::copy_file(file, again.settingsFolder.path() / "OpFile.c");
  again.engine.styles.LoadIt();
  EXPECT_EQ(again.engine.styles.styleRows.size(), 9u);
  EXPECT_EQ(again.engine.state.ShortcutTable[8], u"نص");
}

}  // namespace
}  // namespace zeloran::testing
