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
  Shared(const std::string& pipe, std::function<void(Text)> copied) : watch(pipe, std::move(copied), true) {}
  office::OfficeWatch watch;
  std::atomic<bool> reached{false};
  // When the question under way was asked (steady clock ticks), 0 when none is.
  std::atomic<Clock::rep> askedAt{0};
  std::mutex lock;
  std::condition_variable wake;
  bool stop = false;
};

OfficeTracking::OfficeTracking(QObject& receiver, const std::string& pipeName, const Text& titleMarker)
    : receiver_(receiver),
      mailbox_(std::make_shared<Mailbox>()),
      shared_(std::make_shared<Shared>(pipeName,
                                       [this, mailbox = mailbox_](Text text) {
                                         // On the office bridge's thread: hand over and return, the
                                         // office waits for us.
                                         mailbox->post([this, text = std::move(text)]() mutable {
                                           clipboard_.deliver(std::move(text));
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
  // A thread waiting on a stopped office may never come back: it is left behind, holding
  // what it uses.
  if (shared_->askedAt.load() != 0) thread_.detach();
  else thread_.join();
}

void OfficeTracking::start() {
  shared_->reached = shared_->watch.attach();
  if (!thread_.joinable()) thread_ = std::thread([this] { watch(); });
}

bool OfficeTracking::answering() const {
  if (!shared_->reached) return false;
  const Clock::rep asked = shared_->askedAt.load();
  return asked == 0 || Clock::now() - Clock::time_point(Clock::duration(asked)) < kAnswerLimit;
}

void OfficeTracking::keepUp() {
  const Clock::rep asked = shared_->askedAt.load();
  const bool silent = asked != 0 && Clock::now() - Clock::time_point(Clock::duration(asked)) >= kSilentLimit;
  if (silent && !silentTold_) {
    silentTold_ = true;
    // Queued: the message box it shows must not hold up this tick.
    if (onSilent) QMetaObject::invokeMethod(&receiver_, onSilent, Qt::QueuedConnection);
  }
  if (!silent && asked == 0) silentTold_ = false;
}

void OfficeTracking::watch() {
  std::shared_ptr<Shared> s = shared_;  // kept alive should this thread outlive the tracking
  std::shared_ptr<Mailbox> mailbox = mailbox_;
  std::function<void()> gone = [this] {
    if (onGone) onGone();
  };
  for (;;) {
    std::chrono::milliseconds pause(250);
    if (!s->watch.attached()) {
      // No office on the pipe: look again each second. An office started again from the
      // desktop is asked to listen.
      s->reached = s->watch.attach();
      if (!s->reached) pause = std::chrono::milliseconds(1000);
    } else {
      s->askedAt = Clock::now().time_since_epoch().count();
      const bool alive = s->watch.alive();
      s->askedAt = 0;
      if (!alive) {
        s->reached = false;
        mailbox->post(gone);
      }
    }
    std::unique_lock<std::mutex> hold(s->lock);
    if (s->wake.wait_for(hold, pause, [&] { return s->stop; })) return;
  }
}

}  // namespace zeloran::desktop
