#include "writer/WriterTestSupport.h"

#include "search/FixtureDatabase.h"

#include <sqlite3.h>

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

std::vector<RunView> mainRuns(const MemoryDocument& doc) { return runsOf(doc.paragraphs().at(0)); }

Text verseWords(TextView sura, int verse, std::size_t first, std::size_t count) {
  std::vector<Text> words = split(printedVerse(sura, verse), u" ");
  if (first + count > words.size()) throw std::runtime_error("the verse has fewer words");
  return join(std::vector<Text>(words.begin() + first, words.begin() + first + count), u" ");
}

int occurrences(TextView text, TextView what) {
  int count = 0;
  for (auto at = text.find(what); at != TextView::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

void WriterTest::SetUp() { t.withDefaultSettings(); }

void WriterTest::selectCommand(const Text& command, const Text& before, const Text& after) {
  t.doc.typeText(before + command + after);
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
  // The table as the search tests make it, then rows with every column of their own.
  std::filesystem::path file = writeFixtureDatabase(folder, {});
  sqlite3* db = nullptr;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK ||
      sqlite3_prepare_v2(db, "INSERT INTO t1 VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?6)", -1, &st, nullptr) != SQLITE_OK)
    throw std::runtime_error("cannot open the verse fixture");
  for (const FixtureRow& r : rows) {
    int column = 0;
    for (const Text* text : {&r.sorah, &r.hafs, &r.font, &r.hand, &r.stops}) {
      if (++column == 2) sqlite3_bind_int(st, column++, r.ayah);
      sqlite3_bind_text16(st, column, text->data(), static_cast<int>(text->size() * 2), SQLITE_TRANSIENT);
    }
    if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error("cannot fill the verse fixture");
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return file;
}

}  // namespace zeloran::testing
