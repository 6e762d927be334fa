// The Windows clipboard as plain text (CF_UNICODETEXT). Another program holding the clipboard
// open is reported as ClipboardBusy. A hidden message window hears of every change (AddClipboardFormatListener), so a copy can run a tick at once.
#pragma once

#include <functional>

#include "core/Ports.h"

namespace zeloran::win {

class WinClipboard : public Clipboard {
 public:
  WinClipboard();
  ~WinClipboard() override;
  WinClipboard(const WinClipboard&) = delete;
  WinClipboard& operator=(const WinClipboard&) = delete;

  Text readText() override;
  // The system's clipboard sequence number: it changes with every copy.
  uint64_t copyCount() override;
  // For tests and tools that copy as a writer would; the program itself never writes.
  void writeText(const Text& text);
  void empty();

  // Called on the window's thread, from its message loop, after each change of the
  // clipboard (ours included).
  void onChange(std::function<void()> handler) { changed_ = std::move(handler); }
  void notifyChanged() {
    if (changed_) changed_();
  }

 private:
  void open();
  void* window_ = nullptr;
  std::function<void()> changed_;
};

}  // namespace zeloran::win
