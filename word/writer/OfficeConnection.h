// The bridge to the writer's office over a pipe of this user's own. When nothing answers
// there it asks a running office to listen, and when no office runs it starts one with a
// new Writer document; it never starts a second office. A broken bridge is dropped and
// found again on the next call.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>

#include "word/writer/Uno.h"

#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

namespace zeloran::office {

using namespace ::zeloran::unohelp;

struct ConnectionOptions {
  std::string pipeName;              // empty: the user's own pipe name
  bool askRunningOffice = true;      // make the writer's running office listen
  bool startOffice = true;           // start one when none runs
};

class OfficeConnection {
 public:
  explicit OfficeConnection(ConnectionOptions options);
  ~OfficeConnection();
  OfficeConnection(const OfficeConnection&) = delete;
  OfficeConnection& operator=(const OfficeConnection&) = delete;

  // The office's desktop, connecting first when needed; throws WordError 462 when no office
  // can be reached.
  Reference<frame::XDesktop2> desktop();
  Reference<XComponentContext> context();
  // False once the bridge has broken; the references are dropped then.
  bool checkAlive();
  void drop();
  bool connected() const { return remote_.is(); }
  // Runs `step` with the office calls it makes carried out on the office's main thread, and
  // returns once it has run (its exception rethrown here). Under GTK 3 an office that opens a
  // document window for a call on one of its bridge threads can deadlock: the new window's
  // menu asks the system clipboard what could be pasted, from that thread, and every later
  // call waits forever. Calls made from inside an AsyncCallback come in on its main thread.
  // Throws WordError 462 when the office does not take the step up within `limit`.
  void onMainThread(const std::function<void()>& step, int limitMilliseconds = 60000);
  // Called on the caller's thread each time a step has run on the office's main thread.
  void whenMainThreadAnswers(std::function<void()> answered) { mainThreadAnswered_ = std::move(answered); }
  // True when this connection started the office it talks to.
  bool startedOffice() const { return startedPid_ > 0; }

 private:
  bool tryConnect();
  bool connectWithin(int milliseconds);

  ConnectionOptions options_;
  Reference<XComponentContext> local_;
  Reference<XComponentContext> remote_;
  Reference<frame::XDesktop2> desktop_;
  pid_t startedPid_ = 0;
  std::function<void()> mainThreadAnswered_;
  // Asking a running office to listen runs soffice, which starts an office of its own should
  // the running one be closing meanwhile: an ask that fails is tried again after a pause that
  // grows.
  std::chrono::steady_clock::time_point nextAsk_{};
  std::chrono::milliseconds askPause_{1000};
};

}  // namespace zeloran::office
