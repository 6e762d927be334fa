// The operations the program performs on the word processor, one interface for every
// back end (the in-memory document, Writer over UNO, Word over COM). A failing operation
// throws WordError carrying Word's error number; callers recover on two of them.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "core/Text.h"

namespace zeloran {

enum WordErrorNumber : int {
  kWordGone = 462,       // the application was closed or cannot be reached
  kStyleMissing = 5941,  // the requested collection member (a style) does not exist
  kWordOtherFailure = 4198,  // any other failed command
  kNoDocumentOpen = 4248,    // the application runs with no document open
};

class WordError : public std::runtime_error {
 public:
  WordError(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// Units of the selection moves, with Word's values.
enum class MoveUnit : int { Character = 1, Word = 2, Line = 5, Story = 6 };

// Font properties a style carries (Word's Font object of a style).
enum class FontProperty {
  Name, NameBi, Size, SizeBi, Bold, BoldBi, Color, Superscript, Subscript, StrikeThrough,
  DoubleStrikeThrough, Hidden, SmallCaps, AllCaps, ItalicBi,
};
// Text for names, double for sizes, bool for flags, int for colours (0x00BBGGRR).
using FontValue = std::variant<Text, double, bool, int>;

// Note numbering and placement, with Word's values.
struct NoteOptions {
  int location = 0;        // 0 page bottom (footnotes), 1 document end (endnotes)
  int numberStyle = 0;     // 0: 1, 2, 3
  int startingNumber = 1;
  int numberingRule = 0;   // 0 continuous, 2 restart on each page
};

// Level 1 of a numbered list template, as the numbered-list action sets it.
struct ListLevelFormat {
  Text numberFormat = u"%1";
  int trailingCharacter = 0;    // 0 a tab
  int numberStyle = 0;          // 0 Arabic digits
  double numberPositionPt = 0;  // points
  int alignment = 1;
  double textPositionPt = 0;
  double tabPositionPt = 9999999;
  int resetOnHigher = 0;
  int startAt = 1;
};

// The paragraph format the numbered-paragraph action sets, in points where a length.
struct ParagraphFormat {
  double leftIndentPt = 0, rightIndentPt = 0, firstLineIndentPt = 0;
  double spaceBefore = 0, spaceAfter = 0;
  int lineSpacingRule = 0;
  int alignment = 0;
  bool widowControl = true, keepWithNext = false, keepTogether = false, pageBreakBefore = false;
  bool noLineNumbers = false, hyphenation = true;
  int outlineLevel = 10;
  int readingOrder = 1;
};

// One entry of the application's recently used files (Word's RecentFiles: Path and Name).
struct RecentFile {
  std::filesystem::path path;  // the full path
  Text name;                   // the file's name as the list shows it
};

class WordSession {
 public:
  virtual ~WordSession() = default;

  // Connection. Each fails (throws) when there is no application, no document or no window.
  virtual void requireActiveDocument() = 0;              // ActiveDocument
  virtual Text applicationVersion() = 0;                 // Application.Version, "14.0"
  virtual void requireSelection() = 0;                   // ActiveWindow.Selection
  virtual void switchKeyboardToArabic() = 0;             // Application.Keyboard(1025)
  virtual void activate() = 0;                           // bring the window to the front
  // The marker that the word processor's window title carries ("Word" for Word).
  virtual Text windowTitleMarker() const = 0;
  // The word processor's name as the program's messages give it to the writer.
  virtual Text processorName() const { return u"الوورد"; }

  // Documents. A new or opened document becomes the active one. A word processor that
  // cannot do one of these fails it with kWordOtherFailure.
  virtual void newDocument() { notAvailable(); }  // Documents.Add
  // Documents.Add(Template, NewTemplate = false): a new untitled document made from the
  // template file, never the template itself.
  virtual void newDocumentFromTemplate(const std::filesystem::path& file) { notAvailable(); }
  virtual void openDocument(const std::filesystem::path& file) { notAvailable(); }  // Documents.Open
  // RecentFiles, the most recent first: files that no longer exist are listed too.
  virtual std::vector<RecentFile> recentFiles() { notAvailable(); }
  virtual void showApplication() { notAvailable(); }  // Visible = true, the window in front

  // At the insertion point (the selection of the active window).
  virtual void setSelectionStyle(const Text& styleName) = 0;  // 5941 when the style is missing
  virtual void setFontNameBi(const Text& family) = 0;
  virtual void typeText(const Text& text) = 0;                // replaces a non-empty selection
  virtual void typeBackspace() = 0;
  virtual void rtlPara() = 0;
  // The paragraph at the insertion point is Arabic text (Arabic, Saudi Arabia: 1025, the
  // language of Word's Arabic keyboard) in the character style: what the writer types there
  // takes both. Selection.LanguageID and Selection.Style in Word.
  virtual void arabicPara(const Text& characterStyle) { notAvailable(); }
  virtual Text selectionText() = 0;
  virtual void homeKey(MoveUnit unit, bool extend) = 0;
  virtual void endKey(MoveUnit unit, bool extend) = 0;
  virtual void moveRight(MoveUnit unit, int count, bool extend) = 0;
  virtual void moveLeft(MoveUnit unit, int count, bool extend) = 0;
  virtual void wholeStory() = 0;
  virtual void moveDown(MoveUnit unit, int count) = 0;
  virtual void setParagraphAlignment(int alignment) = 0;      // 3 justified
  // The paragraph at the insertion point reads left to right (an English or French one):
  // Selection.ParagraphFormat.ReadingOrder is 1 in Word.
  virtual bool paragraphLeftToRight() { return false; }
  // The paragraph at the insertion point becomes a heading of outline level 1 or 2: the
  // built-in heading paragraph style (Heading 1, Heading 2), whose next paragraph is body text.
  virtual void setHeadingLevel(int level) { notAvailable(); }
  // What the writer types next at the insertion point takes no character style: Writer carries
  // the style of the text before it on, even into the paragraph Enter starts; Word does not.
  virtual void endCharacterStyle() {}
  // The selection is all the text of its paragraph (the paragraph mark aside).
  virtual bool selectionIsWholeParagraph() { return false; }

  // Notes. Adding one puts a numbered mark at the insertion point and moves the insertion
  // point into the new note, after the note's own mark.
  virtual void setFootnoteOptions(const NoteOptions& options) = 0;
  virtual void addFootnote() = 0;
  virtual void setEndnoteOptions(const NoteOptions& options) = 0;  // on the whole content
  virtual void addEndnote() = 0;
  virtual void leaveNote() = 0;  // SeekView = 0: back to the main text, before the mark

  // Styles of the active document.
  virtual void addCharacterStyle(const Text& name) = 0;  // fails when it exists already
  virtual bool hasStyle(const Text& name) = 0;
  virtual void setStyleFont(const Text& styleName, FontProperty property, const FontValue& value) = 0;
  virtual void applyNumberedList(const ListLevelFormat& level) = 0;
  virtual void setSelectionParagraphFormat(const ParagraphFormat& format) = 0;

  // One insertion becomes one undo step (Word's UndoRecord, Writer's undo context).
  virtual void beginUndoGroup(const Text& name) = 0;
  virtual void endUndoGroup() = 0;
  // Ends the open group and takes back everything done since it began (a failed
  // insertion that will be retried leaves nothing behind).
  virtual void cancelUndoGroup() = 0;

 private:
  [[noreturn]] static void notAvailable() {
    throw WordError(kWordOtherFailure, "this word processor cannot do that");
  }
};

// Word converts centimetres to points with its own conversion (CentimetersToPoints).
inline double centimetersToPoints(double cm) { return cm * 72.0 / 2.54; }

}  // namespace zeloran
