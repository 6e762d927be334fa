#include "desktop/OfficeTracking.h"

#include <QMetaObject>
#include <QPointer>

namespace zeloran::desktop {

using Clock = std::chrono::steady_clock;

// Hands calls to the interface thread until the tracking ends; after that, to no one.
struct OfficeTracking::Mailbox {
  std::mutex lock;
  QPointer<QObject> target;
  bool closed = false;
  void post(std::function<void()> call) {
    std::lock_guard<std::mutex> hold(lock);
    if (!closed && target) QMetaObject::invokeMethod(target.data(), std::move(call), Qt::QueuedConnection);
  }
  void close() {
    std::lock_guard<std::mutex> hold(lock);
    closed = true;
  }
};

// What the watching thread and the interface thread share. Held by the thread too, so that a
// thread left waiting on a stopped office when the program ends touches nothing freed.
struct OfficeTracking::Shared {
  Shared(const std::string& pipe, std::function<void(office::Copied)> copied)
      : watch(pipe, std::move(copied), true) {}
  office::OfficeWatch watch;
  std::atomic<bool> reached{false};
  // When the question under way was asked (steady clock ticks), 0 when none is.
  std::atomic<Clock::rep> askedAt{0};
  // When the office was reached or last answered; silence is counted from there.
  std::atomic<Clock::rep> heardAt{0};
  std::atomic<bool> lookForDocument{false};
  // When a step of the program's own last ran on the office's main thread.
  std::atomic<Clock::rep> stepRanAt{0};
  std::mutex lock;
  std::condition_variable wake;
  bool stop = false;
  bool looked = false;  // the first look is over
  bool ended = false;   // the watching thread has returned
};

namespace {
Clock::rep now() { return Clock::now().time_since_epoch().count(); }
Clock::duration since(Clock::rep then) { return Clock::now() - Clock::time_point(Clock::duration(then)); }
}  // namespace

OfficeTracking::OfficeTracking(QObject& receiver, const std::string& pipeName, const Text& titleMarker)
    : receiver_(receiver),
      mailbox_(std::make_shared<Mailbox>()),
      shared_(std::make_shared<Shared>(pipeName,
                                       [this, mailbox = mailbox_](office::Copied copy) {
                                         // On the office bridge's thread: hand over and return, the
                                         // office waits for us.
                                         mailbox->post([this, copy = std::move(copy)]() mutable {
                                           clipboard_.deliver(std::move(copy));
                                           if (onCopied) onCopied();
                                         });
                                       })),
      foreground_(shared_->watch, titleMarker) {
  mailbox_->target = &receiver_;
}

OfficeTracking::~OfficeTracking() {
  mailbox_->close();
  {
    std::lock_guard<std::mutex> hold(shared_->lock);
    shared_->stop = true;
  }
  shared_->wake.notify_all();
  if (!thread_.joinable()) return;
  // The thread ends within its question's limit, and the listener is then removed here (an
  // office left calling a listener that is gone aborts). A thread waiting on a stopped office
  // may never come back: it is left behind, holding what it uses.
  bool ended = false;
  {
    std::unique_lock<std::mutex> hold(shared_->lock);
    ended = shared_->wake.wait_for(hold, kAnswerLimit + std::chrono::milliseconds(200), [&] { return shared_->ended; });
  }
  if (ended) thread_.join();
  else thread_.detach();
}

void OfficeTracking::start(std::chrono::milliseconds settle) {
  if (!thread_.joinable()) thread_ = std::thread([this] { watch(); });
  std::unique_lock<std::mutex> hold(shared_->lock);
  shared_->wake.wait_for(hold, settle, [&] { return shared_->looked; });
}

bool OfficeTracking::bridgeAnswering() const {
  if (!shared_->reached) return false;
  const Clock::rep asked = shared_->askedAt.load();
  return asked == 0 || since(asked) < kAnswerLimit;
}

bool OfficeTracking::answering() const {
  // Read as it stands now, not as the last look found it. A question asked just before a long
  // step of the program's own on the main thread (a document loaded) waits behind it: the
  // step's end is the answer.
  if (!bridgeAnswering()) return false;
  const Clock::rep ran = shared_->stepRanAt.load();
  return shared_->watch.unansweredFor() < kAnswerLimit || (ran != 0 && since(ran) < kAnswerLimit);
}

void OfficeTracking::heard() {
  shared_->stepRanAt = now();
  shared_->heardAt = now();
}

bool OfficeTracking::mayCall() const {
  // Not reached yet (an office with no window, or one the program has just started): nothing
  // says it hangs, and a call to no office fails at once by itself.
  if (!shared_->reached) return true;
  if (answering()) return true;
  // The question may be waiting only behind that long step: a moment for its answer.
  return bridgeAnswering() && shared_->watch.awaitAnswer(kCallGrace);
}

void OfficeTracking::lookForDocument(bool on) { shared_->lookForDocument = on; }

void OfficeTracking::keepUp() {
  const bool silent = shared_->reached && !answering() && since(shared_->heardAt.load()) >= kSilentLimit;
  if (silent && !silentTold_) {
    silentTold_ = true;
    // Queued: the message box it shows must not hold up this tick.
    if (onSilent) QMetaObject::invokeMethod(&receiver_, onSilent, Qt::QueuedConnection);
  }
  if (answering()) silentTold_ = false;
}

void OfficeTracking::watch() {
  std::shared_ptr<Shared> s = shared_;  // kept alive should this thread outlive the tracking
  std::shared_ptr<Mailbox> mailbox = mailbox_;
  std::function<void()> gone = [this] {
    if (onGone) onGone();
  };
  std::function<void()> document = [this] {
    if (onDocument && shared_->lookForDocument) onDocument();
  };
  for (;;) {
    std::chrono::milliseconds pause(250);
    try {
      if (!s->watch.attached()) {
        // No office on the pipe: look again each second. A running office of the writer's
        // session is asked to listen (less often after each refusal).
        s->reached = s->watch.attach();
        if (s->reached) s->heardAt = now();
        else pause = std::chrono::milliseconds(1000);
      }
      if (s->reached) {
        s->askedAt = now();
        const bool alive = s->watch.alive();
        const bool answered = alive && s->watch.answers(kAnswerLimit);
        s->askedAt = 0;
        if (!alive) {
          s->reached = false;
          mailbox->post(gone);
        } else if (answered) {
          s->heardAt = now();
          if (s->lookForDocument && s->watch.hasWriterDocument()) mailbox->post(document);
        }
      }
    } catch (...) {
      // Whatever the office or the system threw (soffice not started, a broken bridge), the
      // next look starts afresh.
      s->askedAt = 0;
      s->reached = false;
      pause = std::chrono::milliseconds(1000);
    }
    std::unique_lock<std::mutex> hold(s->lock);
    s->looked = true;
    s->wake.notify_all();
    if (s->wake.wait_for(hold, pause, [&] { return s->stop; })) {
      s->ended = true;
      s->wake.notify_all();
      return;
    }
  }
}

}  // namespace zeloran::desktop
