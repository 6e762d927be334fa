// The settings window's handlers, driven through the model's controls as the window drives
// them: what updates a document style, what saves, what only changes the window.
#include <gtest/gtest.h>

#include <fstream>

#include "SettingsTestSupport.h"
#include "settings/Styles.h"

namespace zeloran::testing {
namespace {

const Text kSaved = u"تم حفظ التغييرات";

class StylesWindowTest : public ::testing::Test {
 protected:
  TestEngine t;
  Styles& styles = t.engine.styles;
  std::filesystem::path file = t.settingsFolder.path() / "OpFile.c";

  void SetUp() override { t.withDefaultSettings(); }

  FontValue styleFont(int index, FontProperty property) const {
    const StyleDefinition* style = t.doc.style(documentStyleName(index));
    auto it = style->font.find(property);
    return it == style->font.end() ? FontValue(Text(u"<unset>")) : it->second;
  }
  int savedNotices() const {
    int n = 0;
    for (const MessageBoxRequest& r : t.messageBox.shown) n += r.text == kSaved && r.buttonSet == 4;
    return n;
  }
  Text fileLine(int index) const { return readSettingsLines(file).at(index); }
};

TEST_F(StylesWindowTest, EveryKeyReleaseInASizeBoxHoldingANumberUpdatesTheStyleAndSaves) {
  styles.setStyleSize(4, u"14");
  styles.styleSizeKeyUp(4);
  styles.styleSizeKeyUp(4);  // a key that changed nothing still updates and saves
  EXPECT_EQ(styleFont(4, FontProperty::Size), FontValue(14.0));
  EXPECT_EQ(styleFont(4, FontProperty::SizeBi), FontValue(14.0));
  EXPECT_EQ(fileLine(4), u"Traditional Arabic|14|0|10495|حاشية سفلية");
  EXPECT_EQ(savedNotices(), 2);
  EXPECT_EQ(t.engine.state.SelectedRowIndex, 4);
}

TEST_F(StylesWindowTest, ASizeThatIsNotANumberIsRefusedAndTurnsTheBoxRed) {
  const std::string saved = readBytes(file);
  styles.setStyleSize(3, u"16x");
  styles.styleSizeKeyUp(3);
  ASSERT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_EQ(t.messageBox.shown[0].title, u"تنبيه");
  EXPECT_EQ(t.messageBox.shown[0].text, u"فضلا أدخل رقمًا");
  EXPECT_EQ(t.messageBox.shown[0].buttonSet, 1);
  EXPECT_TRUE(styles.styleRows[3].sizeRejected);
  EXPECT_EQ(styleFont(3, FontProperty::Size), FontValue(16.0));
  EXPECT_EQ(readBytes(file), saved);

  styles.setStyleSize(3, u"17");
  styles.styleSizeKeyUp(3);
  EXPECT_FALSE(styles.styleRows[3].sizeRejected);
  EXPECT_EQ(styleFont(3, FontProperty::Size), FontValue(17.0));
}

TEST_F(StylesWindowTest, TheFontBoxUpdatesItsStyleUnlessEmptyOrRefused) {
  styles.setStyleFont(4, u"Arial\r");  // a pasted line break is taken out
  EXPECT_EQ(styles.styleRows[4].StyleFont, u"Arial");
  EXPECT_EQ(styleFont(4, FontProperty::NameBi), FontValue(Text(u"Arial")));
  EXPECT_EQ(fileLine(4), u"Arial|12|0|10495|حاشية سفلية");
  EXPECT_EQ(savedNotices(), 1);

  styles.setStyleFont(4, u"");
  EXPECT_EQ(styleFont(4, FontProperty::NameBi), FontValue(Text(u"Arial")));
  EXPECT_FALSE(styles.styleRows[4].fontRefused);
  EXPECT_EQ(savedNotices(), 1);

  styles.fontProbe = [](const Text& name) { return name != u"???"; };
  styles.setStyleFont(4, u"???");
  EXPECT_TRUE(styles.styleRows[4].fontRefused);
  EXPECT_EQ(styleFont(4, FontProperty::NameBi), FontValue(Text(u"Arial")));
  styles.setStyleFont(4, u"Tahoma");
  EXPECT_FALSE(styles.styleRows[4].fontRefused);
  EXPECT_EQ(styleFont(4, FontProperty::NameBi), FontValue(Text(u"Tahoma")));
  EXPECT_EQ(savedNotices(), 2);
}

TEST_F(StylesWindowTest, TheBoldToggleAndTheOptionsSaveAtOnce) {
  styles.setStyleCheck(7, 1);
  EXPECT_EQ(styleFont(7, FontProperty::BoldBi), FontValue(true));
  EXPECT_EQ(fileLine(7), u"AL OnWan Far|18|1|0|فرعي");
  styles.setCheck8(0);
  styles.setCheck9(1);
  styles.selectOption1(3);
  styles.selectOption2(0);
  const std::vector<Text> lines = readSettingsLines(file);
  EXPECT_EQ((std::vector<Text>(lines.begin() + 10, lines.begin() + 14)), (std::vector<Text>{u"0", u"1", u"3", u"0"}));
  EXPECT_EQ(savedNotices(), 5);
}

TEST_F(StylesWindowTest, BracketsAndReferenceTextsReachTheFileOnlyWithTheNextSave) {
  const std::string saved = readBytes(file);
  styles.OpenItOth = Text(u"«");
  styles.setFooter(1, u"(");
  styles.setFooter(3, u")");
  styles.closePanel(kPanelReference);
  EXPECT_EQ(styles.AyahMethod, u"(:)");
  EXPECT_EQ(readBytes(file), saved);

  styles.setCheck9(1);
  EXPECT_EQ(fileLine(14), u"«|}");
  EXPECT_EQ(fileLine(15), u"(|:|)");
}

TEST_F(StylesWindowTest, TheShortcutPanelEditsOnlyTheHeadingsAndSavesWhenClosed) {
  styles.Command2();
  EXPECT_TRUE(styles.panelShown[kPanelShortcuts]);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(styles.shortcutRows[k].editable, k >= 6) << "row " << k;
  EXPECT_EQ(styles.EXAMPLE, u"بعد كتابة الاختصار في برنامج الوورد  ظلل ثم انسخ\r\n");

  const std::string saved = readBytes(file);
  styles.setShortCut(6, u"ر");
  EXPECT_EQ(styles.shortcutRows[6].Exa, u"...: ر");  // follows each keystroke
  EXPECT_EQ(t.engine.state.ShortcutTable[6], u"رئيس");
  EXPECT_EQ(readBytes(file), saved);

  styles.closePanel(kPanelShortcuts);
  EXPECT_FALSE(styles.panelShown[kPanelShortcuts]);
  EXPECT_EQ(t.engine.state.ShortcutTable[6], u"ر");
  EXPECT_EQ(t.engine.state.ShortcutTable[0], u"لا يوجد");
  EXPECT_EQ(fileLine(23), u"عنوان رئيس|ر");
  EXPECT_EQ(savedNotices(), 1);
}

TEST_F(StylesWindowTest, OpeningTheFontChooserForARowDropsTheOldFontResourceFile) {
  const auto fot = t.settingsFolder.path() / "HafsFontsTemp" / "temp.fot";
  std::filesystem::create_directories(fot.parent_path());
  std::ofstream(fot) << "old";
  styles.clickFontChooser(3);
  EXPECT_FALSE(std::filesystem::exists(fot));
  EXPECT_EQ(t.engine.state.SelectedRowIndex, 3);
  styles.clickFontChooser(2);  // no file there now: nothing to complain about
  EXPECT_EQ(t.engine.state.SelectedRowIndex, 2);
}

}  // namespace
}  // namespace zeloran::testing
