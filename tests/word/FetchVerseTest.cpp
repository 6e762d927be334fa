/*
 * Runs FetchVerse against a memory document and checks the text, style and font of what was typed,
 * along with the VerseNotFound flag. The expected text comes from a second connection to the test
 * database, so a test compares the typed run with the row itself and not with a copied verse. The
 * fixture puts the two verse styles in the document first, because a fetch whose style is missing
 * ends in a WordError. The last two fixtures swap the font catalogue or the database path on the
 * same engine to reach the font choice and the hand-written script.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "support/TestEngine.h"
#include "support/VerseTable.h"
#include "settings/StandInFonts.h"
#include "word/FetchVerse.h"
#include "verses/FontEncoding.h"
#include "verses/VerseDatabase.h"
#include "word/WordSession.h"

namespace zeloran {
namespace {

using testing::TempFolder;
using testing::TestEngine;

// The typed runs of the first paragraph, as text.
Text typed(const MemoryDocument& doc) { return doc.paragraphs().at(0).text(); }

// The document's first paragraph holds exactly one run with this text, style and font.
void expectOneRun(const MemoryDocument& doc, const Text& text, const Text& style, const Text& font) {
  const auto& runs = doc.paragraphs().at(0).runs;
  // An ASSERT leaves only this helper, not the test that called it. It is needed here so that
  // runs[0] is not read from an empty list.
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, text);
  EXPECT_EQ(runs[0].style, style);
  EXPECT_EQ(runs[0].fontBi, font);
}

// Reads through its own connection and the fixed test path, so changes to the engine's paths don't
// reach it. The text comes back untrimmed, which is why callers trim it before comparing.
VerseRecord row(TextView sura, int verse) {
  VerseConnection db;
  db.open(testing::verseDatabasePath());
  auto rows = db.verseRows(sura, verse);
  // ASSERT_EQ cannot be used in a function that returns a value. With no row the expectation is
  // recorded and at(0) then throws, so no test goes on with an empty record.
  EXPECT_EQ(rows.size(), 1u);
  return rows.at(0);
}

class FetchVerseTest : public ::testing::Test {
 protected:
  // FetchOnAMachineTest calls this again by hand after replacing the document, so it must stay
  // repeatable on a fresh document.
  void SetUp() override {
    t.doc.addCharacterStyle(u"حفص:آية:نصي");
    t.doc.addCharacterStyle(u"حفص:آية:يدوي");
  }
  TestEngine t;
};

TEST_F(FetchVerseTest, PrintedScriptTypesTheTrimmedVerseInItsStyleAndFont) {
  FetchVerse(t.engine, u"الفاتحة", 1);
  expectOneRun(t.doc, trimBlanks(row(u"الفاتحة", 1).OthHafsText), u"حفص:آية:نصي", kHafsFont);
  EXPECT_FALSE(t.engine.state.VerseNotFound);
}

TEST_F(FetchVerseTest, VersePastTheEndTypesNothingAndStaysNotFoundAfterALaterHit) {
  // This sura has seven verses, so 8 is the first number without a row.
  FetchVerse(t.engine, u"الفاتحة", 8);
  EXPECT_TRUE(t.engine.state.VerseNotFound);
  EXPECT_EQ(typed(t.doc), u"");
  FetchVerse(t.engine, u"الفاتحة", 7);
  EXPECT_TRUE(t.engine.state.VerseNotFound) << "only the range writer clears the flag";
  // The typed text is the whole paragraph, so equality also shows that the earlier miss left
  // nothing behind.
  EXPECT_EQ(typed(t.doc), trimBlanks(row(u"الفاتحة", 7).OthHafsText));
}

TEST_F(FetchVerseTest, FetchOnlyReadsTheRowButTypesNothing) {
  t.engine.state.FetchOnly = true;
  FetchVerse(t.engine, u"البقرة", 255);
  EXPECT_EQ(typed(t.doc), u"");
  EXPECT_FALSE(t.engine.state.VerseNotFound);
  // The sura ends at verse 286. In this mode the flag is the visible result, since neither call
  // types.
  FetchVerse(t.engine, u"البقرة", 300);
  EXPECT_TRUE(t.engine.state.VerseNotFound);
}

TEST_F(FetchVerseTest, SuraNamesAreParametersNotQueryText) {
  // The quotes would break or widen a query built from text, the percent sign would match any name
  // in a LIKE, and the trailing blank shows that the name is compared as given.
  for (const Text& sura : {Text(u"البقرة' OR '1'='1"), Text(u"'"), Text(u"%"), Text(u"البقرة ")}) {
    // The flag stays set after a miss, so without this reset the first name would make the later
    // passes succeed.
    t.engine.state.VerseNotFound = false;
    FetchVerse(t.engine, sura, 1);
    EXPECT_TRUE(t.engine.state.VerseNotFound) << toUtf8(sura);
  }
  EXPECT_EQ(typed(t.doc), u"");
}

TEST_F(FetchVerseTest, AMissingDatabaseEndsTheFetchQuietly) {
  t.engine.paths.database = "/nonexistent/MizanorTextAndHand.db";
  EXPECT_NO_THROW(FetchVerse(t.engine, u"الفاتحة", 1));
  // An unreadable database is not reported as a missing verse: the flag keeps its false value, and
  // a caller cannot tell this case from a hit by the flag alone.
  EXPECT_FALSE(t.engine.state.VerseNotFound);
  EXPECT_EQ(typed(t.doc), u"");
}

TEST_F(FetchVerseTest, AMissingVerseStyleReachesTheCallerInsteadOfLosingTheVerse) {
  t.doc.deleteStyle(u"حفص:آية:نصي");
  try {
    FetchVerse(t.engine, u"الفاتحة", 1);
    FAIL() << "expected a word processor failure";
  } catch (const WordError& e) {
    EXPECT_EQ(e.number(), kStyleMissing);
  }
}

// What the machine has decides the font the verse is typed in, and the font decides the
// text: 2:255 carries the open dammatan and kasratan, 2:2 the open fathatan.
struct MachineCase {
  const char* name;
  std::vector<Text> installed;
  Text font;
  bool unicodeTanween;
};

class FetchOnAMachineTest : public FetchVerseTest, public ::testing::WithParamInterface<MachineCase> {};

TEST_P(FetchOnAMachineTest, TheVerseNamesAnInstalledFontAndIsEncodedForIt) {
  const MachineCase& c = GetParam();
  // The engine is given a pointer to this local object, so the fetches have to happen before the
  // test body ends.
  testing::FakeFontCatalogue fonts{};
  fonts.installed.insert(c.installed.begin(), c.installed.end());
  t.engine.ports.fonts = &fonts;
  for (int verse : {2, 255}) {
    // A fresh document for each verse keeps the count at one run. It has no verse styles yet, so
    // SetUp must follow before the fetch.
    t.doc = MemoryDocument();
    SetUp();
    FetchVerse(t.engine, u"البقرة", verse);
    const Text data = trimBlanks(row(u"البقرة", verse).OthHafsText);
    Text expected = data;
    if (c.unicodeTanween)
      for (const HafsOnlyCodePoint& p : kHafsOnlyCodePoints) std::replace(expected.begin(), expected.end(), p.hafs, p.unicode);
    expectOneRun(t.doc, expected, u"حفص:آية:نصي", c.font);
    // Guards the test itself: on a verse without an open tanween the encoded and the plain text
    // would be equal, and the encoding would go unchecked.
    EXPECT_NE(data.find_first_of(u"\u0657\u065E\u0656"), Text::npos) << "2:" << verse << " carries an open tanween";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Machines, FetchOnAMachineTest,
    ::testing::Values(MachineCase{"WithTheHafsFont", {kHafsFont, kVerseStandIn}, kHafsFont, false},
                      MachineCase{"WithTheStandInOnly", {kVerseStandIn, u"DejaVu Sans"}, kVerseStandIn, true},
                      // Nothing better to name: the text stays as the named font expects it.
                      MachineCase{"WithNeither", {u"DejaVu Sans"}, kHafsFont, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The hand-written script needs glyph text, which the built database has only when a glyph
// file was given: a small database of its own shows the path.
class HandWrittenFetchTest : public FetchVerseTest {
 protected:
  // The row has both a printed text with blanks around it and the glyph text under test, so the
  // typed run shows which of the two was chosen.
  void useVerseWithGlyphs(const Text& glyphs) {
    t.engine.paths.database =
        testing::writeVerseTable(folder.path(), {{u"الفاتحة", 1, u" نص ", u"QCF_P001", glyphs, u" بسم ", u"بسم ١"}});
    t.engine.topBar.Check_Hand_Search = true;
  }
  TempFolder folder;
};

TEST_F(HandWrittenFetchTest, TypesTheGlyphTextInThePageFontOfTheVerse) {
  useVerseWithGlyphs(u"  ﭑ ﭒ ﭓ  ");
  FetchVerse(t.engine, u"الفاتحة", 1);
  expectOneRun(t.doc, u"ﭑ ﭒ ﭓ", u"حفص:آية:يدوي", u"QCF_P001");
}

TEST_F(HandWrittenFetchTest, AVerseWithoutGlyphTextIsTypedInThePrintedScript) {
  // Blanks alone count as no glyph text, even though the field is not empty. The fetch then falls
  // back to the printed field, trimmed from " نص " to "نص".
  useVerseWithGlyphs(u"  ");
  FetchVerse(t.engine, u"الفاتحة", 1);
  expectOneRun(t.doc, u"نص", u"حفص:آية:نصي", kHafsFont);
}

}  // namespace
}  // namespace zeloran
