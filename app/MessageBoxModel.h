// The program's message box as the box window shows it: the five button sets with their
// captions and answers, the title colours, the self-closing notice and the layout, in twips.
// The window displays a MessageBoxSession and closes when the session does.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Ports.h"
#include "core/SharedState.h"
#include "core/Text.h"

namespace zeloran {

struct MessageButton {
  Text caption;
  MessageAnswer answer;
  int width;  // twips; every button is 375 high
};
inline constexpr int kMessageButtonHeight = 375;

// The buttons of a set, right to left: 1 ok; 2 ok, cancel; 3 yes, no, cancel; 4 none (a
// notice that closes itself); 5 yes, no. Any other set has none.
std::vector<MessageButton> messageButtons(uint8_t buttonSet);
bool isMessageButtonSet(uint8_t buttonSet);
// True when a button of the set gives that answer.
bool answerOffered(uint8_t buttonSet, MessageAnswer answer);

// How long a set-4 notice stays; 0 for the sets that wait for a button.
inline constexpr int kNoticeCloseMs = 700;
int selfCloseMilliseconds(uint8_t buttonSet);

enum class TitleBarColour { SystemHighlight, Red, Unchanged };
inline constexpr uint32_t kTitleRed = 0x004E47F1;  // 0x00BBGGRR: red 241, green 71, blue 78
TitleBarColour titleBarColour(uint8_t titleColour);

struct MessageBoxLayout {
  int width = 6825, height = 0, top = 0, left = 0;
  int titleHeight = 345, titleWidth = 6725;
  int messageLeft = 0, messageTop = 420;
  int siteLeft = 0, siteTop = 3285;  // the web label, whose place the layout never moves
  int buttonsLeft = 0, buttonsTop = 0, buttonsWidth = 0, buttonsHeight = 0;  // 0 wide: no buttons
};
// The box for a message of the given size, centred on the screen (all in twips).
MessageBoxLayout layoutMessageBox(uint8_t buttonSet, int messageWidth, int messageHeight, int siteLabelHeight,
                                  int screenWidth, int screenHeight);

// One box from showing to closing. A button closes it with its answer; the timer of a
// notice closes it with none.
class MessageBoxSession {
 public:
  explicit MessageBoxSession(uint8_t buttonSet);
  const std::vector<MessageButton>& buttons() const { return buttons_; }
  int selfCloseMs() const { return selfCloseMs_; }
  void press(size_t buttonIndex);
  void timerFired();
  bool closed() const { return closed_; }
  MessageAnswer answer() const { return answer_; }

 private:
  std::vector<MessageButton> buttons_;
  int selfCloseMs_;
  bool closed_ = false;
  MessageAnswer answer_ = MessageAnswer::None;
};

}  // namespace zeloran
