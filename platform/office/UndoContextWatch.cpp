/*
 * Connects to the office on a pipe, takes the undo manager of its current component and passes the
 * title of each undo context left there to a callback. The constructor makes the single attempt to
 * attach. The manager reference it leaves is also the watch's state: set while the listener is
 * registered, empty after a failure. Both listening() and the destructor go by that reference, so
 * a caller learns of a failed connection from listening(), not from an exception.
 */
#include "platform/office/UndoContextWatch.h"

#include <com/sun/star/document/UndoManagerEvent.hpp>
#include <com/sun/star/document/XUndoManager.hpp>
#include <com/sun/star/document/XUndoManagerListener.hpp>
#include <com/sun/star/document/XUndoManagerSupplier.hpp>
#include <cppuhelper/implbase1.hxx>

#include "word/WordSession.h"
#include "word/writer/OfficeConnection.h"

namespace zeloran::office {
namespace {

class Listener : public cppu::WeakImplHelper1<document::XUndoManagerListener> {
 public:
  explicit Listener(std::function<void(Text)> left) : left_(std::move(left)) {}
  void SAL_CALL undoActionAdded(const document::UndoManagerEvent&) override {}
  void SAL_CALL actionUndone(const document::UndoManagerEvent&) override {}
  void SAL_CALL actionRedone(const document::UndoManagerEvent&) override {}
  void SAL_CALL allActionsCleared(const lang::EventObject&) override {}
  void SAL_CALL redoActionsCleared(const lang::EventObject&) override {}
  void SAL_CALL resetAll(const lang::EventObject&) override {}
  void SAL_CALL enteredContext(const document::UndoManagerEvent&) override {}
  void SAL_CALL enteredHiddenContext(const document::UndoManagerEvent&) override {}
  // The one event passed on; hidden and cancelled contexts arrive through handlers of their own
  // and are not reported.
  void SAL_CALL leftContext(const document::UndoManagerEvent& event) override { left_(toText(event.UndoActionTitle)); }
  void SAL_CALL leftHiddenContext(const document::UndoManagerEvent&) override {}
  void SAL_CALL cancelledContext(const document::UndoManagerEvent&) override {}
  void SAL_CALL disposing(const lang::EventObject&) override {}

 private:
  std::function<void(Text)> left_;
};

}  // namespace

struct UndoContextWatch::Impl {
  explicit Impl(const std::string& pipe) : connection(ConnectionOptions{pipe, false, false}) {}
  OfficeConnection connection;
  Reference<document::XUndoManager> manager;
  Reference<document::XUndoManagerListener> listener;
};

UndoContextWatch::UndoContextWatch(const std::string& pipeName, std::function<void(Text)> left)
    : impl_(std::make_unique<Impl>(pipeName)) {
  try {
    // With no current component, or one that supplies no undo manager, the query throws and the
    // watch stays unattached.
    Reference<document::XUndoManagerSupplier> document(impl_->connection.desktop()->getCurrentComponent(),
                                                       UNO_QUERY_THROW);
    impl_->manager = document->getUndoManager();
    impl_->listener.set(new Listener(std::move(left)));
    impl_->manager->addUndoManagerListener(impl_->listener);
  } catch (const Exception&) {
    // Adding the listener can fail after the manager was obtained; clearing it keeps the
    // destructor from removing a listener that was never added.
    impl_->manager.clear();
  } catch (const WordError&) {
    impl_->manager.clear();
  }
}

UndoContextWatch::~UndoContextWatch() {
  if (!impl_->manager.is()) return;
  try {
    // The office may have gone by now, and the exception must not leave a destructor.
    impl_->manager->removeUndoManagerListener(impl_->listener);
  } catch (const Exception&) {
  }
}

bool UndoContextWatch::listening() const { return impl_->manager.is(); }

}  // namespace zeloran::office
