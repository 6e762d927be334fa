/*
 * Checks the toolbar functions, which act on a TopBar of plain flags and texts, or on the whole
 * engine where a box, a web page or the document is involved. Selecting a tab sets the flag of its
 * request and clears those of the other panels; find() then works on the bar alone, and the
 * engine's Timer2 does the writing. Boxes and web addresses are recorded by the test engine, with
 * the box answers queued beforehand. The last tests cover the bar's shape, which is a separate
 * value with its own width, height and expanded state.
 */
#include <gtest/gtest.h>

#include "app/TopBarActions.h"
#include "core/Urls.h"
#include "support/TestEngine.h"
#include "settings/Styles.h"

namespace zeloran {
namespace {

using testing::TestEngine;

TEST(TopBarActionsTest, LoadClearsTheRequestHidesThePanelsAndIsTopmost) {
  TestEngine t;
  TopBar& bar = t.engine.topBar;
  // All are switched on and PartUsesTypedText off, the opposite of what load() must leave, so a
  // flag it forgot would show.
  bar.Check_ManualSearch = bar.Picture1 = bar.Picture2 = bar.AyahNumberSearch = true;
  t.engine.state.PartUsesTypedText = false;
  toolbar::load(t.engine);
  EXPECT_FALSE(bar.Check_ManualSearch || bar.Picture1 || bar.Picture2 || bar.AyahNumberSearch);
  EXPECT_TRUE(t.engine.state.PartUsesTypedText);
  EXPECT_EQ(t.topmost.calls, std::vector<WindowName>{WindowName::TopBar});
}

TEST(TopBarActionsTest, TheHintEmptiesOnFocusButTypedTextStays) {
  TopBar bar;
  toolbar::searchFocused(bar);
  EXPECT_EQ(bar.Search, u"");
  // Only the first focus may empty the box. Without that difference a writer returning to the box
  // would lose the typed word.
  bar.Search = u"رحمة";
  toolbar::searchFocused(bar);
  EXPECT_EQ(bar.Search, u"رحمة");
}

TEST(TopBarActionsTest, EachTabShowsItsPanelAndMakesItsRequestTheOnlyOne) {
  struct Case {
    int tab;
    bool TopBar::*panel;
    bool TopBar::*flag;
  };
  // Pointers to members let one loop check every panel with its own flag. Tab 2 is absent because
  // it opens no panel: it writes the next verse and is tested further down.
  for (Case c : {Case{0, &TopBar::Picture2, &TopBar::Check_Range}, Case{1, &TopBar::Picture1, &TopBar::Check_One_ayah},
                 Case{3, &TopBar::AyahNumberSearch, &TopBar::Check_All_Sorah}}) {
    TestEngine t;
    TopBar& bar = t.engine.topBar;
    bar.AyahNumberSearch = bar.Picture1 = bar.Picture2 = true;
    // Flags left by the panels shown before.
    bar.Check_Range = bar.Check_One_ayah = bar.Check_All_Sorah = true;
    // Both the flag and its picture are set, since they must change together.
    bar.Check_PartOfAyah = bar.Img_PartOfAyah_on = true;
    toolbar::selectTab(t.engine, c.tab);
    EXPECT_TRUE(bar.*c.panel) << c.tab;
    // Counting the panels and flags that are on catches one left over from before, which checking
    // the expected one alone would miss.
    EXPECT_EQ(int(bar.AyahNumberSearch) + int(bar.Picture1) + int(bar.Picture2), 1) << c.tab;
    EXPECT_TRUE(bar.Im_show_search_all);
    EXPECT_TRUE(bar.*c.flag);
    EXPECT_EQ(int(bar.Check_Range) + int(bar.Check_One_ayah) + int(bar.Check_All_Sorah), 1) << c.tab;
    // Only the single-verse tab switches part-of-verse mode off.
    EXPECT_EQ(bar.Check_PartOfAyah, c.tab != 1) << c.tab;
    EXPECT_EQ(bar.Img_PartOfAyah_on, c.tab != 1) << c.tab;
  }
  // The same rule without flags set by hand: the single-verse request made by tab 1 must be gone
  // once tab 0 is chosen.
  TestEngine t;
  toolbar::selectTab(t.engine, 1);
  toolbar::selectTab(t.engine, 0);
  EXPECT_TRUE(t.engine.topBar.Check_Range);
  EXPECT_FALSE(t.engine.topBar.Check_One_ayah);
}

// Enter after a panel switch runs the request of the panel shown, with what it shows.
TEST(TopBarActionsTest, EnterAfterAPanelSwitchWritesWhatTheShownPanelHolds) {
  struct Case {
    std::vector<int> tabs;  // the panels opened, in order
    Text expected;          // a verse that must be written
    Text absent;            // a verse only the panel left behind would write
  };
  // Each text is a verse that only one of the panels would write, so its presence or absence tells
  // which request ran.
  const Text asr = testing::printedVerse(u"العصر", 1), fatiha2 = testing::printedVerse(u"الفاتحة", 2);
  for (const Case& c : {Case{{0, 3}, asr, fatiha2}, Case{{3, 0}, fatiha2, asr},
                        Case{{3, 1}, testing::printedVerse(u"الفاتحة", 3), asr}}) {
    TestEngine t;
    t.withDefaultSettings();
    t.engine.main.StartIt();
    TopBar& bar = t.engine.topBar;
    // All three panels are filled before any tab is opened, so every request could succeed. Only
    // the last tab chosen may decide: tabs 0 then 3 must write sura 103 and not the range from
    // verse 2 to 5.
    bar.tx_all = u"103";  // العصر, typed in the whole-sura panel
    bar.Tx_range_sorah = bar.Tx_one_sorah = u"الفاتحة";
    bar.Tx_range_start = u"2";
    bar.Tx_range_End = u"5";
    bar.Tx_one_ayah = u"3";
    for (int tab : c.tabs) toolbar::selectTab(t.engine, tab);
    toolbar::find(bar);
    // find() receives only the bar and cannot write by itself. The timer is called by hand here,
    // several times, so that the request is picked up and carried through.
    for (int i = 0; i < 4; ++i) t.engine.main.Timer2();
    const Text written = t.doc.mainText();
    EXPECT_NE(written.find(c.expected), Text::npos) << c.tabs.back() << ": " << toUtf8(written);
    EXPECT_EQ(written.find(c.absent), Text::npos) << c.tabs.back() << ": " << toUtf8(written);
  }
}

TEST(TopBarActionsTest, ShowSearchClearsThePanelsTheModesAndPartMode) {
  TopBar bar;
  bar.Picture2 = bar.Im_show_search_all = bar.Check_Range = bar.Check_One_ayah = bar.Check_All_Sorah = true;
  // Check_custum is set along with the rest because it must outlive the call, unlike part mode.
  bar.Check_PartOfAyah = bar.Img_PartOfAyah_on = bar.Check_custum = true;
  toolbar::showSearch(bar);
  EXPECT_FALSE(bar.Picture2 || bar.Check_Range || bar.Check_One_ayah || bar.Check_All_Sorah);
  EXPECT_FALSE(bar.Check_PartOfAyah || bar.Img_PartOfAyah_on);
  EXPECT_TRUE(bar.Im_show_search_all);  // the icon stays until a write hides it
  EXPECT_TRUE(bar.Check_custum);
}

TEST(TopBarActionsTest, TogglesFlipTheirFlagAndPicture) {
  TopBar bar;
  toolbar::togglePart(bar);
  toolbar::toggleCustom(bar);
  EXPECT_TRUE(bar.Check_PartOfAyah && bar.Img_PartOfAyah_on && bar.Check_custum && bar.Im_custom_on);
  // The second call has to undo the first completely, flag and picture alike.
  toolbar::togglePart(bar);
  toolbar::toggleCustom(bar);
  EXPECT_FALSE(bar.Check_PartOfAyah || bar.Img_PartOfAyah_on || bar.Check_custum || bar.Im_custom_on);
}

TEST(TopBarActionsTest, TheHandIconNeedsThePageFontsAndOffersTheirPage) {
  for (MessageAnswer answer : {MessageAnswer::Ok, MessageAnswer::Cancel}) {
    TestEngine t;
    // Without the fonts the hand mode must stay off whatever the answer is; the answer only
    // decides whether the fonts page is opened.
    t.engine.state.HandFontsInstalled = false;
    t.messageBox.answers = {answer};
    toolbar::toggleHand(t.engine);
    EXPECT_FALSE(t.engine.topBar.Check_Hand_Search || t.engine.topBar.Im_hand_on);
    ASSERT_EQ(t.messageBox.shown.size(), 1u);
    EXPECT_EQ(t.messageBox.shown[0].title, u"تنبيه خطوط المصحف");
    EXPECT_EQ(t.messageBox.shown[0].text,
              u"لم يتم تثبيت خطوط  مصحف المدينة إلى جهازك\r\nهل تريد الذهاب إلى الموقع لتنزيلها\r\n");
    EXPECT_EQ(t.messageBox.shown[0].buttonSet, 2);
    EXPECT_EQ(t.urls.opened, answer == MessageAnswer::Ok ? std::vector<Text>{kMushafFontsPageUrl} : std::vector<Text>{});
  }
  TestEngine t;
  // With the fonts present the icon is a plain toggle, and no box may appear in either direction.
  t.engine.state.HandFontsInstalled = true;
  toolbar::toggleHand(t.engine);
  EXPECT_TRUE(t.engine.topBar.Check_Hand_Search && t.engine.topBar.Im_hand_on);
  toolbar::toggleHand(t.engine);
  EXPECT_FALSE(t.engine.topBar.Check_Hand_Search || t.engine.topBar.Im_hand_on);
  EXPECT_TRUE(t.messageBox.shown.empty());
}

TEST(TopBarActionsTest, NextVerseWithoutAResultShowsTheRedNoticeAndWritesNothing) {
  // Both values mean that no verse has been chosen yet: the bare word for sura and an empty text.
  for (Text sura : {Text(u"السورة"), Text()}) {
    TestEngine t;
    t.engine.state.CurrentSorah = sura;
    toolbar::selectTab(t.engine, 2);
    ASSERT_EQ(t.messageBox.shown.size(), 1u);
    // A title that says what happened, not the close question's.
    EXPECT_EQ(t.messageBox.shown[0].title, u"لا توجد نتائج");
    EXPECT_EQ(t.messageBox.shown[0].text, u"لا يوجد نتائج بحث\r\n");
    EXPECT_EQ(t.messageBox.shown[0].titleColour, 1);
    EXPECT_EQ(t.doc.mainText(), u"");
  }
}

TEST(TopBarActionsTest, NextVerseWritesTheVerseAfterTheCurrentOne) {
  TestEngine t;
  t.withDefaultSettings();
  t.engine.state.CurrentSorah = u"الفاتحة";
  // The verse to write is worked out from this one: 1 becomes 2, and CurrentAyah moves along, so a
  // further click would go on from there.
  t.engine.state.CurrentAyah = 1;
  toolbar::selectTab(t.engine, 2);
  EXPECT_EQ(t.engine.state.CommandSorah, u"الفاتحة");
  EXPECT_EQ(t.engine.state.CurrentAyah, 2);
  EXPECT_TRUE(contains(t.doc.mainText(), testing::printedVerse(u"الفاتحة", 2)));
}

TEST(TopBarActionsTest, CloseEndsOnlyOnOk) {
  for (MessageAnswer answer : {MessageAnswer::Ok, MessageAnswer::Cancel}) {
    TestEngine t;
    t.messageBox.answers = {answer};
    // The function only reports the answer; ending the program is left to its caller.
    EXPECT_EQ(toolbar::confirmClose(t.engine), answer == MessageAnswer::Ok);
    ASSERT_EQ(t.messageBox.shown.size(), 1u);
    EXPECT_EQ(t.messageBox.shown[0].text, u"إغلاق البرنامج يلغي تتبع كلمات المصحف\r\n");
    EXPECT_EQ(t.messageBox.shown[0].buttonSet, 2);
  }
}

TEST(TopBarActionsTest, NumberCheckWarnsOnTextThatIsNotANumber) {
  struct Case {
    const char16_t* text;
    bool warns;
  };
  // Blanks around a number and a decimal point pass. An empty box warns too, as does a range such
  // as 1-3, which is not one number.
  for (Case c : {Case{u"12", false}, Case{u" 7 ", false}, Case{u"2.5", false}, Case{u"", true}, Case{u"ب", true},
                 Case{u"1-3", true}}) {
    TestEngine t;
    toolbar::numberBoxChanged(t.engine, c.text);
    EXPECT_EQ(t.messageBox.shown.size(), c.warns ? 1u : 0u) << toUtf8(c.text);
    if (c.warns) {
      EXPECT_EQ(t.messageBox.shown[0].text, u"فضلا أدخل رقمًا");
    }
  }
}

TEST(TopBarActionsTest, WebIconOpensTheFontsPageWithoutABox) {
  TestEngine t;
  toolbar::openWebPage(t.engine);
  EXPECT_EQ(t.urls.opened, std::vector<Text>{kMushafFontsPageUrl});
  EXPECT_TRUE(t.messageBox.shown.empty());
}

TEST(TopBarActionsTest, StyleIconsApplyTheirStyleCreatingTheStylesWhenMissing) {
  const Text expected[] = {u"حفص:رئيس", u"حفص:فرعي", u"حفص:نص", u"حفص:حاشية سفلية", u"حفص:رقم التوثيق"};
  // The icon's index is the only link to its style, so this order has to match the order of the
  // icons.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(toolbar::styleOfIcon(i), expected[i]);
  // A document without the program's styles: the icon creates them and applies its style.
  TestEngine t;
  t.engine.styles.LoadIt();
  t.doc.typeText(u"عنوان");
  // The style goes to the selection, so the typed text is selected first; the single run checked
  // below shows it was covered as a whole.
  t.doc.wholeStory();
  toolbar::applyStyleIcon(t.engine, 3);
  ASSERT_EQ(t.doc.paragraphs().size(), 1u);
  ASSERT_EQ(t.doc.paragraphs()[0].runs.size(), 1u);
  EXPECT_EQ(t.doc.paragraphs()[0].runs[0].style, u"حفص:حاشية سفلية");
  // Only the footnote style was asked for, yet the main heading style exists too: the icon creates
  // the set, not just its own style.
  EXPECT_TRUE(t.doc.hasStyle(u"حفص:رئيس"));
  EXPECT_EQ(t.doc.paragraphs()[0].outlineLevel, 0) << "a note style makes no heading";

  // The heading icons also give the paragraph its outline level.
  for (const auto& [icon, level] : {std::pair{0, 1}, std::pair{1, 2}}) {
    toolbar::applyStyleIcon(t.engine, icon);
    EXPECT_EQ(t.doc.paragraphs()[0].runs[0].style, toolbar::styleOfIcon(icon));
    EXPECT_EQ(t.doc.paragraphs()[0].outlineLevel, level) << icon;
  }
}

TEST(TopBarShapeTest, MenuCollapsesAnExpandedBarAndExpandsAnyOther) {
  TopBarShape shape;
  // A new shape counts as expanded, so the first click collapses it to 450 and the second opens it
  // to 2450. The return value is the new expanded state.
  EXPECT_FALSE(toolbar::menuClicked(shape));
  EXPECT_EQ(shape.height, 450);
  EXPECT_FALSE(shape.menuExpanded);
  EXPECT_TRUE(toolbar::menuClicked(shape));
  EXPECT_EQ(shape.height, 2450);
  EXPECT_EQ(shape.width, 6000);
  EXPECT_TRUE(shape.menuExpanded);
}

TEST(TopBarShapeTest, DoubleClickNarrowsToTheTitleAndWidensBack) {
  TopBarShape shape;
  // The call sets the final shape at once and returns the frames that lead there. Narrowing starts
  // at 6000 - 10 = 5990 and ends at 2300.
  auto frames = toolbar::titleDoubleClicked(shape);
  EXPECT_EQ(shape.width, 2300);
  EXPECT_EQ(shape.height, 425);
  EXPECT_FALSE(shape.versionShown);
  EXPECT_EQ(frames.front().width, 5990);
  EXPECT_EQ(frames.back().width, 2300);
  EXPECT_EQ(frames.back().height, 425);
  frames = toolbar::titleDoubleClicked(shape);
  EXPECT_EQ(shape.width, 6000);
  // Widening brings back the width and the version but not the full height: the bar stays at 425,
  // and so does every frame on the way.
  EXPECT_EQ(shape.height, 425);
  EXPECT_TRUE(shape.versionShown);
  EXPECT_EQ(frames.front().width, 2310);
  for (const ShapeFrame& f : frames) EXPECT_EQ(f.height, 425);
}

}  // namespace
}  // namespace zeloran
