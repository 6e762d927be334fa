#include "platform/office/OfficeWatch.h"

#include <com/sun/star/awt/Toolkit.hpp>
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

// Where the listener hands the copied text; emptied when the watch lets go, since the office
// may still call a listener it holds.
struct Sink {
  std::mutex lock;
  std::function<void(Text)> copied;
  void deliver(Text text) {
    std::lock_guard<std::mutex> hold(lock);
    if (copied) copied(std::move(text));
  }
  void close() {
    std::lock_guard<std::mutex> hold(lock);
    copied = nullptr;
  }
};

class ClipboardListener : public cppu::WeakImplHelper1<cb::XClipboardListener> {
 public:
  explicit ClipboardListener(std::shared_ptr<Sink> sink) : sink_(std::move(sink)) {}
  // Runs on the office's main thread, the one thread where reading the text is safe.
  void SAL_CALL changedContents(const cb::ClipboardEvent& event) override {
    Text text;
    try {
      if (event.Contents.is() && event.Contents->isDataFlavorSupported(textFlavour())) {
        OUString value;
        event.Contents->getTransferData(textFlavour()) >>= value;
        text = toText(value);
      }
    } catch (const Exception&) {
      // Not text, or its owner is gone: an empty clipboard for the loop.
    }
    sink_->deliver(std::move(text));
  }
  void SAL_CALL disposing(const lang::EventObject&) override {}

 private:
  std::shared_ptr<Sink> sink_;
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

}  // namespace

// The references the interface thread reads while the watching thread may replace them:
// taken under the lock, called outside it, so a call that waits on the office never holds it.
struct Held {
  Reference<cb::XSystemClipboard> clipboard;
  Reference<cb::XClipboardListener> listener;
  Reference<awt::XExtendedToolkit> toolkit;
  Reference<frame::XFramesSupplier> desktop;
};

struct OfficeWatch::Impl {
  Impl(std::string pipe, bool askRunningOffice)
      : connection(ConnectionOptions{std::move(pipe), askRunningOffice, false}) {}
  OfficeConnection connection;  // used by the attaching thread alone
  std::shared_ptr<Sink> sink = std::make_shared<Sink>();
  mutable std::mutex lock;
  Held held;

  Held snapshot() const {
    std::lock_guard<std::mutex> hold(lock);
    return held;
  }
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

OfficeWatch::OfficeWatch(std::string pipeName, std::function<void(Text)> copied, bool askRunningOffice)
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
    next.clipboard.set(context->getServiceManager()->createInstanceWithContext(
                           ascii("com.sun.star.datatransfer.clipboard.SystemClipboard"), context),
                       UNO_QUERY_THROW);
    next.toolkit.set(awt::Toolkit::create(context), UNO_QUERY_THROW);
    next.listener.set(new ClipboardListener(s.sink));
    next.clipboard->addClipboardListener(next.listener);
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
