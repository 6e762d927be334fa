#include "platform/office/OfficeWatch.h"

#include <com/sun/star/awt/AsyncCallback.hpp>
#include <com/sun/star/awt/Toolkit.hpp>
#include <com/sun/star/awt/XCallback.hpp>
#include <com/sun/star/awt/XExtendedToolkit.hpp>
#include <com/sun/star/awt/XTopWindow.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/datatransfer/UnsupportedFlavorException.hpp>
#include <com/sun/star/datatransfer/XTransferable.hpp>
#include <com/sun/star/datatransfer/clipboard/XClipboardListener.hpp>
#include <com/sun/star/datatransfer/clipboard/XSystemClipboard.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XFramesSupplier.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <cppu/unotype.hxx>
#include <cppuhelper/implbase1.hxx>

#include <condition_variable>
#include <mutex>

#include "word/WordSession.h"
#include "word/writer/OfficeConnection.h"

namespace zeloran::office {
namespace {

namespace dt = com::sun::star::datatransfer;
namespace cb = com::sun::star::datatransfer::clipboard;

const char* const kUtf16Text = "text/plain;charset=utf-16";

dt::DataFlavor textFlavour() {
  return dt::DataFlavor(ascii(kUtf16Text), ascii("Unicode-Text"), cppu::UnoType<OUString>::get());
}

// Where the listener hands each copy; emptied when the watch lets go, since the office may
// still call a listener it holds.
struct Sink {
  std::mutex lock;
  std::function<void(Copied)> copied;
  void deliver(Copied copy) {
    std::lock_guard<std::mutex> hold(lock);
    if (copied) copied(std::move(copy));
  }
  void close() {
    std::lock_guard<std::mutex> hold(lock);
    copied = nullptr;
  }
};

// A copy made in the office offers the office's own formats (its embedding and object
// descriptor); a copy made in another program that the office only relays offers plain text.
bool offersOfficeFormats(const Reference<dt::XTransferable>& contents) {
  const Sequence<dt::DataFlavor> flavours = contents->getTransferDataFlavors();
  for (sal_Int32 i = 0; i < flavours.getLength(); ++i)
    if (flavours[i].MimeType.startsWithIgnoreAsciiCase(ascii("application/x-openoffice-"))) return true;
  return false;
}

class ClipboardListener : public cppu::WeakImplHelper1<cb::XClipboardListener> {
 public:
  explicit ClipboardListener(std::shared_ptr<Sink> sink) : sink_(std::move(sink)) {}
  // Runs on the office's main thread, the one thread where reading the text is safe.
  void SAL_CALL changedContents(const cb::ClipboardEvent& event) override {
    // The same contents announced again (the office's window getting the keyboard back, on
    // Wayland) are no new copy: each copy in the office is an object of its own.
    Reference<XInterface> contents(event.Contents, UNO_QUERY);
    {
      std::lock_guard<std::mutex> hold(lock_);
      if (contents.is() && contents == last_) return;
      last_ = contents;
    }
    Copied copy;
    try {
      if (event.Contents.is()) {
        copy.madeInOffice = offersOfficeFormats(event.Contents);
        if (event.Contents->isDataFlavorSupported(textFlavour())) {
          OUString value;
          event.Contents->getTransferData(textFlavour()) >>= value;
          copy.text = toText(value);
        }
      }
    } catch (const Exception&) {
      // Not text, or its owner is gone: an empty clipboard for the loop.
    }
    sink_->deliver(std::move(copy));
  }
  void SAL_CALL disposing(const lang::EventObject&) override {}

 private:
  std::shared_ptr<Sink> sink_;
  std::mutex lock_;
  Reference<XInterface> last_;
};

class PlainText : public cppu::WeakImplHelper1<dt::XTransferable> {
 public:
  explicit PlainText(OUString text) : text_(std::move(text)) {}
  Any SAL_CALL getTransferData(const dt::DataFlavor& flavour) override {
    if (!isDataFlavorSupported(flavour)) throw dt::UnsupportedFlavorException();
    return Any(text_);
  }
  Sequence<dt::DataFlavor> SAL_CALL getTransferDataFlavors() override {
    Sequence<dt::DataFlavor> flavours(1);
    flavours.getArray()[0] = textFlavour();
    return flavours;
  }
  sal_Bool SAL_CALL isDataFlavorSupported(const dt::DataFlavor& flavour) override {
    return flavour.MimeType.equalsIgnoreAsciiCase(ascii(kUtf16Text));
  }

