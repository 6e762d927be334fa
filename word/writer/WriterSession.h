// The word-processor interface over a live LibreOffice Writer document (C++ UNO). It gives
// the document the in-memory model gives for the same calls; where Writer works otherwise
// than Word it makes up for it here:
// - a Writer note holds no number character: the note's number is drawn from the note
//   settings, so the insertion point in a note may stand before a number that is not in the
//   text; text typed just before and just after that number becomes the number's prefix and
//   suffix ("(" and ")"), and a style given to it becomes the number's character style;
// - a line (Home, End, Down) is a paragraph, as in the in-memory model;
// - there is no keyboard to switch: typed text carries the Arabic complex-script locale;
// - the version is Word's number for a current word processor, since Writer's own ("7.4")
//   reads as older than Word 2010 to the version check.
// Office calls made while an insertion is under way keep the office's controllers locked,
// and every insertion is one entry of the office's undo list.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "word/WordSession.h"

namespace zeloran {

struct WriterOptions {
  std::string pipeName;           // empty: the user's own pipe name
  bool askRunningOffice = true;   // make the writer's running office listen on the pipe
  bool startOffice = true;        // start an office when none runs
};

class WriterSession : public WordSession {
 public:
  explicit WriterSession(WriterOptions options = {});
  // While `answering` says false, a call fails at once as if the office were gone, rather than
  // wait on an office that does not answer (the desktop program's interface must never hang).
  void gate(std::function<bool()> answering);
  // Called each time a step of this session has run on the office's main thread.
  void whenMainThreadAnswers(std::function<void()> answered);
  ~WriterSession() override;

  // --- WordSession ---
  void requireActiveDocument() override;
  Text applicationVersion() override;
  void requireSelection() override;
  void switchKeyboardToArabic() override;
  void activate() override;
  Text windowTitleMarker() const override;
  Text processorName() const override { return u"ليبر أوفيس رايتر"; }
  void setSelectionStyle(const Text& styleName) override;
  void setFontNameBi(const Text& family) override;
  void typeText(const Text& text) override;
  void typeBackspace() override;
  void rtlPara() override;
  void arabicPara(const Text& characterStyle) override;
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
  void endCharacterStyle() override;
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

  // --- Documents (WriterDocuments.cpp; a new document in WriterSession.cpp). A template
  // opens as a new untitled document; the recent files are the office's own list (its
  // history's pick list).
  void newDocument() override;          // a new Writer document, the one written into
  void newDocumentFromTemplate(const std::filesystem::path& file) override;
  void openDocument(const std::filesystem::path& file) override;
  // The running office's list; with none on the pipe, the one its profile keeps on disk.
  std::vector<RecentFile> recentFiles() override;
  void showApplication() override;

  // --- Documents, for tests, benchmarks and tools ---
  std::filesystem::path documentFile();  // the file of the document; empty while untitled
  std::pair<int, int> pageSize();        // width, height of the page at the insertion point, in 1/100 mm
  void closeDocument();                // closes it, as the writer would
  void typeParagraph();                // Enter at the insertion point
  void deleteStyle(const Text& name);  // as the writer would in the style list
  void undo();                         // one entry of the office's undo list
  // The document's indexes (a table of contents among them) brought up to date, in document
  // order: each one's service ("com.sun.star.text.ContentIndex") and text.
  struct IndexLook {
    std::string service;
    Text text;
  };
  std::vector<IndexLook> updateIndexes();
  // Saves through Writer's own filters: "MS Word 2007 XML", "writer_pdf_Export", "writer8".
  void saveAs(const std::filesystem::path& file, const std::string& filter);
  // The paragraph at the insertion point as the writer's typing takes it, and a character
  // style's Arabic font.
  struct FontLook {
    Text complexFont;
    double complexHeight = 0;
    bool operator==(const FontLook&) const = default;
  };
  struct ParagraphLook {
    bool rightToLeft = false;
    std::string complexLocale, locale;  // "ar-SA"
    FontLook font;
  };
  ParagraphLook paragraphLook();
  FontLook characterStyleLook(const Text& name);
  // The document in the in-memory document's JSON form (see WriterJson.cpp for how the
  // note numbers are shown).
  std::string toJson();

  struct Impl;  // the back end's state, shared by its source files

 private:
  std::vector<RecentFile> liveRecentFiles();
  std::unique_ptr<Impl> impl_;
};

}  // namespace zeloran
