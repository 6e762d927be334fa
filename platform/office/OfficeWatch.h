// Copy tracking through the writer's office itself: the office's clipboard listener gives
// each copied text at once, and the office's active top window tells whether a Writer
// document is in front. Both work alike under X11 and Wayland, where no X11 tool can see
// the office's windows.
//
// The copied text is read inside the listener's callback, on the office's own thread:
// reading another program's clipboard through the office from one of our threads aborted
// the office under gtk3. The callback hands the text on and touches nothing else; the
// interface thread takes it from there.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Box.h"
#include "core/Text.h"

namespace zeloran::office {

// One copy as the office announced it.
struct Copied {
  Text text;
  bool madeInOffice = false;  // it carries the office's own formats
};

class OfficeWatch {
 public:
  // `copied` runs on a thread of the office bridge, never the interface thread.
  // `askRunningOffice`: attach() makes the writer's running office listen on the pipe when
  // nothing answers there (an office started again from the desktop does not listen).
  OfficeWatch(std::string pipeName, std::function<void(Copied)> copied, bool askRunningOffice = false);
  ~OfficeWatch();
  OfficeWatch(const OfficeWatch&) = delete;
  OfficeWatch& operator=(const OfficeWatch&) = delete;

  // Connects to the office on the pipe and listens to its clipboard; true when listening,
  // false too while the office has no window yet. Starts no office.
  // attach() and alive() wait on the office: call them from one thread that may wait (never
  // the interface thread once it runs). The other calls may come from any thread.
  bool attach();
  // False once the office has gone away; the watch then lets go of it, and a later attach()
  // finds the next office on the same pipe.
  bool alive();
  bool attached() const;
  // True when the office's main thread takes up a step within `limit`. An office whose main
  // thread is blocked or busy (a deadlock, a long save) still answers on its bridge, and any
  // call that needs its main thread would then wait for as long.
  bool answers(std::chrono::milliseconds limit);
  // How long the question last asked of the main thread has gone unanswered (0 when answered);
  // any thread.
  std::chrono::milliseconds unansweredFor();
  // Waits up to `limit` for that question's answer; true when it is answered.
  bool awaitAnswer(std::chrono::milliseconds limit);
  // True when a Writer document is open in the office.
  bool hasWriterDocument();

  // The title of the office's frame whose window is active, when it is a Writer document,
  // carrying `marker` ("LibreOffice Writer"); empty while another program (or another kind of
  // office window, such as a dialog) is in front.
  Text activeWriterTitle(const Text& marker);
  // Where that Writer window was when activeWriterTitle last found it (desktop pixels).
  std::optional<Box> lastWriterWindow() const;

  // Puts plain text on the clipboard through the office, as a copy in another program would
  // (for tests; the program never writes the writer's clipboard).
  void setText(const Text& text);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace zeloran::office