 private:
  OUString text_;
};

// A question only the office's main thread answers: the office calls it from its event loop.
struct Probe {
  std::mutex lock;
  std::condition_variable answered;
  bool done = false;
  std::chrono::steady_clock::time_point asked = std::chrono::steady_clock::now();
};

class ProbeCallback : public cppu::WeakImplHelper1<awt::XCallback> {
 public:
  explicit ProbeCallback(std::shared_ptr<Probe> probe) : probe_(std::move(probe)) {}
  void SAL_CALL notify(const Any&) override {
    std::lock_guard<std::mutex> hold(probe_->lock);
    probe_->done = true;
    probe_->answered.notify_all();
  }

 private:
  std::shared_ptr<Probe> probe_;
};

}  // namespace

// The references the interface thread reads while the watching thread may replace them:
// taken under the lock, called outside it, so a call that waits on the office never holds it.
struct Held {
  Reference<cb::XSystemClipboard> clipboard;
  Reference<cb::XClipboardListener> listener;
  Reference<awt::XExtendedToolkit> toolkit;
  Reference<frame::XFramesSupplier> desktop;
  Reference<awt::XRequestCallback> async;
};

struct OfficeWatch::Impl {
  Impl(std::string pipe, bool askRunningOffice)
      : connection(ConnectionOptions{std::move(pipe), askRunningOffice, false}) {}
  OfficeConnection connection;  // used by the attaching thread alone
  std::shared_ptr<Sink> sink = std::make_shared<Sink>();
  mutable std::mutex lock;
  Held held;
  std::mutex probeLock;
  std::shared_ptr<Probe> probe;  // the main-thread question last asked
  std::shared_ptr<Probe> currentProbe() {
    std::lock_guard<std::mutex> hold(probeLock);
    return probe;
  }

  Held snapshot() const {
    std::lock_guard<std::mutex> hold(lock);
    return held;
  }
  std::optional<Box> writerWindow;  // under `lock`
  void letGo() {
    Held old;
    {
      std::lock_guard<std::mutex> hold(lock);
      std::swap(old, held);
    }
    if (old.clipboard.is() && old.listener.is()) {
      try {
        old.clipboard->removeClipboardListener(old.listener);
      } catch (const Exception&) {
      }
    }
    connection.drop();
  }
};

OfficeWatch::OfficeWatch(std::string pipeName, std::function<void(Copied)> copied, bool askRunningOffice)
    : impl_(std::make_unique<Impl>(std::move(pipeName), askRunningOffice)) {
  impl_->sink->copied = std::move(copied);
}

OfficeWatch::~OfficeWatch() {
  impl_->sink->close();
  impl_->letGo();
}

bool OfficeWatch::attached() const { return impl_->snapshot().listener.is(); }

bool OfficeWatch::attach() {
  Impl& s = *impl_;
  if (attached()) return true;
  try {
    Reference<XComponentContext> context = s.connection.context();
    Held next;
    next.desktop.set(s.connection.desktop(), UNO_QUERY_THROW);
    // A listener added while the office is still starting is never called: wait for its
    // first window.
    if (Reference<container::XIndexAccess>(next.desktop->getFrames(), UNO_QUERY_THROW)->getCount() == 0) {
      s.letGo();
      return false;
    }
    // The system clipboard and the toolkit are made on the office's main thread: made from a
    // bridge thread, KDE's interface builds their Qt objects on the wrong thread ("Cannot set
    // parent, new parent is in a different thread") and an office that is just starting may
    // go down with them.
    s.connection.onMainThread(
        [&] {
          next.clipboard.set(context->getServiceManager()->createInstanceWithContext(
                                 ascii("com.sun.star.datatransfer.clipboard.SystemClipboard"), context),
                             UNO_QUERY_THROW);
          next.toolkit.set(awt::Toolkit::create(context), UNO_QUERY_THROW);
          next.listener.set(new ClipboardListener(s.sink));
          next.clipboard->addClipboardListener(next.listener);
        },
        5000);
    next.async = awt::AsyncCallback::create(context);
    std::lock_guard<std::mutex> hold(s.lock);
    s.held = next;
    return true;
  } catch (const WordError&) {
  } catch (const Exception&) {
  }
  s.letGo();
  return false;
}

bool OfficeWatch::alive() {
  if (!attached()) return false;
  if (impl_->connection.checkAlive()) return true;
  impl_->letGo();
  return false;
}

bool OfficeWatch::answers(std::chrono::milliseconds limit) {
  Impl& s = *impl_;
  const Held held = s.snapshot();
  if (!held.async.is()) return false;
  // A question still unanswered is waited for again rather than asked anew: a stuck office
  // would otherwise gather one pending question a poll.
  std::shared_ptr<Probe> probe = s.currentProbe();
  bool answered = false;
  if (probe) {
    std::lock_guard<std::mutex> hold(probe->lock);
    answered = probe->done;
  }
  // A question left unanswered for long is asked once more, should the office have dropped
  // it; the silence is still counted from the first.
  const bool stale = probe && !answered && std::chrono::steady_clock::now() - probe->asked > std::chrono::seconds(5);
  if (!probe || answered || stale) {
    const auto since = stale ? probe->asked : std::chrono::steady_clock::now();
    probe = std::make_shared<Probe>();
    probe->asked = since;
    {
      std::lock_guard<std::mutex> hold(s.probeLock);
      s.probe = probe;
    }
    try {
      held.async->addCallback(Reference<awt::XCallback>(new ProbeCallback(probe)), Any());
    } catch (const Exception&) {
      return false;
    }
  }
  std::unique_lock<std::mutex> hold(probe->lock);
  return probe->answered.wait_for(hold, limit, [&] { return probe->done; });
}

std::chrono::milliseconds OfficeWatch::unansweredFor() {
  std::shared_ptr<Probe> probe = impl_->currentProbe();
  if (!probe) return std::chrono::milliseconds(0);
  std::lock_guard<std::mutex> hold(probe->lock);
  if (probe->done) return std::chrono::milliseconds(0);
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - probe->asked);
}

