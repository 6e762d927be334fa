/*
 * Puts an engine in the state left by a parsed command, runs ByNumber and checks what follows in
 * the document, the engine state, the message boxes and the count of handled commands. A verse
 * that exists is written; an unknown sura or a number past the sura's end leaves the document
 * empty and explains itself in the plain box. When the command is the toolbar's request, the sura
 * and verse come from the panel's fields instead of the parsed ones.
 */
#include <gtest/gtest.h>

#include "support/TestEngine.h"
#include "verses/VerseDatabase.h"

namespace zeloran {
namespace {

using testing::TestEngine;
using testing::printedVerse;

// Each test gets a fresh engine, but several lookUp calls within one test share its document,
// boxes and state.
class ByNumberTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.withDefaultSettings();
    t.messageBox.shown.clear();  // what the set-up showed
  }
  // The loop has taken up `command` and parsed it into sura and number.
  void lookUp(const Text& sura, float number, const Text& command) {
    t.clipboard.copy(command);
    t.engine.main.OldClipBoard = command;
    t.engine.main.Text1 = command;
    t.engine.state.CommandSorah = sura;
    t.engine.state.CommandAyah = number;
    t.engine.main.ByNumber();
  }
  TestEngine t;
};

TEST_F(ByNumberTest, WritesTheVerseAndCountsTheCommandHandled) {
  // Set beforehand so that the false expected below can only come from ByNumber.
  t.engine.main.MoreVersesFollow = true;
  lookUp(u"الفاتحة", 7, u"الفاتحة:7");
  EXPECT_NE(t.doc.mainText().find(printedVerse(u"الفاتحة", 7)), Text::npos);
  EXPECT_EQ(t.engine.state.CurrentSorah, u"الفاتحة");
  EXPECT_EQ(t.engine.state.CurrentAyah, 7);
  EXPECT_FALSE(t.engine.main.MoreVersesFollow);
  EXPECT_EQ(t.clipboard.text, u"الفاتحة:7") << "the writer's clipboard is never written";
  EXPECT_EQ(t.engine.main.CommandsHandled, 1u);
  EXPECT_EQ(t.engine.main.Text1, u"");
  EXPECT_TRUE(t.plainBox.shown.empty());
}

// The writer sees what was typed and the names meant, in the program's own spelling.
TEST_F(ByNumberTest, AnUnknownSuraNamesWhatWasTypedAndTheNearestSuras) {
  lookUp(u"البقره ", 255, u"البقره :255");
  ASSERT_EQ(t.plainBox.shown.size(), 1u);
  const Text& m = t.plainBox.shown[0];
  // rfind from position 0 tests the beginning only: the typed name without its trailing blank,
  // then the nearest sura; the other suggestions are left open.
  EXPECT_EQ(m.rfind(u"لم أجد سورة بهذا الاسم: «البقره»\r\nلعلك تقصد: البقرة، ", 0), 0u) << toUtf8(m);
  EXPECT_NE(m.find(u"\r\nاكتب اسم السورة كما في المصحف أو رقمها، مثل: البقرة:255\r\n"), Text::npos) << toUtf8(m);
  EXPECT_EQ(t.doc.mainText(), u"");
  // A number past the last sura offers no names.
  t.plainBox.shown.clear();
  lookUp(u"115", 1, u"115:1");
  EXPECT_EQ(t.plainBox.shown, std::vector<Text>{u"لم أجد سورة بهذا الاسم: «115»\r\nاكتب اسم السورة كما في المصحف أو رقمها، مثل: البقرة:255\r\n"});
}

TEST_F(ByNumberTest, HalvesGoToTheEvenVerse) {
  // 2.5 and 3.5 are both halfway and go to 2 and 4; 2.4 and 2.6 simply go to the nearest.
  const std::pair<float, int> cases[] = {{2.5f, 2}, {3.5f, 4}, {2.4f, 2}, {2.6f, 3}};
  for (auto [number, verse] : cases) {
    lookUp(u"الفاتحة", number, u"الفاتحة:x");
    EXPECT_EQ(t.engine.state.CurrentAyah, verse) << number;
  }
}

TEST_F(ByNumberTest, ANumberPastThe32BitRangeEndsTheSuraAndWritesNothing) {
  // 3e9 exceeds 2147483647, and converting such a float to a 32-bit int is undefined in C++, so
  // the range must be checked first.
  lookUp(u"البقرة", 3e9f, u"البقرة:3000000000");
  EXPECT_EQ(t.plainBox.shown, std::vector<Text>{u"انتهت السورة: سورة البقرة عدد آياتها 286\r\nاكتب رقم آية من 1 إلى 286\r\n"});
  EXPECT_EQ(t.engine.main.CommandsHandled, 0u);
  EXPECT_EQ(t.doc.mainText(), u"");
}

// Silence would leave the writer wondering why nothing was written.
TEST_F(ByNumberTest, AVersePastTheEndSaysTheSuraHasEndedAndWritesNothing) {
  lookUp(u"الفاتحة", 8, u"الفاتحة:8");
  EXPECT_EQ(t.plainBox.shown, std::vector<Text>{u"انتهت السورة: سورة الفاتحة عدد آياتها 7\r\nاكتب رقم آية من 1 إلى 7\r\n"});
  EXPECT_TRUE(t.messageBox.shown.empty());
  // The state keeps the number asked for, so CurrentAyah alone does not prove that a verse was
  // written.
  EXPECT_EQ(t.engine.state.CurrentAyah, 8);
  EXPECT_EQ(t.doc.mainText(), u"");
}

TEST_F(ByNumberTest, AToolbarRequestTakesTheSingleVersePanel) {
  t.engine.topBar.Check_ManualSearch = true;
  t.engine.topBar.Check_One_ayah = true;
  t.engine.topBar.Tx_one_sorah = u"البقرة";
  // The blanks are ignored, and 255.5 goes to the even 256, which the sura's 286 verses include.
  t.engine.topBar.Tx_one_ayah = u" 255.5 ";
  lookUp(u"الفاتحة", 1, u"ByNumber");
  EXPECT_EQ(t.engine.state.CurrentSorah, u"البقرة");
  EXPECT_EQ(t.engine.state.CurrentAyah, 256);
  EXPECT_NE(t.doc.mainText().find(printedVerse(u"البقرة", 256)), Text::npos);
}

TEST_F(ByNumberTest, AToolbarVerseBoxThatIsNoNumberIsReportedOnceNotOnEveryTick) {
  t.engine.topBar.Check_ManualSearch = true;
  t.engine.topBar.Check_One_ayah = true;
  t.engine.topBar.Tx_one_ayah = u"abc";
  lookUp(u"الفاتحة", 1, u"ByNumber");
  EXPECT_EQ(t.plainBox.shown.size(), 1u);
  // With the request flag cleared, the next tick finds nothing to report again.
  EXPECT_FALSE(t.engine.topBar.Check_ManualSearch);
  EXPECT_EQ(t.doc.mainText(), u"");
}

TEST_F(ByNumberTest, AnEmptyCommandTextDoesNothing) {
  // Differs from the sura passed to lookUp, so an overwrite would show.
  t.engine.state.CurrentSorah = u"البقرة";
  lookUp(u"الفاتحة", 1, u"");
  EXPECT_EQ(t.engine.state.CurrentSorah, u"البقرة");
  EXPECT_EQ(t.engine.main.CommandsHandled, 0u);
  EXPECT_EQ(t.doc.mainText(), u"");
}

}  // namespace
}  // namespace zeloran
