#include "writer/WriterTestSupport.h"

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

Text printedVerse(TextView sura, int verse) {
  VerseConnection db;
  db.open(verseDatabasePath());
  auto rows = db.verseRows(sura, verse);
  if (rows.empty()) throw std::runtime_error("no such verse in the data: " + toUtf8(sura));
  return trimBlanks(rows.front().OthHafsText);
}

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
  std::filesystem::path file = folder / "verses.db";
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot create the verse fixture");
  sqlite3_exec(db,
               "PRAGMA encoding = 'UTF-16le';"
               "CREATE TABLE t1 (sorah TEXT, Ayah INTEGER, OthHafsText TEXT, OthManiFont TEXT,"
               " OthManiHand TEXT, Imla TEXT, Stops TEXT);",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO t1 VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?6)", -1, &st, nullptr);
  auto bind = [&](int column, const Text& text) {
    sqlite3_bind_text16(st, column, text.data(), static_cast<int>(text.size() * 2), SQLITE_TRANSIENT);
  };
  for (const FixtureRow& r : rows) {
    bind(1, r.sorah);
    sqlite3_bind_int(st, 2, r.ayah);
    bind(3, r.hafs);
    bind(4, r.font);
    bind(5, r.hand);
    bind(6, r.stops);
    if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error("cannot fill the verse fixture");
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return file;
}

}  // namespace zeloran::testing
