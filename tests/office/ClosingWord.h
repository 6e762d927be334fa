// A word session that forwards every call and, at the n-th typing, lets the writer close
// the document first: the document goes away in the middle of an insertion.
#pragma once

#include <functional>

#include "word/WordSession.h"

namespace zeloran::testing {

// Wraps another session so that a test can make the document vanish at a chosen point of an
// insertion. Calls go straight to the inner session, with their results and exceptions coming back
// unchanged; typeText alone also counts down and runs the close callback once, just before the
// chosen text is passed on.
class ClosingWord : public WordSession {
 public:
  // closeAtTyping counts from 1: with 3, two texts go through and the callback runs ahead of the
  // third. Zero or a negative number starts below the trigger, so the wrapper then only forwards.
  ClosingWord(WordSession& inner, int closeAtTyping, std::function<void()> close)
      : w_(inner), left_(closeAtTyping), close_(std::move(close)) {}

  void requireActiveDocument() override { w_.requireActiveDocument(); }
  Text applicationVersion() override { return w_.applicationVersion(); }
  void requireSelection() override { w_.requireSelection(); }
  void switchKeyboardToArabic() override { w_.switchKeyboardToArabic(); }
  void activate() override { w_.activate(); }
  Text windowTitleMarker() const override { return w_.windowTitleMarker(); }
  void setSelectionStyle(const Text& s) override { w_.setSelectionStyle(s); }
  void setFontNameBi(const Text& f) override { w_.setFontNameBi(f); }
  void typeText(const Text& t) override {
    // The count drops before the test, so later calls go below zero and do not close again, nor
    // does a typeText made from inside the callback. Empty texts count too; typeBackspace does
    // not.
    if (--left_ == 0) close_();
    // Still forwarded after the close, so the caller meets whatever the inner session does without
    // its document.
    w_.typeText(t);
  }
  void typeBackspace() override { w_.typeBackspace(); }
  void rtlPara() override { w_.rtlPara(); }
  Text selectionText() override { return w_.selectionText(); }
  void homeKey(MoveUnit u, bool x) override { w_.homeKey(u, x); }
  void endKey(MoveUnit u, bool x) override { w_.endKey(u, x); }
  void moveRight(MoveUnit u, int c, bool x) override { w_.moveRight(u, c, x); }
  void moveLeft(MoveUnit u, int c, bool x) override { w_.moveLeft(u, c, x); }
  void wholeStory() override { w_.wholeStory(); }
  void moveDown(MoveUnit u, int c) override { w_.moveDown(u, c); }
  void setParagraphAlignment(int a) override { w_.setParagraphAlignment(a); }
  void setFootnoteOptions(const NoteOptions& o) override { w_.setFootnoteOptions(o); }
  void addFootnote() override { w_.addFootnote(); }
  void setEndnoteOptions(const NoteOptions& o) override { w_.setEndnoteOptions(o); }
  void addEndnote() override { w_.addEndnote(); }
  void leaveNote() override { w_.leaveNote(); }
  void addCharacterStyle(const Text& n) override { w_.addCharacterStyle(n); }
  bool hasStyle(const Text& n) override { return w_.hasStyle(n); }
  void setStyleFont(const Text& n, FontProperty p, const FontValue& v) override { w_.setStyleFont(n, p, v); }
  void applyNumberedList(const ListLevelFormat& l) override { w_.applyNumberedList(l); }
  void setSelectionParagraphFormat(const ParagraphFormat& f) override { w_.setSelectionParagraphFormat(f); }
  void beginUndoGroup(const Text& n) override { w_.beginUndoGroup(n); }
  void endUndoGroup() override { w_.endUndoGroup(); }
  void cancelUndoGroup() override { w_.cancelUndoGroup(); }

 private:
  // Held by reference, not owned: the inner session must outlive this wrapper.
  WordSession& w_;
  int left_;
  std::function<void()> close_;
};

}  // namespace zeloran::testing
