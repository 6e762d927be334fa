#include "app/Engine.h"

namespace zeloran {

void Engine::ShowMessageBox(const Text& title, const Text& text, uint8_t buttonSet, uint8_t titleColour) {
  // Every box starts with no answer; only a button gives one.
  state.messageAnswer = MessageAnswer::None;
  // A set outside 1-5 would give a box with no way to close: refuse it.
  if (buttonSet < 1 || buttonSet > 5 || !ports.messageBox) return;
  MessageAnswer answer = ports.messageBox->run(MessageBoxRequest{title, text, buttonSet, titleColour});
  state.messageAnswer = buttonSet == 4 ? MessageAnswer::None : answer;
}

void Engine::GoToStite() {
  // The go-to-site action creates the box window, which resets the answer.
  state.messageAnswer = MessageAnswer::None;
  if (ports.urls) ports.urls->open(state.PendingUrl);
}

}  // namespace zeloran
