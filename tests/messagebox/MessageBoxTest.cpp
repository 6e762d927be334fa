// The message box routine: every box starts with no answer, each button set gives its own
// answers, the notice closes itself, and the go-to-site action opens the pending address.
#include <gtest/gtest.h>

#include <functional>

#include "app/MessageBoxModel.h"
#include "core/Urls.h"
#include "support/TestEngine.h"

namespace zeloran::testing {
namespace {

// A box window that shows a session and closes it as a user (or its own timer) would, and
// notes the answer the engine held while the box was open.
class SessionBox : public MessageBoxView {
 public:
  explicit SessionBox(const SharedState& state) : state_(state) {}
  std::function<void(MessageBoxSession&)> user;
  std::vector<MessageAnswer> answerWhileOpen;
  std::vector<int> selfCloseMs;
  std::vector<std::vector<Text>> captions;

  MessageAnswer run(const MessageBoxRequest& request) override {
    answerWhileOpen.push_back(state_.messageAnswer);
    MessageBoxSession box(request.buttonSet);
    selfCloseMs.push_back(box.selfCloseMs());
    captions.emplace_back();
    for (const MessageButton& b : box.buttons()) captions.back().push_back(b.caption);
    if (box.selfCloseMs() > 0) box.timerFired();
    if (!box.closed() && user) user(box);
    return box.answer();
  }

 private:
  const SharedState& state_;
};

class MessageBoxTest : public ::testing::Test {
 protected:
  TestEngine t;
  SessionBox box{t.engine.state};
  void SetUp() override { t.engine.ports.messageBox = &box; }
};

TEST_F(MessageBoxTest, EachButtonGivesItsAnswer) {
  struct Case {
    uint8_t set;
    std::vector<Text> captions;  // right to left
    std::vector<MessageAnswer> answers;
  };
  using A = MessageAnswer;
  const Case cases[] = {
      {1, {u"موافق"}, {A::Ok}},
      {2, {u"موافق", u"إلغاء"}, {A::Ok, A::Cancel}},
      {3, {u"نعم", u"لا", u"إلغاء"}, {A::Yes, A::No, A::Cancel}},
      {5, {u"نعم", u"لا"}, {A::Yes, A::No}},
  };
  for (const Case& c : cases) {
    for (size_t i = 0; i < c.answers.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << "set " << int(c.set) << " button " << i);
      box.user = [i](MessageBoxSession& s) { s.press(i); };
      t.engine.ShowMessageBox(u"تنبيه", u"نص", c.set, 0);
      EXPECT_EQ(t.engine.state.messageAnswer, c.answers[i]);
      EXPECT_EQ(box.captions.back(), c.captions);
      EXPECT_EQ(box.selfCloseMs.back(), 0);
    }
  }
}

TEST_F(MessageBoxTest, TheNoticeClosesItselfAfter700msWithNoAnswer) {
  box.user = [](MessageBoxSession& s) { s.press(0); };  // nothing to press
  t.engine.ShowMessageBox(u"تنبيه", u"تم حفظ التغييرات", 4, 0);
  EXPECT_EQ(box.selfCloseMs.back(), 700);
  EXPECT_TRUE(box.captions.back().empty());
  EXPECT_EQ(t.engine.state.messageAnswer, MessageAnswer::None);

  // Whatever a view reports for a box without that button, the answer stays none.
  ScriptedMessageBox scripted;
  scripted.answers = {MessageAnswer::Yes};
  t.engine.ports.messageBox = &scripted;
  t.engine.ShowMessageBox(u"تنبيه", u"نص", 1, 0);
  EXPECT_EQ(t.engine.state.messageAnswer, MessageAnswer::None);
}

TEST_F(MessageBoxTest, TwoBoxesInARowStartWithNoAnswer) {
  box.user = [](MessageBoxSession& s) { s.press(0); };
  t.engine.ShowMessageBox(u"أ", u"أ", 1, 0);
  t.engine.ShowMessageBox(u"ب", u"ب", 2, 1);
  EXPECT_EQ(box.answerWhileOpen, (std::vector<MessageAnswer>{MessageAnswer::None, MessageAnswer::None}));
  EXPECT_EQ(t.engine.state.messageAnswer, MessageAnswer::Ok);  // readable after the box closed
}

TEST_F(MessageBoxTest, ASetOutsideOneToFiveShowsNoBox) {
  t.engine.state.messageAnswer = MessageAnswer::Ok;
  for (uint8_t set : {0, 6, 255}) t.engine.ShowMessageBox(u"تنبيه", u"نص", set, 0);
  EXPECT_TRUE(box.answerWhileOpen.empty());
  EXPECT_EQ(t.engine.state.messageAnswer, MessageAnswer::None);
}

TEST_F(MessageBoxTest, GoToSiteOpensThePendingAddressWithoutABox) {
  t.engine.state.messageAnswer = MessageAnswer::Ok;
  t.engine.state.PendingUrl = kMushafFontsPageUrl;
  t.engine.GoToStite();
  ASSERT_EQ(t.urls.opened.size(), 1u);
  EXPECT_TRUE(endsWith(t.urls.opened[0], u"/Site/_Pages.php?Series=97"));
  EXPECT_TRUE(box.answerWhileOpen.empty());
  EXPECT_EQ(t.engine.state.messageAnswer, MessageAnswer::None);
}

TEST(MessageBoxModelTest, TitleColoursAndTheLayoutOfAOneLineBox) {
  EXPECT_EQ(titleBarColour(0), TitleBarColour::SystemHighlight);
  EXPECT_EQ(titleBarColour(1), TitleBarColour::Red);
  EXPECT_EQ(titleBarColour(2), TitleBarColour::Unchanged);
  EXPECT_EQ(kTitleRed & 0xFF, 241u);

  const int line = 300, site = 225;
  const MessageBoxLayout l = layoutMessageBox(1, 2000, line, site, 19200, 10800);
  EXPECT_EQ(l.height, line + 345 + 390 + 630);
  EXPECT_EQ(l.buttonsTop, line + 345 + site + 200);
  EXPECT_NEAR(l.left + l.width / 2.0, 19200 / 2.0, 1);  // centred on the screen
  EXPECT_EQ(l.messageLeft, (6825 - 2000) / 2);
  EXPECT_EQ(l.buttonsLeft + l.buttonsWidth / 2, 6825 / 2);
  EXPECT_EQ(layoutMessageBox(3, 2000, line, site, 19200, 10800).buttonsWidth, 2355);
  EXPECT_EQ(layoutMessageBox(4, 2000, line, site, 19200, 10800).buttonsWidth, 0);
}

TEST(MessageBoxModelTest, AClosedSessionTakesNoFurtherInput) {
  MessageBoxSession box(3);
  box.press(1);
  box.press(0);
  box.timerFired();
  EXPECT_TRUE(box.closed());
  EXPECT_EQ(box.answer(), MessageAnswer::No);

  MessageBoxSession waiting(2);
  waiting.timerFired();  // only the notice has a timer
  EXPECT_FALSE(waiting.closed());
}

}  // namespace
}  // namespace zeloran::testing
