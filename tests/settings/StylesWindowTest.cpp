// The settings window's handlers, driven through the model's controls as the window drives
// them: what updates a document style, what saves, what only changes the window.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "SettingsTestSupport.h"
#include "settings/Styles.h"

namespace zeloran::testing {
namespace {

// A test recognises a successful save by this text together with button set 4; savedNotices checks
// both.
const Text kSaved = u"تم حفظ التغييرات";

class StylesWindowTest : public ::testing::Test {
 protected:
  // Declared first because styles and file are initialised from it, and members are initialised in
  // the order of declaration.
  TestEngine t;
  Styles& styles = t.engine.styles;
  std::filesystem::path file = t.settingsFolder.path() / "OpFile.c";

  void SetUp() override { t.withDefaultSettings(); }

  // Reads the font value from the document's style, not from the window's row. The style must
  // already exist. A property that was never set comes back as a marker text, so the comparison
  // fails with a readable value.
  FontValue styleFont(int index, FontProperty property) const {
    const StyleDefinition* style = t.doc.style(documentStyleName(index));
    auto it = style->font.find(property);
    return it == style->font.end() ? FontValue(Text(u"<unset>")) : it->second;
  }
  int savedNotices() const {
    int n = 0;
    // The comparison yields 0 or 1, so refusals and faults in the same list add nothing to the
    // count.
    for (const MessageBoxRequest& r : t.messageBox.shown) n += r.text == kSaved && r.buttonSet == 4;
    return n;
  }
  // The index counts from 0, so style row 4 is fileLine(4) and shortcut row k is fileLine(17 + k).
  // The file is read anew at each call, and at() throws if it has fewer lines.
  Text fileLine(int index) const { return readSettingsLines(file).at(index); }
};

TEST_F(StylesWindowTest, EveryKeyReleaseInASizeBoxHoldingANumberUpdatesTheStyleAndSaves) {
  // Setting the text alone saves nothing: the two notices expected below come from the two key
  // releases.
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
  // The document keeps the 16 of the default settings although the box now holds "16x"; the file
  // is untouched too.
  EXPECT_EQ(styleFont(3, FontProperty::Size), FontValue(16.0));
  EXPECT_EQ(readBytes(file), saved);

  styles.setStyleSize(3, u"17");
  styles.styleSizeKeyUp(3);
  // The red mark is not permanent: the next key release with a valid number clears it and applies
  // the size.
  EXPECT_FALSE(styles.styleRows[3].sizeRejected);
  EXPECT_EQ(styleFont(3, FontProperty::Size), FontValue(17.0));
}

TEST_F(StylesWindowTest, TheFontBoxUpdatesItsStyleUnlessEmptyOrRefused) {
  styles.setStyleFont(4, u"Arial\r");  // a pasted line break is taken out
  EXPECT_EQ(styles.styleRows[4].StyleFont, u"Arial");
  EXPECT_EQ(styleFont(4, FontProperty::NameBi), FontValue(Text(u"Arial")));
  EXPECT_EQ(fileLine(4), u"Arial|12|0|10495|حاشية سفلية");
  EXPECT_EQ(savedNotices(), 1);

  // An empty box is a name still being typed: it is not marked as refused, the style keeps its
  // font and nothing is saved.
  styles.setStyleFont(4, u"");
  EXPECT_EQ(styleFont(4, FontProperty::NameBi), FontValue(Text(u"Arial")));
  EXPECT_FALSE(styles.styleRows[4].fontRefused);
  EXPECT_EQ(savedNotices(), 1);

  // The probe decides which font names are accepted; this one turns down a single name, so the
  // result does not depend on the fonts installed.
  styles.fontProbe = [](const Text& name) { return name != u"???"; };
  styles.setStyleFont(4, u"???");
  EXPECT_TRUE(styles.styleRows[4].fontRefused);
  EXPECT_EQ(styleFont(4, FontProperty::NameBi), FontValue(Text(u"Arial")));
  styles.setStyleFont(4, u"Tahoma");
  EXPECT_FALSE(styles.styleRows[4].fontRefused);
  EXPECT_EQ(styleFont(4, FontProperty::NameBi), FontValue(Text(u"Tahoma")));
  // Four edits give two notices, since the empty and the refused name save nothing.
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
  // One notice for the bold toggle and one for each of the four options.
  EXPECT_EQ(savedNotices(), 5);
}

// Brackets and reference texts are saved when made: a later load (the window closed, the
// styles created) would otherwise bring back the old texts.
TEST_F(StylesWindowTest, BracketsAndReferenceTextsAreSavedWhenMade) {
  // The line number counts from 0: 14 holds the two brackets and 15 the three reference texts,
  // joined with "|".
  struct Case {
    std::function<bool(Styles&)> edit;
    int line;
    const char16_t* expected;
  };
  for (const Case& c : {Case{[](Styles& s) { return s.setBracket(1, u"«"); }, 14, u"«|}"},
                        Case{[](Styles& s) { return s.setBracket(2, u"»"); }, 14, u"{|»"},
                        Case{[](Styles& s) { return s.setFooter(1, u"("); }, 15, u"(|:|]"},
                        Case{[](Styles& s) { return s.setFooter(3, u")"); }, 15, u"[سورة |:|)"}}) {
    // A fresh engine for each case keeps one edit out of the next case's expected line; a shared
    // one would give "«|»" for the second.
    TestEngine e;
    e.withDefaultSettings();
    Styles& s = e.engine.styles;
    const auto file = e.settingsFolder.path() / "OpFile.c";
    ASSERT_TRUE(c.edit(s));
    EXPECT_EQ(readSettingsLines(file).at(c.line), c.expected);
    // The panels are closed before the load, so the check also covers a close that might write old
    // texts back.
    s.closePanel(kPanelBrackets);
    s.closePanel(kPanelReference);
    s.LoadIt();  // what closing the window or creating the styles does
    EXPECT_EQ(readSettingsLines(file).at(c.line), c.expected);
    // The file is compared before this, so here the loaded window must agree with it: the fields
    // are joined again just as the line holds them.
    EXPECT_EQ(c.line == 14 ? s.OpenItOth + u"|" + s.CloseItOth : s.Footer1 + u"|" + s.Footer2 + u"|" + s.Footer3,
              c.expected);
  }
  EXPECT_EQ(styles.setFooter(1, u"["), true);
  // AyahMethod follows the edit at once: the new "[" with the unchanged ":" and "]" gives "[:]".
  EXPECT_EQ(styles.AyahMethod, u"[:]");
}

// "|" parts the fields of a settings line: every box whose text goes into the file refuses
// it, as it refuses a character the file's code page cannot hold.
TEST_F(StylesWindowTest, ABarIsRefusedWhereTheFileWouldCutTheTextAtIt) {
  struct Case {
    const char* name;
    std::function<bool(Styles&)> edit;
  };
  // The shortcut case edits a row of the panel that this opens; the other cases do not depend on
  // it.
  styles.Command2();
  for (const Case& c : {Case{"opening bracket", [](Styles& s) { return s.setBracket(1, u"«|"); }},
                        Case{"closing bracket", [](Styles& s) { return s.setBracket(2, u"|»"); }},
                        Case{"reference prefix", [](Styles& s) { return s.setFooter(1, u"[سورة|"); }},
                        Case{"reference separator", [](Styles& s) { return s.setFooter(2, u"|"); }},
                        Case{"font", [](Styles& s) { return s.setStyleFont(4, u"Amiri|Bold"); }},
                        Case{"shortcut", [](Styles& s) { return s.setShortCut(6, u"ر|ئيس"); }}}) {
    // The file, the window and the message count are taken again for each case, because all cases
    // share one engine and the messages add up.
    const std::string saved = readBytes(file);
    const StylesSnapshot before = snapshot(t.engine);
    const size_t shown = t.messageBox.shown.size();
    EXPECT_FALSE(c.edit(styles)) << c.name;
    // A refused edit leaves no trace: the box, the joined reference text, the examples and the
    // shortcut table are all as before.
    EXPECT_EQ(snapshot(t.engine), before) << c.name;
    EXPECT_EQ(readBytes(file), saved) << c.name;
    ASSERT_EQ(t.messageBox.shown.size(), shown + 1) << c.name;
    EXPECT_EQ(t.messageBox.shown.back().text, unstorableMessage(u'|')) << c.name;
  }
}

TEST_F(StylesWindowTest, AShortcutAnotherCommandUsesIsRefused) {
  styles.Command2();
  // The fourth text is the first with a space on either side: spaces do not make a shortcut
  // different. Each one belongs to another row than 7, the row being edited.
  for (const char16_t* taken : {u"نص", u"كاملة", u"يدوي", u" نص ", u"رئيس"}) {
    const size_t shown = t.messageBox.shown.size();
    EXPECT_FALSE(styles.setShortCut(7, taken)) << toUtf8(taken);
    EXPECT_EQ(styles.shortcutRows[7].ShortCut, u"فرعي") << toUtf8(taken);
    EXPECT_EQ(t.messageBox.shown.size(), shown + 1) << toUtf8(taken);
  }
  // The last text tried is the shortcut of row 6, so the message must name that row's command.
  EXPECT_NE(t.messageBox.shown.back().text.find(u"عنوان رئيس"), Text::npos) << "says which command uses it";
  // Emptied to type anew, and a free shortcut, are taken.
  EXPECT_TRUE(styles.setShortCut(7, u""));
  EXPECT_TRUE(styles.setShortCut(7, u"فرع"));
  styles.closePanel(kPanelShortcuts);
  // Row 7 is at 17 + 7 = 24, and it is the closing of the panel that writes it.
  EXPECT_EQ(fileLine(24), u"عنوان فرعي|فرع");
  EXPECT_TRUE(styles.setShortCut(7, u"فرعي")) << "a row's own shortcut is no clash";
}

// A document without the program's styles (a recent file opened from the start window): an
// edit is saved first, then the styles are created with it, not with the saved value.
TEST(StyleEditTest, AnEditInADocumentWithoutTheProgramsStylesIsKeptSavedAndApplied) {
  struct Case {
    const char* name;
    std::function<void(Styles&)> edit;
    FontProperty property;
    FontValue value;
    const char16_t* line;
  };
  // Each case changes one field of row 4, so its expected line differs from the default in that
  // field alone.
  for (const Case& c : {Case{"size", [](Styles& s) { s.setStyleSize(4, u"14"); s.styleSizeKeyUp(4); },
                             FontProperty::SizeBi, FontValue(14.0), u"Traditional Arabic|14|0|10495|حاشية سفلية"},
                        Case{"font", [](Styles& s) { s.setStyleFont(4, u"Amiri"); }, FontProperty::NameBi,
                             FontValue(Text(u"Amiri")), u"Amiri|12|0|10495|حاشية سفلية"},
                        Case{"bold", [](Styles& s) { s.setStyleCheck(4, 1); }, FontProperty::BoldBi, FontValue(true),
                             u"Traditional Arabic|12|1|10495|حاشية سفلية"},
                        Case{"colour", [](Styles& s) { s.setLaColor(4, 255); s.StyleModify(); }, FontProperty::Color,
                             FontValue(255), u"Traditional Arabic|12|0|255|حاشية سفلية"}}) {
    TestEngine e;
    e.engine.styles.LoadIt();  // the settings, but a document the program has not styled
    // Guards the premise: if the style were already there, the test would pass without its
    // creation being tried.
    ASSERT_EQ(e.doc.style(documentStyleName(4)), nullptr);
    // StyleModify in the colour case is given no row, so the row is selected beforehand.
    e.engine.state.SelectedRowIndex = 4;
    c.edit(e.engine.styles);
    EXPECT_EQ(readSettingsLines(e.engine.styles.settingsFile()).at(4), c.line) << c.name;
    // Looked up only after the edit, since the style did not exist before it.
    const StyleDefinition* style = e.doc.style(documentStyleName(4));
    ASSERT_NE(style, nullptr) << c.name;
    auto it = style->font.find(c.property);
    ASSERT_NE(it, style->font.end()) << c.name;
    EXPECT_EQ(it->second, c.value) << c.name;
  }
}

TEST_F(StylesWindowTest, TheShortcutPanelEditsOnlyTheHeadingsAndSavesWhenClosed) {
  styles.Command2();
  EXPECT_TRUE(styles.panelShown[kPanelShortcuts]);
  // Rows 6 to 8 are the two headings and the plain text; the six before them are locked.
  for (int k = 0; k < 9; ++k) EXPECT_EQ(styles.shortcutRows[k].editable, k >= 6) << "row " << k;
  EXPECT_EQ(styles.EXAMPLE, u"بعد كتابة الاختصار في برنامج الوورد  ظلل ثم انسخ\r\n");

  const std::string saved = readBytes(file);
  styles.setShortCut(6, u"ر");
  EXPECT_EQ(styles.shortcutRows[6].Exa, u"...: ر");  // follows each keystroke
  // While the panel is open the row and its example change, but the table keeps the earlier
  // shortcut and the file its earlier bytes.
  EXPECT_EQ(t.engine.state.ShortcutTable[6], u"رئيس");
  EXPECT_EQ(readBytes(file), saved);

  styles.closePanel(kPanelShortcuts);
  EXPECT_FALSE(styles.panelShown[kPanelShortcuts]);
  // Closing does both steps at once: the table takes the new shortcut and the file is saved, with
  // a single notice.
  EXPECT_EQ(t.engine.state.ShortcutTable[6], u"ر");
  EXPECT_EQ(t.engine.state.ShortcutTable[0], u"لا يوجد");
  EXPECT_EQ(fileLine(23), u"عنوان رئيس|ر");
  EXPECT_EQ(savedNotices(), 1);
}

TEST_F(StylesWindowTest, OpeningTheFontChooserForARowDropsTheOldFontResourceFile) {
  const auto fot = t.settingsFolder.path() / "HafsFontsTemp" / "temp.fot";
  // The folder is made here so that the stream below can create its file.
  std::filesystem::create_directories(fot.parent_path());
  // The temporary stream closes at the end of the statement; a file still held open could not be
  // deleted on Windows.
  std::ofstream(fot) << "old";
  styles.clickFontChooser(3);
  EXPECT_FALSE(std::filesystem::exists(fot));
  EXPECT_EQ(t.engine.state.SelectedRowIndex, 3);
  // The second call runs with the file already gone and must still select its row.
  styles.clickFontChooser(2);  // no file there now: nothing to complain about
  EXPECT_EQ(t.engine.state.SelectedRowIndex, 2);
}

}  // namespace
}  // namespace zeloran::testing
