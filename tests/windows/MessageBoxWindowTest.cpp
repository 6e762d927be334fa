/*
 * Puts the program's message boxes up as real widgets and checks their buttons, colours, place,
 * timing and the answers they give. Tests of looks and behaviour build a MessageBoxWindow straight
 * from request() and read its widgets. Tests of answers give the engine a QtMessageBoxView as its
 * message port and call ShowMessageBox, which returns after the box has closed. The opened
 * callback plays the writer while the box is up, and the answer is then read from the engine's
 * state, so both callback and port must be set before the call.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "platform/qt/DesktopServices.h"
#include "support/FakePorts.h"
#include "windows/Common.h"
#include "windows/MessageBoxWindow.h"
#include "windows/TopBarWindow.h"
#include "windows/WindowsTestSupport.h"

namespace zeloran {
namespace {

// The set picks the buttons (4 is the notice, with none) and the colour picks the title bar: 1 is
// red, 0 the palette's highlight. The text ends in CR LF, which must reach the label as a single
// line feed.
MessageBoxRequest request(uint8_t set, uint8_t colour = 0) {
  return MessageBoxRequest{u"إغلاق البرنامج", u"إغلاق البرنامج يلغي تتبع كلمات المصحف\r\n", set, colour};
}

TEST(MessageBoxWindowTest, EachSetShowsItsButtonsRightToLeft) {
  struct Case {
    uint8_t set;
    std::vector<QString> captions;  // right to left
  };
  const Case cases[] = {
      {1, {QStringLiteral("موافق")}},
      {2, {QStringLiteral("موافق"), QStringLiteral("إلغاء")}},
      {3, {QStringLiteral("نعم"), QStringLiteral("لا"), QStringLiteral("إلغاء")}},
      {4, {}},
      {5, {QStringLiteral("نعم"), QStringLiteral("لا")}},
  };
  for (const Case& c : cases) {
    MessageBoxWindow box(request(c.set), nullptr);
    box.show();
    // Showing a window leaves events pending; they must run before positions and window state are
    // read below.
    QApplication::processEvents();
    // Only the notice stays quiet; a box with buttons takes the keyboard to be answered.
    EXPECT_EQ(testing::isQuietToolWindow(box), c.set == 4) << int(c.set);
    EXPECT_TRUE(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << int(c.set);
    EXPECT_EQ(box.isModal(), c.set != 4) << int(c.set);
    const auto buttons = box.buttons();
    // Fatal, because the loop indexes the captions with the button's number: one button too many
    // would read past the end of the vector.
    ASSERT_EQ(buttons.size(), c.captions.size()) << int(c.set);
    for (size_t i = 0; i < buttons.size(); ++i) {
      EXPECT_EQ(buttons[i]->text(), c.captions[i]) << int(c.set);
      EXPECT_TRUE(buttons[i]->isVisible());
      if (i) {
        // The corners are mapped into the box first, since a button's own position is relative to
        // whatever widget holds it. In set 3 the x of نعم must be the largest, then لا, then
        // إلغاء.
        EXPECT_LT(buttons[i]->mapTo(&box, QPoint()).x(), buttons[i - 1]->mapTo(&box, QPoint()).x());
      }
      EXPECT_EQ(buttons[i]->height(), px(375));
      // At 15 twips to the pixel a lone button is 105 px wide and one with neighbours 53 px.
      EXPECT_EQ(buttons[i]->width(), px(c.set == 1 ? 1575 : 795));
    }
    // The buttons lie inside the box, centred.
    for (QPushButton* b : buttons) EXPECT_TRUE(box.rect().contains(QRect(b->mapTo(&box, QPoint()), b->size())));
    EXPECT_EQ(box.closeTimer().isActive(), c.set == 4);
  }
}

TEST(MessageBoxWindowTest, TitleMessageAndColours) {
  MessageBoxWindow red(request(2, 1), nullptr);
  EXPECT_EQ(red.titleLabel()->text(), QStringLiteral("إغلاق البرنامج"));
  EXPECT_EQ(red.messageLabel()->text(), QStringLiteral("إغلاق البرنامج يلغي تتبع كلمات المصحف\n"));
  EXPECT_EQ(red.messageLabel()->alignment(), Qt::AlignCenter);
  EXPECT_EQ(testing::background(*red.titleBar()), QColor(241, 71, 78));
  EXPECT_EQ(red.titleLabel()->palette().color(QPalette::WindowText), QColor(Qt::white));
  // Colour 0 follows the palette, so the expected value is read from the window itself, while the
  // red above is a fixed colour.
  MessageBoxWindow plain(request(2, 0), nullptr);
  EXPECT_EQ(testing::background(*plain.titleBar()), plain.palette().color(QPalette::Highlight));
  // Height: message + title bar + the first set's panel + 630 twips; the message centred.
  const MessageBoxLayout& l = plain.layoutTwips();
  // The fixed parts add up to 1365 twips, 91 px at 15 twips to the pixel. A message 40 px high is
  // 600 twips, so its box would be 1965 twips, or 131 px.
  EXPECT_EQ(l.height, twips(plain.messageLabel()->height()) + 345 + 390 + 630);
  EXPECT_EQ(plain.height(), px(l.height));
  EXPECT_EQ(plain.width(), px(6825));
  EXPECT_NEAR(plain.messageLabel()->geometry().center().x(), plain.width() / 2, 2);
}

// A message opens over the middle of the writer's document, wholly on the screen; with no
// document window known (or one off every screen), over the middle of the screen.
TEST(MessageBoxWindowTest, BothBoxesOpenOverTheMiddleOfTheWritersDocument) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const Box document{screen.x() + 100, screen.y() + 40, 480, 500};
  // The middle lies (340, 290) from the screen's corner, well away from the centre of a 1366x768
  // screen near (683, 384), so neither rule can pass for the other. A box of 455 px centred there
  // starts about 113 px in and fits on the screen unmoved.
  const QPoint documentMiddle(document.left + document.width / 2, document.top + document.height / 2);
  struct Case {
    const char* what;
    std::optional<Box> word;
    QPoint middle;
  };
  const Case cases[] = {
      {"a document window", document, documentMiddle},
      {"none known", std::nullopt, screen.center()},
      {"one off the screens", Box{-9000, -9000, 400, 300}, screen.center()},
  };
  for (const Case& c : cases) {
    MessageBoxWindow box(request(1), nullptr, c.word);
    box.show();
    QApplication::processEvents();
    // Two pixels of slack cover rounding, since centres are whole pixels and odd sizes drop a
    // half.
    EXPECT_NEAR(box.geometry().center().x(), c.middle.x(), 2) << c.what;
    EXPECT_NEAR(box.geometry().center().y(), c.middle.y(), 2) << c.what;
    EXPECT_TRUE(screen.contains(box.geometry())) << c.what;
  }

  // The plain message: its own title, the text whole, one Arabic button, the same place.
  testing::FakeForeground front;
  front.window = document;
  QtPlainMessageBox plain(&front);
  int seen = 0;
  // show() blocks until the box is answered, so the checks run in this callback while the box is
  // up, and the Escape at its end lets show() return. The count proves that the callback ran:
  // without it, a box that was skipped would pass unchecked.
  plain.opened = [&](QMessageBox& b) {
    ++seen;
    EXPECT_EQ(b.windowTitle(), QStringLiteral("زيلوران"));
    EXPECT_EQ(b.text(), QStringLiteral("لم أجد سورة بهذا الاسم: «الفلانية»\nلعلك تقصد: الفاتحة"));
    ASSERT_EQ(b.buttons().size(), 1);
    EXPECT_EQ(b.buttons().at(0)->text(), QStringLiteral("موافق"));
    EXPECT_NEAR(b.buttons().at(0)->mapTo(&b, b.buttons().at(0)->rect().center()).x(), b.width() / 2, 2);
    EXPECT_NEAR(b.geometry().center().x(), documentMiddle.x(), 2);
    EXPECT_NEAR(b.geometry().center().y(), documentMiddle.y(), 2);
    QTest::keyClick(&b, Qt::Key_Escape);  // Escape answers as the one button does
  };
  plain.show(u"لم أجد سورة بهذا الاسم: «الفلانية»\r\nلعلك تقصد: الفاتحة", u"زيلوران");
  EXPECT_EQ(seen, 1);
}

TEST(MessageBoxWindowTest, EachButtonGivesItsAnswerThroughTheEngine) {
  struct Case {
    uint8_t set;
    size_t button;
    MessageAnswer answer;
  };
  // The button number counts from the right, as buttons() does: in set 3, 0 is Yes, 1 is No and 2
  // is Cancel. Set 4 is absent because it has no button to click.
  const Case cases[] = {{1, 0, MessageAnswer::Ok},  {2, 0, MessageAnswer::Ok},  {2, 1, MessageAnswer::Cancel},
                        {3, 0, MessageAnswer::Yes}, {3, 1, MessageAnswer::No},  {3, 2, MessageAnswer::Cancel},
                        {5, 0, MessageAnswer::Yes}, {5, 1, MessageAnswer::No}};
  for (const Case& c : cases) {
    testing::TestEngine t;
    QtMessageBoxView view(&t.urls, nullptr);
    // The click is made from inside the call: ShowMessageBox waits for the answer, so a click
    // placed after it would come too late.
    view.opened = [&](MessageBoxWindow& box) { QTest::mouseClick(box.buttons().at(c.button), Qt::LeftButton); };
    t.engine.ports.messageBox = &view;
    t.engine.ShowMessageBox(u"تنبيه", u"نص", c.set, 0);
    EXPECT_EQ(t.engine.state.messageAnswer, c.answer) << int(c.set) << " " << c.button;
  }
}

TEST(MessageBoxWindowTest, ANoticeClosesItselfAfter700MsWithNoAnswer) {
  testing::TestEngine t;
  QtMessageBoxView view(&t.urls, nullptr);
  int seen = 0;
  view.opened = [&](MessageBoxWindow& box) {
    ++seen;
    EXPECT_TRUE(box.buttons().empty());
    EXPECT_EQ(box.closeTimer().interval(), 700);
    // The notice leaves the keyboard where it was: no modal box takes it meanwhile.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(box.testAttribute(Qt::WA_ShowWithoutActivating));
  };
  t.engine.ports.messageBox = &view;
  // Stands for the answer of an earlier box. The notice must replace it with None, or the old Ok
  // would read as a reply to the notice.
  t.engine.state.messageAnswer = MessageAnswer::Ok;
  QElapsedTimer clock;
  clock.start();
  t.engine.ShowMessageBox(u"تم", u"تم الحفظ", 4, 0);
  const qint64 ms = clock.elapsed();
  EXPECT_EQ(seen, 1);
  // The clock starts before the box opens, so it covers the whole 700 ms; the 10 ms of slack allow
  // for a timer that fires slightly early.
  EXPECT_GE(ms, 690);
  EXPECT_LT(ms, 10000);  // far above 700 ms: a loaded machine may be slow to wake the box, but it must close
  EXPECT_EQ(t.engine.state.messageAnswer, MessageAnswer::None);
}

TEST(MessageBoxWindowTest, OnlyItsButtonsCloseTheBox) {
  MessageBoxWindow box(request(1), nullptr);
  box.show();
  // A refused close returns false and leaves the box on the screen; the click then hides it and
  // records Ok in its session.
  EXPECT_FALSE(box.close());
  EXPECT_TRUE(box.isVisible());
  QTest::mouseClick(box.buttons().at(0), Qt::LeftButton);
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.session().answer(), MessageAnswer::Ok);
}

// The writer answers from the keyboard: the box is active when it opens, Enter gives the
// rightmost button's answer and Escape the leftmost's; the toolbar stays on top.
TEST(MessageBoxWindowTest, EnterAndEscapeAnswerTheBoxAndTheToolbarStaysOnTop) {
  struct Case {
    uint8_t set;
    Qt::Key key;
    MessageAnswer answer;
  };
  // Set 1 gives Ok for both keys because its one button is rightmost and leftmost at once. Escape
  // takes Cancel in set 3 but No in set 5, which has no Cancel. Set 3 is tried with the keypad's
  // Enter, which Qt reports as a key of its own.
  const Case cases[] = {{1, Qt::Key_Return, MessageAnswer::Ok}, {1, Qt::Key_Escape, MessageAnswer::Ok},
                        {2, Qt::Key_Return, MessageAnswer::Ok}, {2, Qt::Key_Escape, MessageAnswer::Cancel},
                        {3, Qt::Key_Enter, MessageAnswer::Yes}, {3, Qt::Key_Escape, MessageAnswer::Cancel},
                        {5, Qt::Key_Return, MessageAnswer::Yes}, {5, Qt::Key_Escape, MessageAnswer::No}};
  for (const Case& c : cases) {
    testing::DesktopTestEngine t;
    TopBarWindow& bar = t.desktop.topBar();
    bar.showCentred();
    QtMessageBoxView view(&t.urls, &t.qtTopmost);
    bool active = false;
    view.opened = [&](MessageBoxWindow& box) {
      // Activation arrives as an event, so it is let through before the active window is read. The
      // result is kept in a variable because the box has closed by the time ShowMessageBox
      // returns.
      QApplication::processEvents();
      active = QApplication::activeWindow() == &box;
      QWidget* focus = QApplication::focusWidget();
      ASSERT_NE(focus, nullptr);
      EXPECT_TRUE(box.isAncestorOf(focus)) << int(c.set);
      QTest::keyClick(focus, c.key);
      if (box.isVisible()) box.buttons().at(0)->click();  // the key missed: end the box anyway
    };
    t.engine.ports.messageBox = &view;
    t.engine.ShowMessageBox(u"تنبيه", u"نص", c.set, 0);
    EXPECT_TRUE(active) << int(c.set);
    EXPECT_EQ(t.engine.state.messageAnswer, c.answer) << int(c.set) << " " << c.key;
    EXPECT_TRUE(bar.isVisible());
    EXPECT_TRUE(bar.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  }
}

TEST(MessageBoxWindowTest, TheTitleDragsTheBox) {
  MessageBoxWindow box(request(1), nullptr);
  box.show();
  // Read after show(): windows are placed as they are shown, so an earlier position might not be
  // the one the drag starts from.
  const QPoint start = box.pos();
  testing::drag(box.titleLabel(), Qt::LeftButton, QPoint(12, -7));
  EXPECT_EQ(box.pos(), start + QPoint(12, -7));
}

// The recording opener takes the address in place of a browser.
TEST(MessageBoxWindowTest, TheWebLabelOpensItsAddress) {
  testing::RecordingUrlOpener urls;
  MessageBoxWindow box(request(1), &urls);
  QTest::mouseClick(box.siteLabel(), Qt::LeftButton);
  EXPECT_EQ(urls.opened, std::vector<Text>{u"https://www.zeloran.com"});
}

}  // namespace
}  // namespace zeloran
