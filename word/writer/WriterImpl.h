// The Writer session's state, shared by its source files (selection, notes, styles, dump).
#pragma once

#include <com/sun/star/document/XUndoManager.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/container/XNameContainer.hpp>
#include <com/sun/star/text/XFootnote.hpp>
#include <com/sun/star/text/XTextDocument.hpp>

#include <optional>
#include <set>
#include <vector>

#include "word/writer/OfficeConnection.h"
#include "word/writer/WriterSession.h"

namespace zeloran {

using namespace unohelp;

// Writer's programmatic name of "no character style".
inline const char* const kDefaultCharStyle = "Standard";
constexpr int kStyleExistsAlready = 5173;
constexpr int kNotAvailableHere = 4605;

// What the next typed text carries: character style and direct complex-script font.
struct Typing {
  Text style;
  Text fontBi;
};

// Text typed during an insertion that has not reached the document yet, with what it carries.
struct PendingRun {
  Text text;
  Typing attrs;
};

// Where the insertion point stands against a note's own number, which Writer draws from
// the note settings and keeps out of the note's text.
enum class NumberSpot {
  None,      // elsewhere
  Before,    // just before the number (the note text's start is just after it)
  After,     // just after it: text typed here decorates the number
  Selected,  // the selection runs from before the number to the cursor's far end
};

struct WriterSession::Impl {
  explicit Impl(const WriterOptions& options);

  office::OfficeConnection office;
  std::function<bool()> answering;  // the gate; none: every call goes to the office
  Reference<text::XTextDocument> doc;
  Reference<frame::XModel> model;
  Reference<document::XUndoManager> undoManager;
  Reference<container::XNameContainer> charStyles;

  // The selection: a cursor in the main text or in one note's text.
  Reference<text::XText> story;
  Reference<text::XFootnote> note;  // null in the main text
  bool inEndnote = false;
  Reference<text::XTextCursor> cursor;
  NumberSpot spot = NumberSpot::None;
  Typing typing;
  // The typing attributes are to be read from the document at the insertion point before
  // they are next used (and cleared there when a selection holds the insertion point).
  bool typingStale = false;
  bool staleTypingClears = false;

  // The number decoration being typed for the current note kind, and whether the note
  // settings still wait for it.
  Text prefix, suffix;
  bool decorationPending = false;
  bool decorationOfEndnote = false;

  // Text typed during an insertion waits here while nothing else is asked of the document:
  // each office call is a round trip, and a verse typed run by run would cost several each.
  // It goes into the document, at the insertion point, before any other operation; a
  // cancelled insertion drops it. The insertion point is collapsed while text waits.
  std::vector<PendingRun> pending;
  void sendPending();
  void insertRun(const OUString& text, const Typing& attrs);

  // The insertion under way.
  int groupDepth = 0;
  // Styles seen in the document since the insertion began: asked once per insertion.
  std::set<Text> knownStyles;
  sal_Int32 undoCountAtBegin = 0;
  Text groupName;
  // The selection the insertion began with, to select again when it is taken back.
  Reference<text::XText> groupStory;
  Reference<text::XTextCursor> groupStart;
  OUString groupText;
  void rememberGroupSelection();
  void restoreGroupSelection();

  // Every operation runs through here: it reaches the office and the document, reads the
  // writer's selection when no insertion is under way, sends the waiting text, and turns
  // office failures into Word's error numbers (462 when the office or the document is gone).
  template <class F>
  auto run(F&& operation) -> decltype(operation()) {
    return guarded(true, operation);
  }
  // The same for operations that add to the waiting text or ask nothing of the document.
  template <class F>
  auto runTyping(F&& operation) -> decltype(operation()) {
    return guarded(false, operation);
  }
  // The same for giving the insertion point a style, which replaces its typing attributes.
  template <class F>
  auto runStyling(F&& operation) -> decltype(operation()) {
    return guarded(false, operation, false);
  }
  template <class F>
  auto guarded(bool sendWaitingText, F& operation, bool readTyping = true) -> decltype(operation());

  void bind();
  // The open Writer document already bound, else the newest of the office's frames; none when
  // no Writer document is open.
  Reference<text::XTextDocument> openTextDocument(const Reference<frame::XDesktop2>& desktop);
  void bindDocument(const Reference<text::XTextDocument>& document);
  void readViewSelection();
  void showSelection();
  // The page style of the page the insertion point is on.
  Reference<beans::XPropertySet> pageStyle();
  void lost();
  [[noreturn]] void fail(const Exception& failure, bool disposed = false);

  // --- Selection helpers (WriterSelection.cpp) ---
  bool collapsed() const;
  bool atStoryStart();
  void setCursor(const Reference<text::XText>& text, const Reference<text::XTextRange>& at);
  void enterStory(const Reference<text::XText>& text);
  Typing typingAt(const Reference<text::XTextRange>& at, bool forward);
  void refreshTyping();
  void resolveTyping();
  void deleteSelection();
  void insertText(const Text& text);

  // --- Notes (WriterNotes.cpp) ---
  Reference<beans::XPropertySet> noteSettings(bool endnote);
  Reference<beans::XPropertySet> noteParagraphStyle(bool endnote);
  // Asked of the document once: footnotes and endnotes.
  Reference<beans::XPropertySet> noteSettingsOf[2], noteStyleOf[2];
  void decorate(const Text& text);
  void writeDecoration();
  void setNumberStyle(const Text& style);
  void restoreNoteNumbers();

  // --- Styles (WriterStyles.cpp) ---
  bool styleExists(const Text& name);
  Reference<beans::XPropertySet> requireStyle(const Text& name);
};

[[noreturn]] void throwStyleMissing(const Text& name);
// Closes the blank document an office we started opened for itself, once the document
// written into is open beside it, if nobody has touched it (WriterDocuments.cpp).
void closeUntouchedBlank(const Reference<frame::XDesktop2>& desktop, const Reference<text::XTextDocument>& keep);
sal_Int16 writerParaAdjust(int wordAlignment);

template <class F>
auto WriterSession::Impl::guarded(bool sendWaitingText, F& operation, bool readTyping) -> decltype(operation()) {
  try {
    bind();
    if (sendWaitingText) sendPending();
    if (readTyping) resolveTyping();
    if constexpr (std::is_void_v<decltype(operation())>) {
      operation();
      if (groupDepth == 0) showSelection();
    } else {
      auto result = operation();
      if (groupDepth == 0) showSelection();
      return result;
    }
  } catch (const WordError& failure) {
    if (failure.number() == kWordGone) lost();
    throw;
  } catch (const lang::DisposedException& failure) {
    fail(failure, true);
  } catch (const Exception& failure) {
    fail(failure);
  }
}

}  // namespace zeloran
