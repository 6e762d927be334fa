/*
 * Drives the engine the way a user's command would and turns the document into values that tests
 * can compare. The write helpers first fill the engine's state and then run one action on it, so a
 * toolbar or style setting must be made before the call. Results are read back from the same
 * in-memory document as runs of text, style and font.
 */
#include "writer/WriterTestSupport.h"

#include "support/VerseTable.h"


#include <ostream>
#include <stdexcept>

namespace zeloran::testing {

void PrintTo(const RunView& run, std::ostream* os) {
  *os << "{\"" << toUtf8(run.text) << "\", " << toUtf8(run.style) << ", " << toUtf8(run.fontBi) << "}";
}

std::vector<RunView> runsOf(const Paragraph& paragraph) {
  std::vector<RunView> runs;
  for (const Run& run : paragraph.runs)
    runs.push_back({run.note == NoteKind::None ? run.text : u"#" + run.text, run.style, run.fontBi});
  return runs;
}

// Only the first paragraph is read, so text in later ones goes unnoticed; at(0) throws if there is
// none.
std::vector<RunView> mainRuns(const MemoryDocument& doc) { return runsOf(doc.paragraphs().at(0)); }

Text verseWords(TextView sura, int verse, std::size_t first, std::size_t count) {
  std::vector<Text> words = split(printedVerse(sura, verse), u" ");
  if (first + count > words.size()) throw std::runtime_error("the verse has fewer words");
  return join(std::vector<Text>(words.begin() + first, words.begin() + first + count), u" ");
}

int occurrences(TextView text, TextView what) {
  int count = 0;
  // The search resumes behind each match, so overlaps don't count: "aa" occurs once in "aaa".
  // `what` must not be empty, or the position would never advance.
  for (auto at = text.find(what); at != TextView::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

void WriterTest::SetUp() { t.withDefaultSettings(); }

void WriterTest::selectCommand(const Text& command, const Text& before, const Text& after) {
  t.doc.typeText(before + command + after);
  // Typing leaves the cursor at the end. It first steps back over `after` without selecting, then
  // extends over `command`; in the other order the selection would cover the wrong text.
  t.doc.moveLeft(MoveUnit::Character, static_cast<int>(after.size()), false);
  t.doc.moveLeft(MoveUnit::Character, static_cast<int>(command.size()), true);
  e.main.OldClipBoard = command;
}

void WriterTest::writeVerse(const Text& sura, int verse) {
  e.state.CurrentSorah = sura;
  e.state.CurrentAyah = verse;
  e.main.WriteStart();
}

void WriterTest::writeRange(const Text& sura, float first, float last) {
  e.state.CommandSorah = sura;
  e.main.RangeStart = first;
  e.main.RangeEnd = last;
  e.main.Range();
}

void WriterTest::writePart(const Text& sura, int verse, const Text& phrase) {
  e.state.CurrentSorah = sura;
  e.state.CurrentAyah = verse;
  e.main.Text1 = phrase;
  e.main.PartOfAyah();
}

std::filesystem::path writeVerseFixture(const std::filesystem::path& folder, const std::vector<FixtureRow>& rows) {
  std::vector<VerseTableRow> table;
  for (const FixtureRow& r : rows) table.push_back({r.sorah, r.ayah, r.hafs, r.font, r.hand, r.stops, r.stops});
  return writeVerseTable(folder, table);
}

}  // namespace zeloran::testing
