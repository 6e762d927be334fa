// The Writer session: reaching the document, the writer's selection, undo groups, and the
// document-level calls. Editing at the insertion point is in WriterSelection.cpp, notes in
// WriterNotes.cpp, styles and paragraph formats in WriterStyles.cpp.
#include "word/writer/WriterImpl.h"

#include <com/sun/star/awt/XTopWindow.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XFramesSupplier.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/text/ControlCharacter.hpp>
#include <com/sun/star/text/XTextViewCursorSupplier.hpp>
#include <com/sun/star/document/XUndoManagerSupplier.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>
#include <osl/file.hxx>

namespace zeloran {

WriterSession::Impl::Impl(const WriterOptions& o)
    : office(office::ConnectionOptions{o.pipeName, o.askRunningOffice, o.startOffice}) {}

void WriterSession::Impl::bind() {
  // An insertion under way is finished whatever the gate says: stopped half-way it would leave
  // half a verse in the document.
  if (groupDepth == 0 && answering && !answering()) throw WordError(kWordGone, "the office does not answer");
  Reference<frame::XDesktop2> desktop = office.desktop();
  if (groupDepth > 0) {
    // An insertion stays in the document it began in, with the selection it holds.
    if (!doc.is()) throw WordError(kWordGone, "the document was closed");
    return;
  }
  // Word writes into the active document: follow the writer to the Writer document in front.
  Reference<text::XTextDocument> current(desktop->getCurrentComponent(), UNO_QUERY);
  // While no office window is active (another program, or our own toolbar, has the focus;
  // under GTK 3 at every start) the office names no current component. Word's active
  // document has no such gap: keep the document already bound while it is open, or take the
  // Writer document of the office's frames, the newest first.
  if (!current.is()) current = openTextDocument(desktop);
  if (current.is() && current != doc) bindDocument(current);
  if (!current.is() && doc.is()) lost();  // the bound document was closed
  if (!doc.is()) throw WordError(kNoDocumentOpen, "no Writer document is open");
  readViewSelection();
}

Reference<text::XTextDocument> WriterSession::Impl::openTextDocument(const Reference<frame::XDesktop2>& desktop) {
  Reference<container::XIndexAccess> frames(Reference<frame::XFramesSupplier>(desktop, UNO_QUERY_THROW)->getFrames(),
                                            UNO_QUERY_THROW);
  Reference<text::XTextDocument> newest;
  for (sal_Int32 i = 0; i < frames->getCount(); ++i) {
    Reference<frame::XFrame> frame(frames->getByIndex(i), UNO_QUERY);
    if (!frame.is()) continue;
    Reference<frame::XController> controller = frame->getController();
    if (!controller.is()) continue;
    Reference<text::XTextDocument> document(controller->getModel(), UNO_QUERY);
    if (!document.is()) continue;
    if (document == doc) return doc;
    newest = document;
  }
  return newest;
}

void WriterSession::Impl::bindDocument(const Reference<text::XTextDocument>& document) {
  lost();
  doc = document;
  model.set(document, UNO_QUERY_THROW);
  undoManager = Reference<document::XUndoManagerSupplier>(document, UNO_QUERY_THROW)->getUndoManager();
  Reference<style::XStyleFamiliesSupplier> families(document, UNO_QUERY_THROW);
  charStyles.set(families->getStyleFamilies()->getByName(ascii("CharacterStyles")), UNO_QUERY_THROW);
  try {
    restoreNoteNumbers();
  } catch (const Exception&) {
    // The numbers then read as the file has them, until the next note the program writes.
  }
}

void WriterSession::Impl::readViewSelection() {
  Reference<frame::XController> controller = model->getCurrentController();
  if (!controller.is()) throw WordError(kWordOtherFailure, "the document has no window");
  Reference<view::XSelectionSupplier> selection(controller, UNO_QUERY_THROW);
  Reference<container::XIndexAccess> ranges(selection->getSelection(), UNO_QUERY);
  Reference<text::XTextRange> first;
  if (ranges.is() && ranges->getCount() > 0) first.set(ranges->getByIndex(0), UNO_QUERY);
  if (!first.is()) {  // a picture or a frame is selected: its text position counts
    Reference<text::XTextViewCursorSupplier> views(controller, UNO_QUERY_THROW);
    first = range(views->getViewCursor());
  }
  setCursor(first->getText(), first);
}

Reference<beans::XPropertySet> WriterSession::Impl::pageStyle() {
  Reference<style::XStyleFamiliesSupplier> families(doc, UNO_QUERY_THROW);
  Reference<container::XNameAccess> pages(families->getStyleFamilies()->getByName(ascii("PageStyles")), UNO_QUERY_THROW);
  OUString name;
  Reference<beans::XPropertySet>(cursor, UNO_QUERY_THROW)->getPropertyValue(ascii("PageStyleName")) >>= name;
  return Reference<beans::XPropertySet>(pages->getByName(name), UNO_QUERY_THROW);
}

void WriterSession::Impl::showSelection() {
  if (!cursor.is() || !model.is()) return;
  Reference<view::XSelectionSupplier> selection(model->getCurrentController(), UNO_QUERY);
  if (selection.is()) selection->select(Any(range(cursor)));
}

void WriterSession::Impl::lost() {
  doc.clear();
  model.clear();
  undoManager.clear();
  charStyles.clear();
  for (int kind : {0, 1}) {
    noteSettingsOf[kind].clear();
    noteStyleOf[kind].clear();
  }
  story.clear();
  note.clear();
  cursor.clear();
  spot = NumberSpot::None;
  typing = Typing{};
  typingStale = false;
  pending.clear();
  knownStyles.clear();
  decorationPending = false;
  groupDepth = 0;
}

void WriterSession::Impl::fail(const Exception& failure, bool disposed) {
  // Asked even when the call said disposed: a dead bridge must be dropped, or every later
  // call would go to it rather than to the next office on the pipe.
  bool gone = !office.checkAlive() || disposed;
  if (!gone && model.is()) {
    try {
      model->getURL();  // a document closed under us answers no more
    } catch (const Exception&) {
      gone = true;
    }
  }
  if (gone) {
    lost();
    throw WordError(kWordGone, "the office or the document is gone: " + utf8(failure.Message));
  }
  throw WordError(kWordOtherFailure, utf8(failure.Message));
}

WriterSession::WriterSession(WriterOptions options) : impl_(std::make_unique<Impl>(options)) {}

void WriterSession::gate(std::function<bool()> answering) { impl_->answering = std::move(answering); }

void WriterSession::whenMainThreadAnswers(std::function<void()> answered) {
  impl_->office.whenMainThreadAnswers(std::move(answered));
}

WriterSession::~WriterSession() = default;

// --- Connection ---

void WriterSession::requireActiveDocument() {
  impl_->run([] {});
}

// Writer's own version ("7.4") would read as older than Word 2010 to the version check;
// every Writer that speaks UNO this way is a current word processor.
Text WriterSession::applicationVersion() {
  impl_->run([] {});
  return u"16.0";
}

void WriterSession::requireSelection() {
  impl_->run([] {});
}

// No keyboard to switch from here: the text the program types carries the Arabic
// complex-script locale instead (see insertText).
void WriterSession::switchKeyboardToArabic() {
  impl_->run([] {});
}

void WriterSession::activate() {
  impl_->run([&] {
    Reference<frame::XFrame> frame = impl_->model->getCurrentController()->getFrame();
    Reference<awt::XWindow> window = frame->getContainerWindow();
    // Window steps belong to the office's main thread: KDE's interface makes Qt objects for
    // them, which must not be made from a bridge thread.
    impl_->office.onMainThread(
        [&] {
          if (Reference<awt::XTopWindow> top{window, UNO_QUERY}; top.is()) top->toFront();
          window->setFocus();
        },
        5000);
  });
}

Text WriterSession::windowTitleMarker() const { return u"LibreOffice Writer"; }

// --- Undo groups ---

void WriterSession::beginUndoGroup(const Text& name) {
  impl_->run([&] {
    Impl& s = *impl_;
    if (s.groupDepth == 0) {
      s.knownStyles.clear();
      s.groupName = name;
      s.rememberGroupSelection();
      s.undoCountAtBegin = s.undoManager->getAllUndoActionTitles().getLength();
      s.undoManager->enterUndoContext(ou(name));
      s.model->lockControllers();  // the view redraws once, at the end
    }
    ++s.groupDepth;
  });
}

void WriterSession::endUndoGroup() {
  impl_->run([&] {
    Impl& s = *impl_;
    if (s.groupDepth == 0 || --s.groupDepth > 0) return;
    s.writeDecoration();
    s.model->unlockControllers();
    s.undoManager->leaveUndoContext();
  });
}

void WriterSession::cancelUndoGroup() {
  impl_->runTyping([&] {
    Impl& s = *impl_;
    if (s.groupDepth == 0) return;
    s.pending.clear();  // taken back before it reached the document
    s.groupDepth = 0;
    s.writeDecoration();  // inside the group, for the undo to take it back with the rest
    s.model->unlockControllers();
    s.undoManager->leaveUndoContext();
    // An empty group leaves no entry: undoing then would take back the writer's own work.
    if (s.undoManager->getAllUndoActionTitles().getLength() > s.undoCountAtBegin) s.undoManager->undo();
    s.restoreGroupSelection();
  });
}

void WriterSession::Impl::rememberGroupSelection() {
  groupStory = story;
  groupStart = story->createTextCursorByRange(cursor->getStart());
  groupText = cursor->getString();
}

// Undo gives the text back but not the selection: the start kept from the beginning of the
// insertion stands before or after the text given back; the one holding it is selected.
void WriterSession::Impl::restoreGroupSelection() {
  const sal_Int32 length = groupText.getLength();
  for (bool before : {true, false}) {
    Reference<text::XTextCursor> c = groupStory->createTextCursorByRange(range(groupStart));
    if (!before && !c->goLeft(length, false)) continue;
    c->goRight(length, true);
    if (c->getString() == groupText) {
      setCursor(groupStory, range(c));
      return;
    }
  }
  readViewSelection();
}

// --- Documents ---

namespace {
Sequence<beans::PropertyValue> sequence(std::initializer_list<beans::PropertyValue> values) {
  return Sequence<beans::PropertyValue>(values.begin(), static_cast<sal_Int32>(values.size()));
}
}  // namespace

void WriterSession::newDocument() {
  Impl& s = *impl_;
  try {
    Reference<frame::XComponentLoader> loader(s.office.desktop(), UNO_QUERY_THROW);
    Reference<text::XTextDocument> document;
    s.office.onMainThread([&] {
      document.set(loader->loadComponentFromURL(ascii("private:factory/swriter"), ascii("_blank"), 0,
                                                Sequence<beans::PropertyValue>()),
                   UNO_QUERY_THROW);
      s.bindDocument(document);
      s.readViewSelection();
    });
    if (s.office.startedOffice()) closeUntouchedBlank(s.office.desktop(), document);
  } catch (const Exception& failure) {
    s.fail(failure);
  }
}

void WriterSession::closeDocument() {
  try {
    // A document closed under our own locks keeps a dangling action context in the office,
    // which can bring the office down later: give them back first.
    impl_->pending.clear();
    if (impl_->groupDepth > 0 && impl_->model.is()) {
      impl_->groupDepth = 0;
      impl_->model->unlockControllers();
      impl_->undoManager->leaveUndoContext();
    }
  } catch (const Exception&) {
  }
  try {
    // A window is closed on the office's main thread, as it was opened (onMainThread).
    if (impl_->doc.is())
      impl_->office.onMainThread([&] { Reference<util::XCloseable>(impl_->doc, UNO_QUERY_THROW)->close(true); });
  } catch (const Exception&) {
  } catch (const WordError&) {
  }
  impl_->lost();
}

void WriterSession::typeParagraph() {
  impl_->run([&] {
    Impl& s = *impl_;
    s.deleteSelection();
    s.story->insertControlCharacter(range(s.cursor), text::ControlCharacter::PARAGRAPH_BREAK, false);
    s.cursor->collapseToEnd();
  });
}

void WriterSession::undo() {
  impl_->run([&] {
    impl_->undoManager->undo();
    impl_->readViewSelection();
  });
}

void WriterSession::saveAs(const std::filesystem::path& file, const std::string& filter) {
  impl_->run([&] {
    OUString url;
    osl::FileBase::getFileURLFromSystemPath(OUString::fromUtf8(std::filesystem::absolute(file).string().c_str()), url);
    Reference<frame::XStorable>(impl_->doc, UNO_QUERY_THROW)
        ->storeToURL(url, sequence({property("FilterName", Any(ascii(filter.c_str()))),
                                    property("Overwrite", Any(true))}));
  });
}

}  // namespace zeloran
