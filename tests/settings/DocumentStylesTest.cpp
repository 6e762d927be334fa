// The nine document styles on the in-memory document: create all, modify one, apply one,
// and the numbered paragraph.
#include <gtest/gtest.h>

#include "SettingsTestSupport.h"
#include "settings/Styles.h"

namespace zeloran::testing {
namespace {

class DocumentStylesTest : public ::testing::Test {
 protected:
  TestEngine t;
  Styles& styles = t.engine.styles;
  std::filesystem::path file = t.settingsFolder.path() / "OpFile.c";

  const FontValue* font(int index, FontProperty property) const {
    const StyleDefinition* style = t.doc.style(documentStyleName(index));
    if (!style) return nullptr;
    auto it = style->font.find(property);
    return it == style->font.end() ? nullptr : &it->second;
  }
  FontValue fontOr(int index, FontProperty property, FontValue absent = Text(u"<unset>")) const {
    const FontValue* value = font(index, property);
    return value ? *value : absent;
  }
  void editFileLine(int index, const Text& line) {
    std::vector<Text> lines = readSettingsLines(file);
    lines.at(index) = line;
    writeSettings(file, lines);
  }
  std::vector<Text> programStyles() const {
    std::vector<Text> names;
    for (const StyleDefinition& s : t.doc.styles())
      if (startsWith(s.name, kStylePrefix)) names.push_back(s.name);
    return names;
  }
};

TEST_F(DocumentStylesTest, CreateAllTwiceLeavesNineStylesFollowingTheSavedRows) {
  t.withDefaultSettings();
  editFileLine(2, u"Arial|20|1|255|تسمية أخرى");
  styles.styleRows[6].StyleFont = u"unsaved edit";  // replaced by the file's value
  styles.StyleCreat();

  std::vector<Text> expected;
  for (int k = 0; k < 9; ++k) expected.push_back(documentStyleName(k));
  EXPECT_EQ(programStyles(), expected);
  for (const StyleDefinition& s : t.doc.styles()) EXPECT_EQ(s.type, 2);

  EXPECT_EQ(fontOr(2, FontProperty::Name), FontValue(Text(u"Arial")));
  EXPECT_EQ(fontOr(2, FontProperty::NameBi), FontValue(Text(u"Arial")));
  EXPECT_EQ(fontOr(2, FontProperty::Size), FontValue(20.0));
  EXPECT_EQ(fontOr(2, FontProperty::SizeBi), FontValue(20.0));
  EXPECT_EQ(fontOr(2, FontProperty::Color), FontValue(255));
  EXPECT_EQ(fontOr(2, FontProperty::BoldBi), FontValue(true));
  EXPECT_EQ(font(2, FontProperty::Bold), nullptr);  // the Latin bold is never set
  EXPECT_EQ(fontOr(6, FontProperty::Name), FontValue(Text(u"Al OnWan")));

  EXPECT_EQ(styles.styleRows[2].StyleCaption, u"أقواس");  // captions follow the index, not the file
  EXPECT_EQ(t.doc.paragraphs()[0].alignment, 3);
  EXPECT_TRUE(t.messageBox.shown.empty());  // no message, no save
  // Each creation is one step of the writer's undo list, not one per property.
  EXPECT_EQ(t.doc.undoGroupsClosed(), 2);
}

TEST_F(DocumentStylesTest, TheReferenceNumberIsSuperscriptWithItsOwnLatinFont) {
  t.withDefaultSettings();
  editFileLine(5, u"Arial|16|0|16711890|رقم التوثيق");
  styles.StyleCreat();
  EXPECT_EQ(fontOr(5, FontProperty::Name), FontValue(Text(u"Al Vorn Cool")));
  EXPECT_EQ(fontOr(5, FontProperty::NameBi), FontValue(Text(u"Arial")));
  EXPECT_EQ(fontOr(5, FontProperty::Superscript), FontValue(true));
  for (FontProperty off : {FontProperty::Subscript, FontProperty::StrikeThrough, FontProperty::DoubleStrikeThrough,
                           FontProperty::Hidden, FontProperty::SmallCaps, FontProperty::AllCaps, FontProperty::ItalicBi})
    EXPECT_EQ(fontOr(5, off), FontValue(false));
  EXPECT_EQ(font(4, FontProperty::Superscript), nullptr);

  // A modification sets the row's font as the Latin font too, for every row alike.
  styles.setStyleFont(5, u"Tahoma");
  EXPECT_EQ(fontOr(5, FontProperty::Name), FontValue(Text(u"Tahoma")));
  EXPECT_EQ(fontOr(5, FontProperty::Superscript), FontValue(true));
}

TEST_F(DocumentStylesTest, ASizeThatIsNotANumberLeavesBothSizes) {
  t.withDefaultSettings();
  editFileLine(3, u"Arial|كبير|0|7|توثيق مع النص");
  styles.StyleCreat();
  EXPECT_EQ(fontOr(3, FontProperty::Size), FontValue(16.0));
  EXPECT_EQ(fontOr(3, FontProperty::SizeBi), FontValue(16.0));
  EXPECT_EQ(fontOr(3, FontProperty::Color), FontValue(7));  // the other steps go on
}

TEST_F(DocumentStylesTest, CreateAllWithoutADocumentStillLoadsAndNamesTheRows) {
  t.doc.setHasDocument(false);
  styles.StyleCreat();
  EXPECT_TRUE(programStyles().empty());
  ASSERT_EQ(styles.styleRows.size(), 9u);
  EXPECT_EQ(styles.styleRows[7].StyleCaption, u"فرعي");
  EXPECT_FALSE(t.engine.state.SettingsLoading);
}

TEST_F(DocumentStylesTest, AModificationDuringALoadChangesNothing) {
  t.withDefaultSettings();
  const std::string saved = readBytes(file);
  t.engine.state.SettingsLoading = true;
  styles.styleRows[4].StyleFont = u"Arial";
  t.engine.state.SelectedRowIndex = 4;
  styles.StyleModify();
  EXPECT_EQ(fontOr(4, FontProperty::Name), FontValue(Text(u"Traditional Arabic")));
  EXPECT_EQ(readBytes(file), saved);
  EXPECT_TRUE(t.messageBox.shown.empty());
}

TEST_F(DocumentStylesTest, AModificationThatFailsSavesTheEditThenCreatesAllStylesWithIt) {
  t.withDefaultSettings();
  t.doc.deleteStyle(documentStyleName(4));
  styles.setStyleSize(4, u"30");
  styles.styleSizeKeyUp(4);
  EXPECT_EQ(programStyles().size(), 9u);
  EXPECT_EQ(styles.styleRows[4].StyleSize, u"30");  // the edit stays
  EXPECT_EQ(fontOr(4, FontProperty::Size), FontValue(30.0));
  EXPECT_EQ(readSettingsLines(file).at(4), u"Traditional Arabic|30|0|10495|حاشية سفلية");
}

TEST_F(DocumentStylesTest, ApplyingAMissingStyleCreatesThemAndAppliesItOnTheSameCall) {
  TestEngine bare;  // settings loaded, but a document without the program's styles
  bare.engine.styles.LoadIt();
  bare.doc.typeText(u"عنوان");
  bare.doc.wholeStory();
  bare.engine.state.StyleToApply = 6;
  bare.engine.styles.WriteStyle();
  EXPECT_NE(bare.doc.style(documentStyleName(8)), nullptr);
  EXPECT_EQ(bare.doc.paragraphs()[0].runs[0].style, documentStyleName(6));

  bare.engine.state.StyleToApply = 9;  // no such style: handled as a failure, not a crash
  bare.engine.styles.WriteStyle();
  EXPECT_EQ(bare.doc.paragraphs()[0].runs[0].style, documentStyleName(6));
}

TEST_F(DocumentStylesTest, TheNumberedParagraphNumbersIndentsAndSaves) {
  t.withDefaultSettings();
  styles.Numbering();
  const Paragraph& p = t.doc.paragraphs()[0];
  ASSERT_TRUE(p.list.has_value());
  EXPECT_NEAR(p.list->numberPositionPt, 17.86, 0.01);  // 0.63 cm
  EXPECT_NEAR(p.list->textPositionPt, 36.0, 0.01);     // 1.27 cm
  EXPECT_EQ(p.list->numberFormat, u"%1");
  ASSERT_TRUE(p.format.has_value());
  EXPECT_NEAR(p.format->leftIndentPt, 18.14, 0.01);  // 0.64 cm
  EXPECT_NEAR(p.format->firstLineIndentPt, -18.14, 0.01);
  EXPECT_EQ(p.format->outlineLevel, 10);
  ASSERT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_EQ(t.messageBox.shown[0].text, u"تم حفظ التغييرات");

  TestEngine gone;  // Word went away: nothing numbered, nothing saved
  gone.doc.setClosed(true);
  gone.engine.styles.Numbering();
  EXPECT_TRUE(gone.messageBox.shown.empty());
  EXPECT_FALSE(std::filesystem::exists(gone.settingsFolder.path() / "OpFile.c"));
}

// A machine without the fonts the settings name: the document names installed stand-ins,
// the settings file keeps the specified defaults byte for byte and the user's own choices.
TEST_F(DocumentStylesTest, MissingFontsBecomeInstalledStandInsInTheDocumentOnly) {
  FakeFontCatalogue fonts{u"Amiri Quran", u"Amiri", u"DejaVu Sans"};
  t.engine.ports.fonts = &fonts;
  t.withDefaultSettings();

  const Text quran = u"Amiri Quran", amiri = u"Amiri";
  const Text expected[9] = {quran, u"NoFont", quran, amiri, amiri, amiri, amiri, amiri, amiri};
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(fontOr(k, FontProperty::NameBi), FontValue(expected[k])) << k;
    EXPECT_EQ(fontOr(k, FontProperty::Name), FontValue(expected[k])) << k;  // index 5's Latin font too
  }
  EXPECT_EQ(readBytes(file), settingsBytes(defaultSettingsLines()));
  EXPECT_EQ(styles.styleRows[0].StyleFont, u"KFGQPC Uthmanic Script HAFS");  // the window shows the choice

