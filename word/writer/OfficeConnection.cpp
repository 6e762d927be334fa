#include "word/writer/OfficeConnection.h"

#include <com/sun/star/awt/AsyncCallback.hpp>
#include <com/sun/star/awt/XCallback.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <cppuhelper/implbase1.hxx>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "word/WordSession.h"
#include "word/writer/OfficeProcess.h"

namespace zeloran::office {

using namespace unohelp;

namespace {

// A step waiting for the office's main thread, and what became of it. A step the caller gave
// up on before it began never runs: what it refers to is gone by then.
struct MainThreadStep {
  std::mutex lock;
  std::condition_variable changed;
  const std::function<void()>* step = nullptr;
  bool started = false, finished = false, abandoned = false;
  std::exception_ptr failure;
};

class MainThreadCallback : public cppu::WeakImplHelper1<awt::XCallback> {
 public:
  explicit MainThreadCallback(std::shared_ptr<MainThreadStep> state) : state_(std::move(state)) {}
  void SAL_CALL notify(const Any&) override {
    {
      std::lock_guard<std::mutex> hold(state_->lock);
      if (state_->abandoned) return;
      state_->started = true;
    }
    std::exception_ptr failure;
    try {
      (*state_->step)();
    } catch (...) {
      failure = std::current_exception();
    }
    std::lock_guard<std::mutex> hold(state_->lock);
    state_->failure = failure;
    state_->finished = true;
    state_->changed.notify_all();
  }

 private:
  std::shared_ptr<MainThreadStep> state_;
};

}  // namespace

void OfficeConnection::onMainThread(const std::function<void()>& step, int limitMilliseconds) {
  auto state = std::make_shared<MainThreadStep>();
  state->step = &step;
  try {
    Reference<awt::XRequestCallback> async = awt::AsyncCallback::create(context());
    async->addCallback(Reference<awt::XCallback>(new MainThreadCallback(state)), Any());
  } catch (const Exception& failure) {
    if (!checkAlive()) throw WordError(kWordGone, "the office is gone: " + utf8(failure.Message));
    throw WordError(kWordOtherFailure, utf8(failure.Message));
  }
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMilliseconds);
  std::unique_lock<std::mutex> hold(state->lock);
  while (!state->finished) {
    state->changed.wait_for(hold, std::chrono::milliseconds(250));
    if (state->started || state->finished) continue;  // a begun step is waited for to its end
    hold.unlock();
    const bool alive = checkAlive();
    hold.lock();
    if (state->started || state->finished) continue;
    if (!alive || std::chrono::steady_clock::now() > until) {
      state->abandoned = true;
      throw WordError(kWordGone, alive ? "the office does not take up the call" : "the office is gone");
    }
  }
  hold.unlock();
  // The office's main thread has just run a step: it answers, whatever a question asked of it
  // before the step, and queued behind it, still waits for.
  if (mainThreadAnswered_) mainThreadAnswered_();
  if (state->failure) std::rethrow_exception(state->failure);
}

OfficeConnection::OfficeConnection(ConnectionOptions options) : options_(std::move(options)) {
  if (options_.pipeName.empty()) options_.pipeName = userPipeName();
  // Without it the first office call crashes inside the UNO runtime.
  setenv("URE_BOOTSTRAP", ("vnd.sun.star.pathname:" + programDir() + "/fundamentalrc").c_str(), 0);
}

OfficeConnection::~OfficeConnection() {
  // An office we started and whose documents the writer has all closed would linger unseen:
  // end it. Any other office, and one that still holds a document, stays as it is.
  if (startedPid_ > 0 && desktop_.is()) {
    try {
      Reference<container::XEnumerationAccess> components(desktop_->getComponents(), UNO_QUERY_THROW);
      if (!components->createEnumeration()->hasMoreElements()) desktop_->terminate();
    } catch (const Exception&) {
    }
  }
  drop();
  local_.clear();
}

void OfficeConnection::drop() {
  desktop_.clear();
  remote_.clear();
}

bool OfficeConnection::tryConnect() {
  try {
    if (!local_.is()) local_ = cppu::defaultBootstrap_InitialComponentContext();
    Reference<bridge::XUnoUrlResolver> resolver = bridge::UnoUrlResolver::create(local_);
    Reference<XComponentContext> remote(
        resolver->resolve("uno:" + OUString::createFromAscii(acceptString(options_.pipeName).c_str())), UNO_QUERY_THROW);
    Reference<frame::XDesktop2> desktop = frame::Desktop::create(remote);
    remote_ = remote;
    desktop_ = desktop;
    return true;
  } catch (const Exception&) {
    drop();
    return false;
  }
}

bool OfficeConnection::connectWithin(int milliseconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  do {
    if (tryConnect()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } while (std::chrono::steady_clock::now() < until);
  return false;
}

Reference<frame::XDesktop2> OfficeConnection::desktop() {
  if (desktop_.is() || tryConnect()) return desktop_;
  // Nothing answers on our pipe. The writer's own office, started from the desktop, is made
  // to listen; only when no office runs at all is one started, and never a second one.
  if (options_.askRunningOffice && writersRunningOffice()) {
    const auto now = std::chrono::steady_clock::now();
    if (now < nextAsk_) throw WordError(kWordGone, "the running office does not listen yet");
    if (askRunningOfficeToAccept(options_.pipeName) && connectWithin(5000)) {
      askPause_ = std::chrono::milliseconds(1000);
      return desktop_;
    }
    nextAsk_ = now + askPause_;
    askPause_ = std::min(askPause_ * 2, std::chrono::milliseconds(30000));
    throw WordError(kWordGone, "the running office does not answer");
  }
  if (options_.startOffice) {
    if (!processAlive(startedPid_)) startedPid_ = startWriterOffice(options_.pipeName);
    if (connectWithin(30000)) return desktop_;
  }
  throw WordError(kWordGone, "no office can be reached on pipe " + options_.pipeName);
}

Reference<XComponentContext> OfficeConnection::context() {
  desktop();
  return remote_;
}

bool OfficeConnection::checkAlive() {
  if (!remote_.is()) return false;
  try {
    remote_->getServiceManager();
    return true;
  } catch (const Exception&) {
    drop();
    return false;
  }
}

}  // namespace zeloran::office
