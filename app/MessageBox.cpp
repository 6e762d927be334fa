#include "core/Engine.h"
#include "app/MessageBoxModel.h"

namespace zeloran {

void Engine::ShowMessageBox(const Text& title, const Text& text, uint8_t buttonSet, uint8_t titleColour) {
  // Every box starts with no answer; only a button gives one.
  state.messageAnswer = MessageAnswer::None;
  // A set outside 1-5 would give a box with no way to close: refuse it.
  if (!isMessageButtonSet(buttonSet) || !ports.messageBox) return;
  const MessageAnswer answer = ports.messageBox->run(MessageBoxRequest{title, text, buttonSet, titleColour});
  // A box closed without its buttons (a notice's timer, the window manager) answers none.
  state.messageAnswer = answerOffered(buttonSet, answer) ? answer : MessageAnswer::None;
}

bool Engine::GoToStite() {
  // The go-to-site action creates the box window, which resets the answer; no box shows.
  state.messageAnswer = MessageAnswer::None;
  return ports.urls && ports.urls->open(state.PendingUrl);
}

}  // namespace zeloran