bool OfficeWatch::awaitAnswer(std::chrono::milliseconds limit) {
  std::shared_ptr<Probe> probe = impl_->currentProbe();
  if (!probe) return true;
  std::unique_lock<std::mutex> hold(probe->lock);
  return probe->answered.wait_for(hold, limit, [&] { return probe->done; });
}

bool OfficeWatch::hasWriterDocument() {
  const Held s = impl_->snapshot();
  if (!s.desktop.is()) return false;
  try {
    Reference<container::XIndexAccess> frames(s.desktop->getFrames(), UNO_QUERY_THROW);
    for (sal_Int32 i = 0; i < frames->getCount(); ++i) {
      Reference<frame::XFrame> frame(frames->getByIndex(i), UNO_QUERY);
      Reference<frame::XController> controller = frame.is() ? frame->getController() : nullptr;
      if (controller.is() && Reference<text::XTextDocument>(controller->getModel(), UNO_QUERY).is()) return true;
    }
  } catch (const Exception&) {
  } catch (const WordError&) {
  }
  return false;
}

Text OfficeWatch::activeWriterTitle(const Text& marker) {
  const Held s = impl_->snapshot();
  if (!s.toolkit.is() || !s.desktop.is()) return {};
  try {
    Reference<XInterface> active(s.toolkit->getActiveTopWindow(), UNO_QUERY);
    if (!active.is()) return {};
    Reference<container::XIndexAccess> frames(s.desktop->getFrames(), UNO_QUERY_THROW);
    for (sal_Int32 i = 0; i < frames->getCount(); ++i) {
      Reference<frame::XFrame> frame(frames->getByIndex(i), UNO_QUERY);
      if (!frame.is() || Reference<XInterface>(frame->getContainerWindow(), UNO_QUERY) != active) continue;
      Reference<frame::XController> controller = frame->getController();
      if (!controller.is()) return {};
      Reference<text::XTextDocument> document(controller->getModel(), UNO_QUERY);
      if (!document.is()) return {};
      const awt::Rectangle r = frame->getContainerWindow()->getPosSize();
      {
        std::lock_guard<std::mutex> hold(impl_->lock);
        impl_->writerWindow = Box{r.X, r.Y, r.Width, r.Height};
      }
      OUString title;
      Reference<beans::XPropertySet>(frame, UNO_QUERY_THROW)->getPropertyValue(ascii("Title")) >>= title;
      Text result = toText(title);
      if (result.find(marker) == Text::npos) result += u" - " + marker;
      return result;
    }
  } catch (const Exception&) {
  } catch (const WordError&) {
  }
  return {};
}

std::optional<Box> OfficeWatch::lastWriterWindow() const {
  std::lock_guard<std::mutex> hold(impl_->lock);
  return impl_->writerWindow;
}

void OfficeWatch::setText(const Text& text) {
  const Held s = impl_->snapshot();
  if (!s.clipboard.is()) return;
  try {
    s.clipboard->setContents(Reference<dt::XTransferable>(new PlainText(ou(text))),
                                  Reference<cb::XClipboardOwner>());
  } catch (const Exception&) {
  }
}

}  // namespace zeloran::office
