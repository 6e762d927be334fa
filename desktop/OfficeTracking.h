// The engine's clipboard and "is the word processor in front" over the writer's office: the
// office's clipboard listener hands each copy to the interface thread, where a tick runs at
// once.
//
// The interface thread never waits on the office to learn whether it is there: a watching
// thread of its own asks the office's main thread every quarter second, makes an office of
// the writer's session that was started from the desktop listen on the pipe, and reports what
// it finds. An office that stops answering (hung, busy or stopped) leaves the toolbar free:
// calls into it wait for it instead.
#pragma once

#include <QObject>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/Ports.h"
#include "platform/office/OfficeWatch.h"

namespace zeloran::desktop {

// The copies as the office reported them. Used only on the interface thread.
class OfficeClipboard : public Clipboard {
 public:
  Text readText() override { return current_.text; }
  uint64_t copyCount() override { return count_; }
  bool madeInWordProcessor() override { return current_.madeInOffice; }
  void deliver(office::Copied copy) {
    current_ = std::move(copy);
    ++count_;
  }

 private:
  office::Copied current_;
  uint64_t count_ = 0;
};

class OfficeForeground : public ForegroundWindow {
 public:
  OfficeForeground(office::OfficeWatch& watch, Text marker) : watch_(watch), marker_(std::move(marker)) {}
  Text title() override { return watch_.activeWriterTitle(marker_); }
  std::optional<Box> wordWindow() override { return watch_.lastWriterWindow(); }

 private:
  office::OfficeWatch& watch_;
  Text marker_;
};

class OfficeTracking {
 public:
  // How long the office's main thread may take to answer before the office counts as not
  // answering, and how long before the writer is told.
  static constexpr std::chrono::milliseconds kAnswerLimit{1000};
  static constexpr std::chrono::milliseconds kSilentLimit{10000};
  static constexpr std::chrono::milliseconds kCallGrace{1000};

  // `receiver` lives on the interface thread; the handlers run there.
  OfficeTracking(QObject& receiver, const std::string& pipeName, const Text& titleMarker);
  ~OfficeTracking();
  OfficeTracking(const OfficeTracking&) = delete;
  OfficeTracking& operator=(const OfficeTracking&) = delete;

  Clipboard& clipboard() { return clipboard_; }
  ForegroundWindow& foreground() { return foreground_; }

  // Starts watching the office on a thread of its own, and waits up to `settle` for its first
  // look, so that a document open at start-up is found at once.
  void start(std::chrono::milliseconds settle = std::chrono::milliseconds(2500));
  // Run on every timer tick (interface thread): tells the writer once when the office has
  // not answered for kSilentLimit, and once more when a lost office is found again.
  void keepUp();
  // The office is reached and its main thread has answered its last question in time: a call
  // into it will not hang.
  bool answering() const;
  // For a call from the interface: not yet reached, answering, or answering within kCallGrace.
  bool mayCall() const;
  // The office's main thread has just run a step of the program's own (any thread).
  void heard();
  // While set, onDocument is called whenever a Writer document is found in the office.
  void lookForDocument(bool on);

  std::function<void()> onCopied;    // a new copy
  std::function<void()> onGone;      // the office went away
  std::function<void()> onSilent;    // the office has not answered for kSilentLimit
  std::function<void()> onDocument;  // a Writer document answers (while looked for)

 private:
  struct Mailbox;
  struct Shared;
  void watch();
  bool bridgeAnswering() const;

  QObject& receiver_;
  std::shared_ptr<Mailbox> mailbox_;
  std::shared_ptr<Shared> shared_;
  OfficeClipboard clipboard_;
  OfficeForeground foreground_;
  std::thread thread_;
  bool silentTold_ = false;
};

}  // namespace zeloran::desktop
