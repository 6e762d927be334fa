// zeloran-book INPUT BOOK: builds an exegesis book for the viewer from a plain text
// exegesis, one page per line in the common "sura|verse|text" form (UTF-8; the text may hold
// "|" itself; blank lines are skipped). The book is an SQLite file with the table b20855:
// the page text first, then Page (1, 2, ... in the order of the lines), Sora, aya and id.
// A line that is not in that form stops the tool with its number, and no book is written.
#include <sqlite3.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One page of the book, still in input order; the text is kept just as it stood after the second
// bar.
struct Line {
  int sura = 0, verse = 0;
  std::string text;
};

// Only blanks around the field are dropped; the rest must be read to its last character. So " 12 "
// gives 12, while "12a", "+5", an empty field and a number too big for int fail. The value may
// already be changed when the range test fails, so use it only after true.
bool number(std::string_view field, int low, int high, int& value) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  return error == std::errc() && end == field.data() + field.size() && value >= low && value <= high;
}

bool parse(std::string line, Line& out) {
  const std::size_t first = line.find('|');
  // With no first bar the search is skipped: npos + 1 wraps to 0 and would start again at the
  // front. The single npos test below then covers both bars.
  const std::size_t second = first == std::string::npos ? first : line.find('|', first + 1);
  if (second == std::string::npos) return false;
  if (!number(std::string_view(line).substr(0, first), 1, 114, out.sura)) return false;
  if (!number(std::string_view(line).substr(first + 1, second - first - 1), 0, 286, out.verse)) return false;
  // Later bars stay in the text: "2|255|a|b" gives sura 2, verse 255 and "a|b". An empty text is
  // accepted.
  out.text = line.substr(second + 1);
  return true;
}

void check(int rc, sqlite3* db, const char* what) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE) throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

// Expects no file at this path, since CREATE TABLE fails on a table that exists. The BEGIN closing
// the first batch puts all the inserts into one transaction, and leaving before COMMIT discards
// the rows.
void write(const fs::path& file, const std::vector<Line>& lines) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
    // The message belongs to the connection, so it is copied before the close. A failed open can
    // still hand back a connection that needs closing.
    std::string why = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    throw std::runtime_error("cannot create " + file.string() + ": " + why);
  }
  try {
    check(sqlite3_exec(db,
                       "CREATE TABLE b20855 (nass TEXT NOT NULL, Page INTEGER NOT NULL, Sora INTEGER NOT NULL, "
                       "aya INTEGER NOT NULL, id INTEGER PRIMARY KEY);"
                       "CREATE INDEX b20855_verse ON b20855 (Sora, aya, id); BEGIN;",
                       nullptr, nullptr, nullptr),
          db, "cannot make the table");
    sqlite3_stmt* insert = nullptr;
    // ?2 is used twice, so id always equals Page and four bindings fill five columns.
    check(sqlite3_prepare_v2(db, "INSERT INTO b20855 (nass, Page, Sora, aya, id) VALUES (?1, ?2, ?3, ?4, ?2)", -1,
                             &insert, nullptr),
          db, "cannot prepare the insert");
    int page = 0;
    for (const Line& line : lines) {
      // SQLITE_STATIC makes SQLite borrow the text without copying; lines outlives the statement.
      sqlite3_bind_text(insert, 1, line.text.data(), static_cast<int>(line.text.size()), SQLITE_STATIC);
      sqlite3_bind_int(insert, 2, ++page);
      sqlite3_bind_int(insert, 3, line.sura);
      sqlite3_bind_int(insert, 4, line.verse);
      const int rc = sqlite3_step(insert);
      // A stepped statement must be reset before it takes new bindings.
      sqlite3_reset(insert);
      if (rc != SQLITE_DONE) {
        // sqlite3_close refuses a connection that still has a statement, so this comes before the
        // throw.
        sqlite3_finalize(insert);
        check(rc, db, "cannot insert a page");
      }
    }
    sqlite3_finalize(insert);
    check(sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr), db, "cannot write the book");
  } catch (...) {
    sqlite3_close(db);
    throw;
  }
  sqlite3_close(db);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: zeloran-book INPUT.txt BOOK.bok   (lines: sura|verse|text)\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "zeloran-book: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::vector<Line> lines;
  std::string text;
  for (int n = 1; std::getline(in, text); ++n) {
    // Left in place, the mark would make the first sura number unreadable.
    if (n == 1 && text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // a byte order mark
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.find_first_not_of(" \t") == std::string::npos) continue;
    Line line;
    if (!parse(text, line)) {
      std::cerr << "zeloran-book: line " << n << " is not sura|verse|text (sura 1-114, verse 0-286)\n";
      return 1;
    }
    lines.push_back(std::move(line));
  }
  if (lines.empty()) {
    std::cerr << "zeloran-book: " << argv[1] << " holds no page\n";
    return 1;
  }
  const fs::path book = argv[2];
  // Built beside the book and renamed only when complete, so a failed write leaves an earlier book
  // as it was.
  const fs::path partial = book.string() + ".partial";
  std::error_code ignored;
  // Clears what an interrupted run left; a missing file is no error here.
  fs::remove(partial, ignored);
  try {
    write(partial, lines);
    fs::rename(partial, book);
  } catch (const std::exception& e) {
    fs::remove(partial, ignored);
    std::cerr << "zeloran-book: " << e.what() << "\n";
    return 1;
  }
  std::cout << lines.size() << " pages written to " << book.string() << "\n";
  return 0;
}
