// The installed fonts as fontconfig lists them, and the stand-in verse font against the
// whole verse text.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <set>

#include "platform/linux/FontconfigCatalogue.h"
#include "settings/StandInFonts.h"
#include "support/TestEngine.h"
#include "verses/FontEncoding.h"

namespace zeloran {
namespace {

TEST(FontconfigCatalogueTest, ListsInstalledFamiliesAndNotTheOnesItWouldSubstitute) {
  FontconfigCatalogue fonts;
  // The set-up installs the stand-ins (fonts-hosny-amiri).
  EXPECT_TRUE(fonts.isInstalled(kVerseStandIn));
  EXPECT_TRUE(fonts.isInstalled(kReferenceStandIn));
  EXPECT_TRUE(fonts.isInstalled(u"amiri quran")) << "family names are compared without letter case";
  // fontconfig would match these to DejaVu Sans; that is not having them.
  EXPECT_FALSE(fonts.isInstalled(u"Al Vorn Cool"));
  EXPECT_FALSE(fonts.isInstalled(u"Amiri Quran Nonexistent"));
  EXPECT_FALSE(fonts.isInstalled(u""));
}

TEST(FontconfigCatalogueTest, NamesTheInstalledFamilyItDrawsInPlaceOfAMissingOne) {
  FontconfigCatalogue fonts;
  for (const Text& missing : {Text(u"KFGQPC Uthmanic Script HAFS"), Text(u"Traditional Arabic"), Text(u"NoFont")}) {
    const Text drawn = fonts.substitute(missing);
    EXPECT_FALSE(drawn.empty()) << toUtf8(missing);
    EXPECT_NE(drawn, missing) << toUtf8(missing);
    EXPECT_TRUE(fonts.isInstalled(drawn)) << toUtf8(missing) << " -> " << toUtf8(drawn);
  }
  // An installed family is its own match.
  EXPECT_EQ(fonts.substitute(kVerseStandIn), kVerseStandIn);
  EXPECT_EQ(fonts.substitute(u""), u"");
}

// Every code point of the whole verse text, encoded for the stand-in, is one the stand-in
// draws itself: nothing falls to another font one glyph at a time.
TEST(FontconfigCatalogueTest, TheVerseStandInDrawsEveryCodePointOfTheText) {
  std::set<char16_t> used;
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(testing::verseDatabasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT OthHafsText FROM t1", -1, &st, nullptr), SQLITE_OK);
  while (sqlite3_step(st) == SQLITE_ROW) {
    Text verse(static_cast<const char16_t*>(sqlite3_column_text16(st, 0)),
               static_cast<std::size_t>(sqlite3_column_bytes16(st, 0)) / 2);
    for (char16_t c : verseTextForFont(trimBlanks(verse), kVerseStandIn)) used.insert(c);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  ASSERT_TRUE(used.count(u'\u08F1')) << "the text carries the open tanween";

  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Amiri Quran"));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_CHARSET, static_cast<char*>(nullptr));
  // A configuration of its own, freed at the end: the library's default one lives until exit.
  FcConfig* config = FcInitLoadConfigAndFonts();
  FcFontSet* fonts = FcFontList(config, pattern, objects);
  ASSERT_TRUE(fonts && fonts->nfont > 0);
  FcCharSet* charset = nullptr;
  ASSERT_EQ(FcPatternGetCharSet(fonts->fonts[0], FC_CHARSET, 0, &charset), FcResultMatch);
  for (char16_t c : used) EXPECT_TRUE(FcCharSetHasChar(charset, c)) << "U+" << std::hex << static_cast<int>(c);
  // The data's own code point for the open dammatan is one the stand-in lacks.
  EXPECT_FALSE(FcCharSetHasChar(charset, 0x065E));
  FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
}

}  // namespace
}  // namespace zeloran