  // An edit saves the chosen font, and the document still gets what the machine has.
  styles.styleRows[0].StyleSize = u"20";
  t.engine.state.SelectedRowIndex = 0;
  styles.StyleModify();
  EXPECT_EQ(fontOr(0, FontProperty::NameBi), FontValue(quran));
  EXPECT_EQ(fontOr(0, FontProperty::SizeBi), FontValue(20.0));
  EXPECT_EQ(readSettingsLines(file).at(0), u"KFGQPC Uthmanic Script HAFS|20|0|16711890|آية:نصي");

  // An installed font is named as chosen; a heading falls to the first interface font there is.
  fonts.installed.insert(u"Arial");
  fonts.installed.insert(u"Noto Sans Arabic");
  styles.styleRows[3].StyleFont = u"Arial";
  t.engine.state.SelectedRowIndex = 3;
  styles.StyleModify();
  EXPECT_EQ(fontOr(3, FontProperty::NameBi), FontValue(Text(u"Arial")));
  t.engine.state.SelectedRowIndex = 6;
  styles.StyleModify();
  EXPECT_EQ(fontOr(6, FontProperty::NameBi), FontValue(Text(u"Noto Sans Arabic")));
}

// With no stand-in installed either, the document names the chosen font: nothing better exists.
TEST_F(DocumentStylesTest, WithoutAnyStandInTheChosenFontsStay) {
  FakeFontCatalogue fonts{u"DejaVu Sans"};
  t.engine.ports.fonts = &fonts;
  t.withDefaultSettings();
  EXPECT_EQ(fontOr(0, FontProperty::NameBi), FontValue(Text(u"KFGQPC Uthmanic Script HAFS")));
  EXPECT_EQ(fontOr(4, FontProperty::NameBi), FontValue(Text(u"Traditional Arabic")));
  EXPECT_EQ(fontOr(5, FontProperty::Name), FontValue(Text(u"Al Vorn Cool")));
  EXPECT_EQ(fontOr(8, FontProperty::NameBi), FontValue(Text(u"Al-QuranAlKareemPlus")));
}

// Headings stand apart from the body text in a display face where one is installed: the
// main heading in the heavier cut, the sub-heading in the regular one, bold as the rows say.
struct HeadingMachine {
  const char* name;
  std::vector<Text> installed;
  const char16_t *mainHeading, *subHeading, *body;
};

class HeadingStandInTest : public DocumentStylesTest, public ::testing::WithParamInterface<HeadingMachine> {};

TEST_P(HeadingStandInTest, HeadingsGetADisplayFaceApartFromTheBody) {
  const HeadingMachine& m = GetParam();
  FakeFontCatalogue fonts{};
  fonts.installed.insert(m.installed.begin(), m.installed.end());
  t.engine.ports.fonts = &fonts;
  t.withDefaultSettings();
  EXPECT_EQ(fontOr(6, FontProperty::NameBi), FontValue(Text(m.mainHeading)));
  EXPECT_EQ(fontOr(7, FontProperty::NameBi), FontValue(Text(m.subHeading)));
  EXPECT_EQ(fontOr(8, FontProperty::NameBi), FontValue(Text(m.body)));
  EXPECT_EQ(fontOr(6, FontProperty::BoldBi), FontValue(false)) << "the default rows ask for no bold";

  styles.styleRows[7].StyleCheck = 1;  // the user asks for a bold sub-heading
  t.engine.state.SelectedRowIndex = 7;
  styles.StyleModify();
  EXPECT_EQ(fontOr(7, FontProperty::NameBi), FontValue(Text(m.subHeading)));
  EXPECT_EQ(fontOr(7, FontProperty::BoldBi), FontValue(true));
}

INSTANTIATE_TEST_SUITE_P(
    Machines, HeadingStandInTest,
    ::testing::Values(
        // This machine after the set-up: Lemonada's cuts are families of their own.
        HeadingMachine{"Lemonada", {u"Amiri", u"Lemonada", u"Lemonada SemiBold"}, u"Lemonada SemiBold", u"Lemonada", u"Amiri"},
        HeadingMachine{"LemonadaRegularOnly", {u"Amiri", u"Lemonada"}, u"Lemonada", u"Lemonada", u"Amiri"},
        HeadingMachine{"NotoKufi", {u"Noto Kufi Arabic", u"Noto Sans Arabic"}, u"Noto Kufi Arabic", u"Noto Kufi Arabic",
                       u"Noto Sans Arabic"},
        // No display face: the headings take the body's stand-in rather than a missing font.
        HeadingMachine{"NoDisplayFace", {u"Amiri"}, u"Amiri", u"Amiri", u"Amiri"},
        // The fonts the settings name are installed: they are used as named.
        HeadingMachine{"SpecifiedFonts", {u"Al OnWan", u"AL OnWan Far", u"Al-QuranAlKareemPlus", u"Lemonada"}, u"Al OnWan",
                       u"AL OnWan Far", u"Al-QuranAlKareemPlus"}),
    [](const ::testing::TestParamInfo<HeadingMachine>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zeloran::testing
