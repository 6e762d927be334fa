// A document held in memory that behaves as Word does wherever the program relies on it:
// typing replaces the selection, a new note holds its mark and a space with the insertion
// point after them, leaving a note puts the insertion point just before its reference
// mark, a missing style fails with 5941, and a closed application fails every call with
// 462. It is the command line's document and the tests' window into what was written.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "word/WordSession.h"

namespace zeloran {

enum class NoteKind { None, Footnote, Endnote };

// A run of characters with one character style and one complex-script font. A note's
// reference mark is a run of its own: one character position, note kind and note id set.
struct Run {
  Text text;
  Text style;       // character style name, empty for the default
  Text fontBi;      // direct complex-script font, empty when the style's governs
  NoteKind note = NoteKind::None;
  int noteId = 0;   // which note the mark refers to (ids are stable, numbers are computed)
};

struct Paragraph {
  std::vector<Run> runs;
  bool rightToLeft = true;
  int alignment = 0;  // 0 left, 1 centre, 2 right, 3 justified
  std::optional<ListLevelFormat> list;
  std::optional<ParagraphFormat> format;
  int outlineLevel = 0;  // 1 and 2 for the main and sub-headings (Navigator, table of contents), 0 body text
  Text text() const;  // the paragraph's characters, a note mark counting as its number
};

struct Note {
  NoteKind kind = NoteKind::Footnote;
  int id = 0;
  std::vector<Paragraph> paragraphs;  // the first run of the first paragraph is the note's own mark
};

struct StyleDefinition {
  Text name;
  int type = 2;  // 2 character style
  std::map<FontProperty, FontValue> font;
};

// The page of the document's one section, in twips (1/1440 inch). Mirrored margins put
// `left` on the inside of facing pages and `right` on the outside.
struct PageSetup {
  int width = 11906, height = 16838;  // A4
  int top = 1440, right = 1440, bottom = 1440, left = 1440;
  int header = 708, footer = 708, gutter = 0;
  bool mirrorMargins = false;
  bool operator==(const PageSetup&) const = default;
};

// A table of contents at the start of the body, on a page of its own before the writer's
// text: a title, then a field listing the headings of outline levels 1 to `lastLevel`, which
// shows `placeholder` until the word processor brings it up to date.
struct TableOfContents {
  Text title;
  Text placeholder;
  int lastLevel = 2;
};

class MemoryDocument : public WordSession {
 public:
  MemoryDocument();  // one empty right-to-left paragraph, no styles, Word 16.0

  // --- WordSession ---
  void requireActiveDocument() override;
  Text applicationVersion() override;
  void requireSelection() override;
  void switchKeyboardToArabic() override;
  void activate() override;
  Text windowTitleMarker() const override;
  void setSelectionStyle(const Text& styleName) override;
  void setFontNameBi(const Text& family) override;
  void typeText(const Text& text) override;
  bool paragraphLeftToRight() override;
  bool selectionIsWholeParagraph() override;
  void setHeadingLevel(int level) override;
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

  // --- Documents (MemoryApplication.cpp). The application keeps one document: a new or
  // opened document replaces its content, and an opened file's content is not read (only
  // .docx is ever written, never read back). Opening a file puts it first in the recent list.
  void newDocument() override;
  void newDocumentFromTemplate(const std::filesystem::path& file) override;
  void openDocument(const std::filesystem::path& file) override;
  std::vector<RecentFile> recentFiles() override;
  void showApplication() override;
  void setRecentFiles(std::vector<RecentFile> files);
  void setPageSetup(const PageSetup& page);
  const PageSetup& pageSetup() const;
  void setTableOfContents(const TableOfContents& contents);  // written by saveDocx only
  const std::optional<TableOfContents>& tableOfContents() const;
  const std::filesystem::path& documentFile() const;  // the opened file; empty for a new document
  const std::filesystem::path& templateFile() const;  // the template of a new document, if any
  bool applicationVisible() const;

  // --- Set-up and failure switches for tests and the command line ---
  void typeParagraph();               // Enter: a new paragraph after the insertion point
  void setClosed(bool closed);        // every call fails with 462 while closed
  void setHasDocument(bool has);      // no active document: connection calls fail
  void setVersion(const Text& version);
  void deleteStyle(const Text& name);
  // Fails the next `count` calls of any operation with `number` (then behaves again).
  void failNextCalls(int number, int count);

  // --- Reading back ---
  const std::vector<Paragraph>& paragraphs() const;
  const std::vector<Note>& footnotes() const;   // in document order
  const std::vector<Note>& endnotes() const;
  int noteNumber(NoteKind kind, int id) const;  // as displayed, from the numbering options
  const NoteOptions& footnoteOptions() const;
  const NoteOptions& endnoteOptions() const;
  const std::vector<StyleDefinition>& styles() const;
  const StyleDefinition* style(const Text& name) const;
  bool inNote() const;                 // the insertion point stands in a note
  Text mainText() const;               // paragraphs joined by "\n", marks as their numbers
  Text noteText(NoteKind kind, int number) const;  // the note with that displayed number
  int undoGroupsClosed() const;        // how many groups were completed
  int operationCount() const;          // WordSession calls made, for tests and benchmarks

  // Saves a real .docx (document, styles, footnotes, endnotes, settings); a file named
  // *.dotx is saved as a template.
  void saveDocx(const std::filesystem::path& file) const;
  // The JSON dump: {"paragraphs":[{"runs":[{"text","style","font_bi","note","number"}]}],
  // "footnotes":[{"number","paragraphs"}], "endnotes":[...], "styles":[{"name","type","font"}]}
  std::string toJson() const;

 private:
  struct Impl;
  struct Application;  // the documents, the recent files, the window
  std::shared_ptr<Impl> impl_;
  std::shared_ptr<Application> app_;
  static std::shared_ptr<Application> newApplication();
  void checkApplication();  // 462 while closed
  void replaceContent();    // an empty document, as a new one, made the active one
};

}  // namespace zeloran
