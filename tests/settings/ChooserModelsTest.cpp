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

TEST(FontChooserTest, ChoosingWithNothingSelectedPutsAnEmptyTextThatChangesNothing) {
  TestEngine t;
  t.withDefaultSettings();
  FakeFontCatalogue fonts{u"Amiri"};
  t.engine.ports.fonts = &fonts;
  FontChooser chooser(t.engine);
  t.engine.state.SelectedRowIndex = 4;
  chooser.ShowFonts();
  EXPECT_EQ(chooser.previewFont, u"Traditional Arabic");
  ASSERT_FALSE(chooser.selected);
  chooser.choose();
  EXPECT_EQ(t.engine.styles.styleRows[4].StyleFont, u"");
  EXPECT_TRUE(t.messageBox.shown.empty()) << "an empty font box neither saves nor warns";
}

TEST(SettingsTextTest, OnlyCharactersOfTheArabicCodePageAreStorable) {
  EXPECT_FALSE(unstorableInSettings(u"[سورة «الفاتحة»?|]"));
  EXPECT_EQ(unstorableInSettings(u"سورة \uFDFA"), u'\uFDFA');
  EXPECT_EQ(unstorableInSettings(u"\u05D0"), u'\u05D0');
  EXPECT_EQ(unstorableInSettings(u"\u0671"), u'\u0671') << "alef wasla has no code in Windows-1256";
}

}  // namespace
}  // namespace zeloran::testing
