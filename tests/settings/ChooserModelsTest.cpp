// The models behind the colour chooser and the font chooser, and the settings texts the file
// cannot hold, without a window.
#include <gtest/gtest.h>

#include "SettingsTestSupport.h"
#include "app/ColourChooser.h"
#include "app/FontChooser.h"
#include "settings/Styles.h"

namespace zeloran::testing {
namespace {

TEST(ColourChooserTest, PaletteTextsBecomeColoursWithRedInTheLowestByte) {
  struct Case {
    const char16_t* text;
    std::optional<int32_t> colour;
  };
  for (const Case& c : {Case{u"234,024,000", 234 | 24 << 8}, Case{u"0,0,0", 0}, Case{u"255,255,255", 0xFFFFFF},
                        Case{u"1,255,255", 1 | 255 << 8 | 255 << 16}, Case{u"112,00,000", 112},
                        Case{u"135,-96,188", std::nullopt}, Case{u"256,0,0", std::nullopt}, Case{u"1,2", std::nullopt},
                        Case{u"1.5,2,3", std::nullopt}, Case{u"a,b,c", std::nullopt}}) {
    EXPECT_EQ(colours::colourOf(c.text), c.colour) << toUtf8(c.text);
  }
  // Every cell of the three palettes but the two with a negative green gives a colour.
  int none = 0;
  for (const auto* palette : {colours::kImBlack.data(), colours::kImMain.data()})
    for (int i = 0; i < 8; ++i) none += !colours::colourOf(palette[i]);
  for (const char16_t* text : colours::kImAll) none += !colours::colourOf(text);
  EXPECT_EQ(none, 2);
}

TEST(FontChooserTest, OffersNoBoldOrItalicFaceInAnyLetterCase) {
  for (const char16_t* family : {u"DejaVu Sans Bold", u"Noto BOLD", u"Some Italic", u"ItAlIc Face", u"Boldoni", u""})
    EXPECT_FALSE(offeredFace(family)) << toUtf8(family);
  for (const char16_t* family : {u"Amiri", u"Amiri Quran", u"DejaVu Sans"}) EXPECT_TRUE(offeredFace(family)) << toUtf8(family);
}

// Choosing with nothing selected, or from an empty list, writes no empty font name: the row
// keeps its font and the writer is asked to choose one.
TEST(FontChooserTest, ChoosingWithNothingSelectedWritesNoEmptyFontName) {
  struct Case {
    const char* name;
    std::initializer_list<Text> installed;
  };
  for (const Case& c : {Case{"row's font not in the list", {u"Amiri", u"DejaVu Sans"}}, Case{"empty list", {}}}) {
    TestEngine t;
    t.withDefaultSettings();
    FakeFontCatalogue fonts{c.installed};
    t.engine.ports.fonts = &fonts;
    FontChooser chooser(t.engine);
    chooser.ShowFonts(4);
    EXPECT_EQ(chooser.previewFont, u"Traditional Arabic") << c.name;
    chooser.selectFont(t.engine.styles.styleRows[4].StyleFont);
    EXPECT_FALSE(chooser.selected) << c.name << ": no entry stands for a font that is not in the list";
    EXPECT_FALSE(chooser.choose()) << c.name;
    EXPECT_EQ(t.engine.styles.styleRows[4].StyleFont, u"Traditional Arabic") << c.name;
    ASSERT_EQ(t.messageBox.shown.size(), 1u) << c.name;
    EXPECT_EQ(t.messageBox.shown[0].text, kChooseAFont) << c.name;
    EXPECT_EQ(readSettingsLines(t.engine.styles.settingsFile()).at(4), u"Traditional Arabic|12|0|10495|حاشية سفلية") << c.name;
  }
}

TEST(FontChooserTest, AFontThatIsNotInstalledIsShownWithTheFontThatStandsInForIt) {
  struct Case {
    const char* what;
    std::initializer_list<Text> installed;
    int row;
    const char16_t* family;
    const char16_t* shown;
  };
  const Case cases[] = {
      {"the verse: the program's stand-in", {u"Amiri", u"Amiri Quran"}, 0, u"KFGQPC Uthmanic Script HAFS",
       u"KFGQPC Uthmanic Script HAFS → Amiri Quran"},
      {"the note: the reference's stand-in", {u"Amiri", u"Amiri Quran"}, 4, u"Traditional Arabic",
       u"Traditional Arabic → Amiri"},
      {"installed: the name alone", {u"Amiri", u"Amiri Quran"}, 4, u"Amiri", u"Amiri"},
      {"the page font keeps its name: the system's match", {u"Amiri"}, 1, u"QCF_P001", u"QCF_P001 → DejaVu Sans"},
      {"no stand-in installed: the system's match", {u"DejaVu Sans"}, 0, u"KFGQPC Uthmanic Script HAFS",
       u"KFGQPC Uthmanic Script HAFS → DejaVu Sans"},
      {"nothing says what stands in", {u"DejaVu Sans"}, 1, u"Al OnWan", u"Al OnWan"},
      {"an empty name stays empty", {u"Amiri"}, 4, u"", u""},
  };
  for (const Case& c : cases) {
    TestEngine t;
    t.withDefaultSettings();
    FakeFontCatalogue fonts{c.installed};
    fonts.substitutes = {{u"QCF_P001", u"DejaVu Sans"}, {u"KFGQPC Uthmanic Script HAFS", u"DejaVu Sans"}};
    t.engine.ports.fonts = &fonts;
    EXPECT_EQ(fontWithStandIn(t.engine, c.row, c.family), c.shown) << c.what;
  }
  TestEngine t;  // no catalogue: every family counts as installed
  EXPECT_EQ(fontWithStandIn(t.engine, 0, u"NoFont"), u"NoFont");
}

// Each chooser applies to the row it was opened for, whatever the shared row index names
// by the time of the choice.
TEST(ChoosersTest, EachChooserAppliesToTheRowItWasOpenedFor) {
  TestEngine t;
  t.withDefaultSettings();
  FakeFontCatalogue fonts{u"Amiri", u"DejaVu Sans"};
  t.engine.ports.fonts = &fonts;
  Styles& styles = t.engine.styles;
  const std::vector<StyleRow> before = styles.styleRows;

  // The font chooser opened for row 5; a colour chooser closed meanwhile sets the index to 0.
  FontChooser chooser(t.engine);
  styles.clickFontChooser(5);
  chooser.ShowFonts(5);
  colours::closed(t.engine);
  chooser.click(0);
  ASSERT_TRUE(chooser.choose());
  EXPECT_EQ(styles.styleRows[5].StyleFont, u"Amiri");
  EXPECT_EQ(styles.styleRows[0], before[0]) << "the verse style is left alone";

  // The colour chooser opened for row 3; the size of row 7 edited before the colour click.
  styles.clickColourSwatch(3);
  styles.setStyleSize(7, u"20");
  styles.styleSizeKeyUp(7);
  ASSERT_TRUE(colours::HEXCOL2RGB(t.engine, 3, u"0,255,0"));
  EXPECT_EQ(styles.styleRows[3].LaColor, 255 << 8);
  EXPECT_EQ(styles.styleRows[7].LaColor, before[7].LaColor);
  EXPECT_EQ(readSettingsLines(styles.settingsFile()).at(3), u"Al-QuranAlKareemPlus|16|0|65280|توثيق مع النص");
  EXPECT_EQ(readSettingsLines(styles.settingsFile()).at(7), u"AL OnWan Far|20|0|0|فرعي");
}

TEST(SettingsTextTest, OnlyCharactersOfTheArabicCodePageAreStorable) {
  EXPECT_FALSE(unstorableInSettings(u"[سورة «الفاتحة»?|]"));
  EXPECT_EQ(unstorableInSettings(u"سورة \uFDFA"), u'\uFDFA');
  EXPECT_EQ(unstorableInSettings(u"\u05D0"), u'\u05D0');
  EXPECT_EQ(unstorableInSettings(u"\u0671"), u'\u0671') << "alef wasla has no code in Windows-1256";
}

}  // namespace
}  // namespace zeloran::testing
