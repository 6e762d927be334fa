/*
 * Drives the toolbar the way a writer does, with clicks, keys and drags, and checks the two places
 * where the outcome shows: the window's own widgets and the engine's plain state, such as the
 * flags in engine.topBar. A test builds a fresh DesktopTestEngine, takes the toolbar from its
 * desktop, and finds controls by object name through box, spot and findChild. Typed text and
 * clicks flow from the widgets into the state; the indicator goes the other way, from the state to
 * its picture on refresh. Message boxes and opened pages land in the engine's recorders, so a test
 * can read them or queue an answer beforehand.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "core/Urls.h"
#include "windows/Common.h"
#include "windows/TopBarWindow.h"
#include "windows/WindowsTestSupport.h"

namespace zeloran {
namespace {

using testing::DesktopTestEngine;
using testing::type;

// The assertion leaves only this helper, not the test that called it: after a missing control the
// test is marked failed and runs on. The click goes to the middle of the widget handed in, so it
// does not show whether something else lies over that point.
void click(QWidget* w) {
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w, Qt::LeftButton);
}

TEST(TopBarWindowTest, BoxesHintsAndTooltipsReadAsDesigned) {
  DesktopTestEngine t;
  TopBarWindow& bar = t.desktop.topBar();
  EXPECT_TRUE(testing::isQuietToolWindow(bar));
  const std::pair<const char*, QString> boxes[] = {
      {"Search", QStringLiteral("اكتب كلمة البحث هنا")}, {"Tx_one_sorah", QStringLiteral("الفاتحة")},
      {"Tx_one_ayah", QStringLiteral("1")},              {"Tx_range_sorah", QStringLiteral("الفاتحة")},
      {"Tx_range_start", QStringLiteral("2")},           {"Tx_range_End", QStringLiteral("5")},
      {"tx_all", QStringLiteral("الفاتحة")}};
  for (const auto& [name, text] : boxes) {
    QLineEdit* box = bar.box(name);
    ASSERT_NE(box, nullptr) << name;
    EXPECT_EQ(box->text(), text) << name;
    // In a right-to-left box Qt mirrors a plain AlignRight to the left edge; AlignAbsolute
    // switches the mirroring off, so the text stays at the physical right.
    EXPECT_EQ(box->alignment(), Qt::AlignRight | Qt::AlignAbsolute) << name;
    EXPECT_EQ(box->layoutDirection(), Qt::RightToLeft) << name;
  }
  EXPECT_EQ(bar.spot("Image5")->toolTip(), QStringLiteral("الإعدادات"));
  EXPECT_EQ(bar.spot("ImToWeb")->toolTip(), QStringLiteral("موقع البرنامج"));
  EXPECT_EQ(bar.spot("Im_show_search_all")->toolTip(), QStringLiteral("إظهار محرك البحث"));
  EXPECT_EQ(bar.findChild<QLabel*>(QStringLiteral("LabVer"))->text(), QStringLiteral("2.2.0"));
  EXPECT_EQ(bar.size(), QSize(px(6000), px(2450)));
}

// One long session on one toolbar: the steps build on each other, since a click starts from the
// panel and flags the previous one left. Moving a block means restoring the state it begins with.
TEST(TopBarWindowTest, EachControlSetsAndClearsItsFlags) {
  DesktopTestEngine t;
  TopBarWindow& bar = t.desktop.topBar();
  bar.showCentred();
  TopBar& state = t.engine.topBar;

  click(bar.spot("Im_Select1"));
  EXPECT_TRUE(state.Check_One_ayah);
  EXPECT_TRUE(bar.findChild<QWidget*>(QStringLiteral("Picture1"))->isVisible());
  EXPECT_TRUE(bar.spot("Im_show_search_all")->isVisible());
  click(bar.spot("Im_Select0"));
  EXPECT_TRUE(state.Check_Range);
  EXPECT_FALSE(state.Check_One_ayah) << "the request follows the panel shown";
  EXPECT_TRUE(bar.findChild<QWidget*>(QStringLiteral("Picture2"))->isVisible());
  EXPECT_FALSE(bar.findChild<QWidget*>(QStringLiteral("Picture1"))->isVisible());
  click(bar.spot("Im_Select3"));
  EXPECT_TRUE(state.Check_All_Sorah);
  EXPECT_TRUE(bar.findChild<QWidget*>(QStringLiteral("AyahNumberSearch"))->isVisible());
  // Going back to the search box drops the request as well as the panel: all three request flags
  // must be clear, or a hidden panel would still decide what is looked up.
  click(bar.spot("Im_show_search_all"));
  EXPECT_FALSE(state.Check_Range || state.Check_One_ayah || state.Check_All_Sorah);
  for (const char* panel : {"Picture1", "Picture2", "AyahNumberSearch"})
    EXPECT_FALSE(bar.findChild<QWidget*>(QString::fromLatin1(panel))->isVisible()) << panel;

  // Pairs an icon with the flag it flips through a pointer to member, so one loop body serves
  // both. The first click must give true and "part-on", the second false and "part-off", which
  // also leaves the flags clear for the steps below.
  struct Toggle {
    const char* icon;
    bool TopBar::*flag;
  };
  for (Toggle tg : {Toggle{"Img_PartOfAyah", &TopBar::Check_PartOfAyah}, Toggle{"Im_custom", &TopBar::Check_custum}}) {
    click(bar.spot(tg.icon));
    EXPECT_TRUE(state.*tg.flag) << tg.icon;
    EXPECT_EQ(bar.spot(tg.icon)->picture(), QStringLiteral("part-on"));
    click(bar.spot(tg.icon));
    EXPECT_FALSE(state.*tg.flag) << tg.icon;
    EXPECT_EQ(bar.spot(tg.icon)->picture(), QStringLiteral("part-off"));
  }
  // The single-verse tab turns part-of-verse mode off, picture and all.
  click(bar.spot("Img_PartOfAyah"));
  // The flag was set by the click just before, so finding it false here shows that the tab itself
  // cleared it.
  click(bar.spot("Im_Select1"));
  EXPECT_FALSE(state.Check_PartOfAyah);
  EXPECT_EQ(bar.spot("Img_PartOfAyah")->picture(), QStringLiteral("part-off"));

  click(bar.spot("Im_show_search_all"));
  click(bar.spot("Image3"));
  EXPECT_TRUE(state.Check_ManualSearch);
  // The request flag stays set after the click, as nothing here runs the engine to consume it. It
  // is lowered by hand so that the check after Enter cannot pass on the icon's earlier request.
  state.Check_ManualSearch = false;
  QLineEdit* search = bar.box("Search");
  search->setFocus();
  QTest::keyClick(search, Qt::Key_Return);
  EXPECT_TRUE(state.Check_ManualSearch);

  // With a number panel over the search box, the request is still a click or an Enter away.
  for (auto [tab, box] : {std::pair{"Im_Select1", "Tx_one_ayah"}, std::pair{"Im_Select0", "Tx_range_End"},
                          std::pair{"Im_Select3", "tx_all"}}) {
    // Lowered on each round for the same reason: the Enter in this panel has to raise it anew.
    state.Check_ManualSearch = false;
    click(bar.spot(tab));
    ASSERT_TRUE(bar.box(box)->isVisible()) << box;
    EXPECT_TRUE(bar.spot("Image3")->isVisible()) << box;
    QTest::keyClick(bar.box(box), Qt::Key_Return);
    EXPECT_TRUE(state.Check_ManualSearch) << box;
  }
  state.Check_ManualSearch = false;
  const QWidget* icon = bar.spot("Image3");
  // A point five pixels above the icon's bottom edge, in toolbar coordinates. childAt returns the
  // topmost visible child there, so a panel overlapping the icon would be found instead of it. The
  // whole-sura panel from the loop's last round is still open at this point.
  const QPoint lowerHalf = icon->mapTo(&bar, QPoint(icon->width() / 2, icon->height() - 5));
  EXPECT_EQ(bar.childAt(lowerHalf), icon) << "the way back covers the whole search icon";
  click(bar.spot("Image3"));
  EXPECT_TRUE(state.Check_ManualSearch);
}

// A new writer's way: the range panel, then the whole-sura panel, 103 typed and Enter:
// sura 103 is asked for, not the range the hidden panel holds.
TEST(TopBarWindowTest, EnterInTheShownPanelMakesThatPanelsRequestOnly) {
  DesktopTestEngine t;
  TopBarWindow& bar = t.desktop.topBar();
  bar.showCentred();
  TopBar& state = t.engine.topBar;
  click(bar.spot("Im_Select0"));
  click(bar.spot("Im_Select3"));
  QLineEdit* sura = bar.box("tx_all");
  ASSERT_NE(sura, nullptr);
  sura->setFocus();
  // The box starts with a sura name in it; selecting and deleting that first makes the typed 103
  // the whole text rather than an addition to the name.
  sura->selectAll();
  QTest::keyClick(sura, Qt::Key_Delete);
  type(sura, QStringLiteral("103"));
  QTest::keyClick(sura, Qt::Key_Return);
  EXPECT_TRUE(state.Check_ManualSearch);
  EXPECT_TRUE(state.Check_All_Sorah);
  EXPECT_FALSE(state.Check_Range || state.Check_One_ayah);
  EXPECT_EQ(state.tx_all, u"103");
}

TEST(TopBarWindowTest, SearchBoxLosesTheHintOnFocusAndTypingReachesTheState) {
  DesktopTestEngine t;
  TopBarWindow& bar = t.desktop.topBar();
  bar.showCentred();
  bar.activateWindow();
  QLineEdit* search = bar.box("Search");
  // The focus event is sent straight to the box, so the check does not depend on the platform
  // really making the window active. The hint has to vanish from the state too, or it could be
  // searched for as if typed.
  QFocusEvent focus(QEvent::FocusIn);
  QApplication::sendEvent(search, &focus);
  EXPECT_EQ(search->text(), QString());
  EXPECT_EQ(t.engine.topBar.Search, u"");
  type(search, QStringLiteral("رحمة"));
  EXPECT_EQ(t.engine.topBar.Search, u"رحمة");
}

TEST(TopBarWindowTest, AVerseNumberBoxThatIsNotANumberWarnsAndKeepsItsText) {
  DesktopTestEngine t;
  TopBarWindow& bar = t.desktop.topBar();
  bar.showCentred();
  click(bar.spot("Im_Select0"));
  QLineEdit* end = bar.box("Tx_range_End");
  end->setFocus();
  // The box starts at "5", so one Backspace empties it and brings the first warning. Typing "7"
  // adds none, and the letter after it brings the second while "7ب" stays in the box.
  QTest::keyClick(end, Qt::Key_Backspace);
  ASSERT_EQ(t.messageBox.shown.size(), 1u);  // an empty box is not a number
  EXPECT_EQ(t.messageBox.shown[0].text, u"فضلا أدخل رقمًا");
  type(end, QStringLiteral("7"));
  EXPECT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_EQ(t.engine.topBar.Tx_range_End, u"7");
  type(end, QStringLiteral("ب"));
  EXPECT_EQ(t.messageBox.shown.size(), 2u);
  EXPECT_EQ(end->text(), QStringLiteral("7ب"));
}

TEST(TopBarWindowTest, TheIndicatorShowsTheLoopsPicture) {
  DesktopTestEngine t;
  TopBarWindow& bar = t.desktop.topBar();
  for (auto [state, picture] : {std::pair{Indicator::On, "indicator-on"}, std::pair{Indicator::Off, "indicator-off"},
                                std::pair{Indicator::Blank, "indicator-blank"}, std::pair{Indicator::Offline, "indicator-offline"}}) {
    t.engine.topBar.Searching = state;
    // Setting the state does not repaint by itself in this test; refresh carries it to the
    // picture.
    bar.refresh();
    EXPECT_EQ(bar.spot("Searching")->picture(), QString::fromLatin1(picture));
  }
  // At the right edge of the toolbar, 50 twips in.
  EXPECT_EQ(bar.spot("Searching")->geometry().right() + 1, px(6000 - 330 - 50) + px(330));
}

TEST(TopBarWindowTest, CloseAsksAndEndsOnlyOnOk) {
  for (MessageAnswer answer : {MessageAnswer::Cancel, MessageAnswer::Ok}) {
    // A new engine for each answer, so the count of boxes shown and of quits starts from zero. The
    // answer is queued before the click, since the box is answered while the click is being
    // handled.
    DesktopTestEngine t;
    TopBarWindow& bar = t.desktop.topBar();
    int quits = 0;
    bar.onQuit = [&] { ++quits; };
    t.messageBox.answers = {answer};
    click(bar.spot("Image2"));
    ASSERT_EQ(t.messageBox.shown.size(), 1u);
    EXPECT_EQ(t.messageBox.shown[0].title, u"إغلاق البرنامج");
    EXPECT_EQ(quits, answer == MessageAnswer::Ok ? 1 : 0);
  }
}

TEST(TopBarWindowTest, WebIconOpensTheFontsPage) {
  DesktopTestEngine t;
  click(t.desktop.topBar().spot("ImToWeb"));
  // Comparing the whole list also proves that one click opens one page.
  EXPECT_EQ(t.urls.opened, std::vector<Text>{kMushafFontsPageUrl});
}

TEST(TopBarWindowTest, MenuAndDoubleClickChangeTheShape) {
  DesktopTestEngine t;
  TopBarWindow& bar = t.desktop.topBar();
  bar.showCentred();
  click(bar.spot("Im_menu"));
  EXPECT_EQ(bar.height(), px(450));
  EXPECT_EQ(bar.spot("Im_menu")->picture(), QStringLiteral("menu-collapsed"));
  click(bar.spot("Im_menu"));
  EXPECT_EQ(bar.size(), QSize(px(6000), px(2450)));
  EXPECT_EQ(bar.spot("Im_menu")->picture(), QStringLiteral("menu-expanded"));

  const QPoint body(px(5000), px(300));  // on the title band, over no control
  QTest::mouseDClick(&bar, Qt::LeftButton, {}, body);
  // The double click narrows the bar and folds it to its title band; the next one restores the
  // width only, so the height stays at 425 and does not return to 2450.
  EXPECT_EQ(bar.size(), QSize(px(2300), px(425)));
  EXPECT_FALSE(bar.findChild<QLabel*>(QStringLiteral("LabVer"))->isVisible());
  EXPECT_EQ(bar.spot("Searching")->x(), px(2300 - 330 - 50));
  // The earlier point at 5000 would now lie outside a bar 2300 wide, so this click uses 2000.
  QTest::mouseDClick(&bar, Qt::LeftButton, {}, QPoint(px(2000), px(300)));
  EXPECT_EQ(bar.size(), QSize(px(6000), px(425)));
  EXPECT_TRUE(bar.findChild<QLabel*>(QStringLiteral("LabVer"))->isVisible());
}

TEST(TopBarWindowTest, HoverMarkerFramesTheIconUnderThePointerAndLeavesOverTheBody) {
  DesktopTestEngine t;
  TopBarWindow& bar = t.desktop.topBar();
  bar.showCentred();
  Hotspot* tab = bar.spot("Im_style3");
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QApplication::sendEvent(tab, &enter);
  QWidget* right = bar.findChild<QWidget*>(QStringLiteral("Shape1R"));
  QWidget* left = bar.findChild<QWidget*>(QStringLiteral("Shape1L"));
  // The marker is two pieces: Shape1R sits on the icon's top left corner, and Shape1L ends the
  // frame, starting 50 twips before the icon's right edge.
  EXPECT_EQ(right->pos(), tab->pos());
  EXPECT_EQ(left->x(), tab->x() + tab->width() - px(50));
  QTest::mouseMove(&bar, QPoint(px(5000), px(300)));
  QMouseEvent move(QEvent::MouseMove, QPointF(px(5000), px(300)), QPointF(px(5000), px(300)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&bar, &move);
  // The marker is put away by moving it past the bar's right edge, so its position is tested and
  // not its visibility.
  EXPECT_GE(right->x(), bar.width());
  EXPECT_GE(left->x(), bar.width());
}

TEST(TopBarWindowTest, TheLeftButtonDragsTheToolbarTheRightButtonDoesNot) {
  DesktopTestEngine t;
  TopBarWindow& bar = t.desktop.topBar();
  bar.showCentred();
  int moves = 0;
  bar.onMoved = [&] { ++moves; };
  const QPoint start = bar.pos();
  testing::drag(&bar, Qt::RightButton, QPoint(30, 20));
  EXPECT_EQ(bar.pos(), start);
  testing::drag(&bar, Qt::LeftButton, QPoint(30, 20));
  EXPECT_EQ(bar.pos(), start + QPoint(30, 20));
  // Counted after both drags: the right button's added nothing and the left button's reported
  // once.
  EXPECT_EQ(moves, 1);  // the settings window follows
  testing::drag(bar.spot("Im_Select0"), Qt::LeftButton, QPoint(30, 20));  // an icon is no handle
  // Still one offset of (30, 20) from the start; had the icon acted as a handle it would be (60,
  // 40).
  EXPECT_EQ(bar.pos(), start + QPoint(30, 20));
}

TEST(TopBarWindowTest, StyleIconAppliesItsStyleToTheSelection) {
  DesktopTestEngine t;
  t.withDefaultSettings();
  t.doc.typeText(u"عنوان");
  // The style goes to the selection, so the typed text is selected before the click.
  t.doc.wholeStory();
  click(t.desktop.topBar().spot("Im_style0"));
  EXPECT_EQ(t.doc.paragraphs().at(0).runs.at(0).style, u"حفص:رئيس");
}

// A click on an icon does its work and gives the keyboard back to the writer's document;
// while the writer is typing a search in the toolbar, the keyboard stays there.
TEST(TopBarWindowTest, AClickOnAnIconLeavesTheKeyboardWhereTheWriterHadIt) {
  DesktopTestEngine t;
  t.withDefaultSettings();
  TopBarWindow& bar = t.desktop.topBar();
  int givenBack = 0;
  t.desktop.giveKeyboardBack = [&] { ++givenBack; };
  t.doc.typeText(u"عنوان");
  t.doc.wholeStory();
  bar.showInPlace();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
  QWidget document;  // the writer's document window has the keyboard
  document.show();
  document.activateWindow();
  // Activation arrives asynchronously; without this wait the click could come while no window, or
  // the wrong one, holds the keyboard, and the count would mean nothing.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&document));
  ASSERT_FALSE(bar.isActiveWindow());
  QTest::mouseClick(bar.spot("Im_style0"), Qt::LeftButton);
  EXPECT_EQ(givenBack, 1) << "from the document: back to it";
  EXPECT_EQ(t.doc.paragraphs().at(0).runs.at(0).style, u"حفص:رئيس") << "the icon did its work";

  bar.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&bar));
  bar.box("Search")->setFocus();
  QTest::qWait(700);  // typing a search
  QTest::mouseClick(bar.spot("Im_style0"), Qt::LeftButton);
  // The one counted is from the first click; a second would mean the keyboard was taken from the
  // search box.
  EXPECT_EQ(givenBack, 1) << "the writer was in the toolbar: the keyboard stays";
}

}  // namespace
}  // namespace zeloran
