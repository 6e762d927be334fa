/*
 * A button set number is mapped to its buttons, panel size and closing time, and the box is laid
 * out around them. MessageBoxSession takes the buttons and the time at construction, then closes
 * once, by press or timerFired; whichever comes first fixes the answer.
 */
#include "app/MessageBoxModel.h"

#include <algorithm>

namespace zeloran {
namespace {

const Text kOk = u"موافق", kCancel = u"إلغاء", kYes = u"نعم", kNo = u"لا";

struct ButtonPanel {
  int width, height;
};

// The panel that holds each set's buttons; set 4 has none.
ButtonPanel buttonPanel(uint8_t buttonSet) {
  switch (buttonSet) {
    case 1: return {1695, 390};
    case 2: return {1695, 420};
    case 3: return {2355, 555};
    case 5: return {1635, 555};
    default: return {0, 0};
  }
}

}  // namespace

std::vector<MessageButton> messageButtons(uint8_t buttonSet) {
  switch (buttonSet) {
    case 1: return {{kOk, MessageAnswer::Ok, 1575}};
    case 2: return {{kOk, MessageAnswer::Ok, 795}, {kCancel, MessageAnswer::Cancel, 795}};
    case 3: return {{kYes, MessageAnswer::Yes, 795}, {kNo, MessageAnswer::No, 795}, {kCancel, MessageAnswer::Cancel, 795}};
    case 5: return {{kYes, MessageAnswer::Yes, 795}, {kNo, MessageAnswer::No, 795}};
    default: return {};
  }
}

// Set 4 passes although it has no buttons, as its timer closes it; an empty button list alone
// could not tell it from an unknown set.
bool isMessageButtonSet(uint8_t buttonSet) { return buttonSet >= 1 && buttonSet <= 5; }

bool answerOffered(uint8_t buttonSet, MessageAnswer answer) {
  // Set 4 and unknown sets have no buttons, so every answer, None included, is refused for them.
  const auto buttons = messageButtons(buttonSet);
  return std::any_of(buttons.begin(), buttons.end(), [&](const MessageButton& b) { return b.answer == answer; });
}

int selfCloseMilliseconds(uint8_t buttonSet) { return buttonSet == 4 ? kNoticeCloseMs : 0; }

TitleBarColour titleBarColour(uint8_t titleColour) {
  switch (titleColour) {
    case 0: return TitleBarColour::SystemHighlight;
    case 1: return TitleBarColour::Red;
    default: return TitleBarColour::Unchanged;
  }
}

MessageBoxLayout layoutMessageBox(uint8_t buttonSet, int messageWidth, int messageHeight, int siteLabelHeight,
                                  int screenWidth, int screenHeight) {
  MessageBoxLayout l;
  // The height always reserves the first set's panel, whichever set is shown.
  l.height = messageHeight + l.titleHeight + buttonPanel(1).height + 630;
  // A message 600 high gives 600 + 345 + 390 + 630 = 1965, so on a screen 15000 high the top is
  // 6517; a box much taller than the screen gets a negative top.
  l.top = (screenHeight - l.height) / 2;
  l.left = (screenWidth - l.width) / 2;
  l.messageLeft = l.width / 2 - messageWidth / 2;
  l.siteLeft = l.messageLeft;
  const ButtonPanel panel = buttonPanel(buttonSet);
  l.buttonsWidth = panel.width;
  l.buttonsHeight = panel.height;
  // For set 1 this is 3412 - 847 = 2565, both halves rounded down.
  l.buttonsLeft = l.width / 2 - panel.width / 2;
  l.buttonsTop = messageHeight + l.titleHeight + siteLabelHeight + 200;
  return l;
}

MessageBoxSession::MessageBoxSession(uint8_t buttonSet)
    : buttons_(messageButtons(buttonSet)), selfCloseMs_(selfCloseMilliseconds(buttonSet)) {}

void MessageBoxSession::press(size_t buttonIndex) {
  if (closed_ || buttonIndex >= buttons_.size()) return;
  answer_ = buttons_[buttonIndex].answer;
  closed_ = true;
}

void MessageBoxSession::timerFired() {
  // A zero time marks a set that waits for a button, so a stray timer cannot close it; a notice
  // closed here keeps its initial None answer.
  if (closed_ || selfCloseMs_ == 0) return;
  closed_ = true;
}

}  // namespace zeloran
