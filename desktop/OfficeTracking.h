// The engine's clipboard and "is the word processor in front" over the writer's office: the
// office's clipboard listener hands each copied text to the interface thread, where a tick
// runs at once; the 500 ms timer keeps checking that the office is still there.
#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "app/Ports.h"
#include "platform/office/OfficeWatch.h"

namespace zeloran::desktop {

// The clipboard text as the office last reported it. Written only on the interface thread.
class OfficeClipboard : public Clipboard {
 public:
  explicit OfficeClipboard(office::OfficeWatch& watch) : watch_(watch) {}
  Text readText() override { return current_; }
  void writeText(const Text& text) override;
  void empty() override { writeText({}); }
  // A text the office reported; false when it is the one held already (our own write).
  bool deliver(Text text);

 private:
  office::OfficeWatch& watch_;
  Text current_;
};

class OfficeForeground : public ForegroundWindow {
 public:
  OfficeForeground(office::OfficeWatch& watch, Text marker) : watch_(watch), marker_(std::move(marker)) {}
  Text title() override { return watch_.activeWriterTitle(marker_); }

 private:
  office::OfficeWatch& watch_;
  Text marker_;
};

class OfficeTracking {
 public:
  // `receiver` lives on the interface thread; the handlers run there.
  OfficeTracking(QObject& receiver, const std::string& pipeName, const Text& titleMarker);

  Clipboard& clipboard() { return clipboard_; }
  ForegroundWindow& foreground() { return foreground_; }

  // Run on every timer tick: a lost office is reported once, through onGone (queued, so that
  // a message box it shows never holds up the timer); an office that is back is listened to.
  void keepUp();
  bool attach() { return watch_.attach(); }

  std::function<void()> onCopied;  // a new text was copied
  std::function<void()> onGone;    // the office went away

 private:
  QObject& receiver_;
  office::OfficeWatch watch_;
  OfficeClipboard clipboard_;
  OfficeForeground foreground_;
};

}  // namespace zeloran::desktop
