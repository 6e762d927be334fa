/*
 * Gives the fakes their scripted answers, and the tests a temporary folder that lasts as long as
 * its object.
 */
#include "support/FakePorts.h"

#include <atomic>
#include <random>
#include <string>
#include <unistd.h>

namespace zeloran::testing {

Text FakeClipboard::readText() {
  if (busy) throw ClipboardBusy();
  return text;
}

uint64_t FakeClipboard::copyCount() {
  if (busy) throw ClipboardBusy();
  return copies;
}

// Button set 4 is recorded but takes no scripted answer, so the queue stays in step with the other
// boxes.
MessageAnswer ScriptedMessageBox::run(const MessageBoxRequest& request) {
  shown.push_back(request);
  if (request.buttonSet == 4) return MessageAnswer::None;
  if (!answers.empty()) {
    MessageAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  return request.buttonSet == 3 || request.buttonSet == 5 ? MessageAnswer::Yes : MessageAnswer::Ok;
}

// Process id, counter and random number together keep parallel runs apart.
TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() /
          ("zeloran-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

// The error code form keeps a failed removal from throwing out of the destructor.
TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace zeloran::testing
