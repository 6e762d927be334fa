// Word over its automation interface: every operation of the program as the late-bound
// call Word's object model offers for it, on the running "Word.Application".
//
// COM is used from the thread that made the session (the interface thread), in a
// single-threaded apartment that the session enters and leaves. A failing call throws
// WordError with Word's own error number (5941 a missing style, 462 Word gone).
#pragma once

#include <functional>
#include <memory>

#include "word/WordSession.h"
#include "word/com/Dispatch.h"

namespace zeloran::com {

class ComWordSession : public WordSession {
 public:
  // Starts a Word of its own, a new process each time (CreateObject("Word.Application")).
  using Starter = std::function<Dispatch()>;

  // Attaches to the running Word on first use, and again after Word was restarted.
  ComWordSession();
  // Over a given application object (Word's, or a scripted stand-in); `start` stands in for
  // starting a new Word (none given: a new Word cannot be started).
  explicit ComWordSession(IDispatch* application, Starter start = {});
  ~ComWordSession() override;
  ComWordSession(const ComWordSession&) = delete;
  ComWordSession& operator=(const ComWordSession&) = delete;

  // True when a Word is running to attach to.
  static bool wordIsRunning();

  void requireActiveDocument() override;
  Text applicationVersion() override;
  void requireSelection() override;
  void switchKeyboardToArabic() override;
  void activate() override;
  Text windowTitleMarker() const override { return u"Word"; }

  // Each way to a document starts a Word of its own, made visible, which the session keeps
  // as its Word; a Word started for a document that then failed is quit again.
  void newDocument() override;
  void newDocumentFromTemplate(const std::filesystem::path& file) override;
  void openDocument(const std::filesystem::path& file) override;
  // Read from a hidden Word started for it and quit afterwards.
  std::vector<RecentFile> recentFiles() override;
  void showApplication() override;

  void setSelectionStyle(const Text& styleName) override;
  void setFontNameBi(const Text& family) override;
  void typeText(const Text& text) override;
  void typeBackspace() override;
  void rtlPara() override;
  Text selectionText() override;
  void homeKey(MoveUnit unit, bool extend) override;
  void endKey(MoveUnit unit, bool extend) override;
  void moveRight(MoveUnit unit, int count, bool extend) override;
  void moveLeft(MoveUnit unit, int count, bool extend) override;
  void wholeStory() override;
  void moveDown(MoveUnit unit, int count) override;
  void setParagraphAlignment(int alignment) override;
  bool paragraphLeftToRight() override;
  bool selectionIsWholeParagraph() override;
  void setHeadingLevel(int level) override;

  void setFootnoteOptions(const NoteOptions& options) override;
  void addFootnote() override;
  void setEndnoteOptions(const NoteOptions& options) override;
  void addEndnote() override;
  void leaveNote() override;

  void addCharacterStyle(const Text& name) override;
  bool hasStyle(const Text& name) override;
  void setStyleFont(const Text& styleName, FontProperty property, const FontValue& value) override;
  void applyNumberedList(const ListLevelFormat& level) override;
  void setSelectionParagraphFormat(const ParagraphFormat& format) override;

  void beginUndoGroup(const Text& name) override;
  void endUndoGroup() override;
  void cancelUndoGroup() override;

 private:
  Dispatch application();  // Word's Application object, attached when needed
  Dispatch document();     // Application.ActiveDocument
  Dispatch selection();    // Application.ActiveWindow.Selection
  Dispatch style(const Text& name);  // ActiveDocument.Styles(name)
  Dispatch wholeContent();           // ActiveDocument.Range(Content.Start, Content.End)
  void move(const wchar_t* member, MoveUnit unit, int count, bool extend);
  void setNoteOptions(const Dispatch& options, const NoteOptions& values);
  void checkThread() const;
  Dispatch startWord(bool visible);
  // Runs `step` on a newly started Word; the session keeps that Word when the step succeeds.
  void adoptAfter(Dispatch started, const std::function<void(const Dispatch&)>& step);

  Dispatch application_;
  Starter start_;
  bool attachOnUse_;
  bool comEntered_ = false;
  unsigned long thread_;
};

}  // namespace zeloran::com
