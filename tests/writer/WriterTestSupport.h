// What the writer's tests share: an engine with the default settings and styles over the
// in-memory document, ways to put a command into the document and read the result back,
// a verse table of a few rows, and a word session that fails on cue.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "support/TestEngine.h"
#include "verses/VerseDatabase.h"
#include "word/Writer.h"
#include "word/WordSession.h"

namespace zeloran::testing {

// The style names are the writer's own: the nine styles the settings create must match
// them, or the writes fail with 5941.
using namespace writer;

// A run as the tests compare it; a note's mark reads "#" followed by its number.
struct RunView {
  Text text, style, fontBi;
  bool operator==(const RunView&) const = default;
};
void PrintTo(const RunView& run, std::ostream* os);

std::vector<RunView> runsOf(const Paragraph& paragraph);
std::vector<RunView> mainRuns(const MemoryDocument& doc);  // the first paragraph

// Words first .. first + count - 1 of that text, as the part writer counts them.
Text verseWords(TextView sura, int verse, std::size_t first, std::size_t count);

// Counts the occurrences of `what` in `text`.
int occurrences(TextView text, TextView what);

class WriterTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // Types `before`, `command` and `after` in one paragraph and selects the command, as the
  // user does before copying it.
  void selectCommand(const Text& command, const Text& before = u"", const Text& after = u"");
  // Runs the write-start action for one verse written alone.
  void writeVerse(const Text& sura, int verse);
  // Runs the range writer as the copy-tracking loop does for a range command.
  void writeRange(const Text& sura, float first, float last);
  // Runs the part-locate action for a phrase of a verse.
  void writePart(const Text& sura, int verse, const Text& phrase);

  TestEngine t;
  Engine& e = t.engine;
};

// A verse table of a few rows, every column given.
struct FixtureRow {
  Text sorah;
  int ayah;
  Text hafs, font, hand, stops;
};
std::filesystem::path writeVerseFixture(const std::filesystem::path& folder, const std::vector<FixtureRow>& rows);

// Forwards every call to the document, except that a call for which `fails` answers true
// throws the error number it gives.
class FailingWord : public WordSession {
 public:
  FailingWord(MemoryDocument& doc, std::function<int(const char* call, const Text& text)> fails)
      : doc_(doc), fails_(std::move(fails)) {}
  int failures = 0;

  void requireActiveDocument() override { check("requireActiveDocument"); doc_.requireActiveDocument(); }
  Text applicationVersion() override { check("applicationVersion"); return doc_.applicationVersion(); }
  void requireSelection() override { check("requireSelection"); doc_.requireSelection(); }
  void switchKeyboardToArabic() override { check("switchKeyboardToArabic"); doc_.switchKeyboardToArabic(); }
  void activate() override { check("activate"); doc_.activate(); }
  Text windowTitleMarker() const override { return doc_.windowTitleMarker(); }
  void setSelectionStyle(const Text& s) override { check("setSelectionStyle", s); doc_.setSelectionStyle(s); }
  void setFontNameBi(const Text& f) override { check("setFontNameBi", f); doc_.setFontNameBi(f); }
  void typeText(const Text& t) override { check("typeText", t); doc_.typeText(t); }
  void typeBackspace() override { check("typeBackspace"); doc_.typeBackspace(); }
  void rtlPara() override { check("rtlPara"); doc_.rtlPara(); }
  Text selectionText() override { check("selectionText"); return doc_.selectionText(); }
  void homeKey(MoveUnit u, bool x) override { check("homeKey"); doc_.homeKey(u, x); }
  void endKey(MoveUnit u, bool x) override { check("endKey"); doc_.endKey(u, x); }
  void moveRight(MoveUnit u, int c, bool x) override { check("moveRight"); doc_.moveRight(u, c, x); }
  void moveLeft(MoveUnit u, int c, bool x) override { check("moveLeft"); doc_.moveLeft(u, c, x); }
  void wholeStory() override { check("wholeStory"); doc_.wholeStory(); }
  void moveDown(MoveUnit u, int c) override { check("moveDown"); doc_.moveDown(u, c); }
  void setParagraphAlignment(int a) override { check("setParagraphAlignment"); doc_.setParagraphAlignment(a); }
  void setFootnoteOptions(const NoteOptions& o) override { check("setFootnoteOptions"); doc_.setFootnoteOptions(o); }
  void addFootnote() override { check("addFootnote"); doc_.addFootnote(); }
  void setEndnoteOptions(const NoteOptions& o) override { check("setEndnoteOptions"); doc_.setEndnoteOptions(o); }
  void addEndnote() override { check("addEndnote"); doc_.addEndnote(); }
  void leaveNote() override { check("leaveNote"); doc_.leaveNote(); }
  void addCharacterStyle(const Text& n) override { check("addCharacterStyle", n); doc_.addCharacterStyle(n); }
  bool hasStyle(const Text& n) override { check("hasStyle", n); return doc_.hasStyle(n); }
  void setStyleFont(const Text& n, FontProperty p, const FontValue& v) override {
    check("setStyleFont", n);
    doc_.setStyleFont(n, p, v);
  }
  void applyNumberedList(const ListLevelFormat& l) override { check("applyNumberedList"); doc_.applyNumberedList(l); }
  void setSelectionParagraphFormat(const ParagraphFormat& f) override {
    check("setSelectionParagraphFormat");
    doc_.setSelectionParagraphFormat(f);
  }
  void beginUndoGroup(const Text& n) override { check("beginUndoGroup", n); doc_.beginUndoGroup(n); }
  void endUndoGroup() override { check("endUndoGroup"); doc_.endUndoGroup(); }
  void cancelUndoGroup() override { check("cancelUndoGroup"); doc_.cancelUndoGroup(); }

 private:
  void check(const char* call, const Text& text = Text()) {
    if (int number = fails_(call, text)) {
      ++failures;
      throw WordError(number, std::string("failing on cue: ") + call);
    }
  }
  MemoryDocument& doc_;
  std::function<int(const char*, const Text&)> fails_;
};

}  // namespace zeloran::testing
