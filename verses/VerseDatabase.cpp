#include "verses/VerseDatabase.h"

#include <sqlite3.h>

#include <string>

namespace zeloran {
namespace {

struct Statement {
  sqlite3_stmt* s = nullptr;
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK)
      throw DatabaseError(std::string("query failed: ") + sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(s); }
  void bindText(int index, TextView text) {
    sqlite3_bind_text16(s, index, text.data(), static_cast<int>(text.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
  }
  bool step() {
    int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw DatabaseError(std::string("query failed: ") + sqlite3_errmsg(sqlite3_db_handle(s)));
  }
  TextView text(int column) {
    auto* p = static_cast<const char16_t*>(sqlite3_column_text16(s, column));
    int bytes = sqlite3_column_bytes16(s, column);
    return p ? TextView(p, bytes / sizeof(char16_t)) : TextView();
  }
};

constexpr const char* kColumns = "sorah, Ayah, OthHafsText, OthManiFont, OthManiHand, Imla, Stops";

VerseRecord readRecord(Statement& st) {
  VerseRecord r;
  r.sorah = Text(st.text(0));
  r.Ayah = sqlite3_column_int(st.s, 1);
  r.OthHafsText = Text(st.text(2));
  r.OthManiFont = Text(st.text(3));
  r.OthManiHand = Text(st.text(4));
  r.Imla = Text(st.text(5));
  r.Stops = Text(st.text(6));
  return r;
}

// The database is opened read-only and "immutable": the program never writes it, so SQLite
// can skip file locking and change checks on every action's open. The URI is built as SQLite
// documents it, "file:" and an empty authority before the absolute path, from the path's
// UTF-8 form (an install folder outside the ANSI code page works too), every byte other than
// a letter, digit, "/" or one of "-._~" escaped: a path that begins with "//" would
// otherwise read as an authority, and "%", "?" or "#" as URI syntax.
std::string immutableUri(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(file, ec);
  if (ec) absolute = file;
  const std::u8string utf8 = absolute.generic_u8string();
  std::string uri = "file://";
  // Windows: "C:/folder" becomes "/C:/folder".
  if (!utf8.empty() && utf8.front() != u8'/') uri += '/';
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char8_t ch : utf8) {
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == ':';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xF];
    }
  }
  return uri + "?immutable=1";
}

// The program reads the database from its one user-interface thread and opens it for every
// action: SQLite's own locks and memory statistics are pure cost there. Set once, before
// SQLite starts; if something started it already, the call is refused and changes nothing.
void configureSqliteOnce() {
  static const bool configured = [] {
    sqlite3_config(SQLITE_CONFIG_SINGLETHREAD);
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    return true;
  }();
  (void)configured;
}

}  // namespace

VerseConnection::~VerseConnection() { close(); }

void VerseConnection::open(const std::filesystem::path& file) {
  close();
  configureSqliteOnce();
  // Opening read-only never creates a missing file.
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(immutableUri(file).c_str(), &db,
                           SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
  if (rc != SQLITE_OK) {
    std::string why = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    throw DatabaseError("cannot open the verse database " + toUtf8(file.u16string()) + ": " + why);
  }
  db_ = db;
}

void VerseConnection::close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

std::vector<VerseRecord> VerseConnection::verseRows(TextView sura, int32_t verse) {
  if (!db_) throw DatabaseError("the verse database is not open");
  Statement st(db_, (std::string("SELECT ") + kColumns + " FROM t1 WHERE sorah = ?1 AND Ayah = ?2").c_str());
  st.bindText(1, sura);
  sqlite3_bind_int(st.s, 2, verse);
  std::vector<VerseRecord> rows;
  while (st.step()) rows.push_back(readRecord(st));
  return rows;
}

std::vector<VerseRecord> VerseConnection::verseScripts(TextView sura, int32_t verse) {
  if (!db_) throw DatabaseError("the verse database is not open");
  Statement st(db_, "SELECT OthHafsText, OthManiFont, OthManiHand FROM t1 WHERE sorah = ?1 AND Ayah = ?2");
  st.bindText(1, sura);
  sqlite3_bind_int(st.s, 2, verse);
  std::vector<VerseRecord> rows;
  while (st.step()) {
    VerseRecord r;
    r.sorah = Text(sura);
    r.Ayah = verse;
    r.OthHafsText = Text(st.text(0));
    r.OthManiFont = Text(st.text(1));
    r.OthManiHand = Text(st.text(2));
    rows.push_back(std::move(r));
  }
  return rows;
}

std::vector<VerseRecord> VerseConnection::wordQuery(TextView text) {
  if (!db_) throw DatabaseError("the verse database is not open");
  // instr() compares characters exactly: no LIKE wildcards, no escaping to get wrong.
  Statement st(db_, (std::string("SELECT ") + kColumns + " FROM t1 WHERE instr(Imla, ?1) > 0 ORDER BY rowid").c_str());
  st.bindText(1, text);
  std::vector<VerseRecord> rows;
  while (st.step()) rows.push_back(readRecord(st));
  return rows;
}

std::vector<Text> VerseConnection::suraNames() {
  if (!db_) throw DatabaseError("the verse database is not open");
  Statement st(db_, "SELECT sorah FROM t1 WHERE Ayah = 1 ORDER BY rowid");
  std::vector<Text> names;
  while (st.step()) names.emplace_back(st.text(0));
  return names;
}

int32_t VerseConnection::verseCount(TextView sura) {
  if (!db_) throw DatabaseError("the verse database is not open");
  Statement st(db_, "SELECT COUNT(*) FROM t1 WHERE sorah = ?1");
  st.bindText(1, sura);
  return st.step() ? sqlite3_column_int(st.s, 0) : 0;
}

void VerseConnection::wholeTableScan(const std::function<void(const VerseRowView&)>& row) {
  if (!db_) throw DatabaseError("the verse database is not open");
  Statement st(db_, "SELECT sorah, Ayah, Imla FROM t1 ORDER BY rowid");
  while (st.step()) row(VerseRowView{st.text(0), sqlite3_column_int(st.s, 1), st.text(2)});
}

void VerseConnection::wholeTableScan(const std::function<bool(TextView imla)>& wanted,
                                     const std::function<void(const VerseRowView&)>& row) {
  if (!db_) throw DatabaseError("the verse database is not open");
  // Each page is read once: a page cache of megabytes would only be allocated, filled and
  // freed again by every search, which costs more than the scan itself.
  sqlite3_exec(db_, "PRAGMA cache_size = 16", nullptr, nullptr, nullptr);
  Statement st(db_, "SELECT Imla, sorah, Ayah FROM t1 ORDER BY rowid");
  while (st.step())
    if (wanted(st.text(0))) row(VerseRowView{st.text(1), sqlite3_column_int(st.s, 2), st.text(0)});
}

std::vector<ExegesisPage> VerseConnection::exegesisBook() {
  if (!db_) throw DatabaseError("the exegesis book is not open");
  // Every column, as the book's own query reads them: the page text is the first, whatever
  // its name; the others are found by name. The whole book, so that paging goes on past the
  // pages of the first verse.
  Statement st(db_, "SELECT * FROM b20855 ORDER BY id");
  int page = -1, sora = -1, aya = -1;
  for (int c = 0; c < sqlite3_column_count(st.s); ++c) {
    const std::string name = sqlite3_column_name(st.s, c);
    if (sqlite3_stricmp(name.c_str(), "Page") == 0) page = c;
    if (sqlite3_stricmp(name.c_str(), "Sora") == 0) sora = c;
    if (sqlite3_stricmp(name.c_str(), "aya") == 0) aya = c;
  }
  if (page < 0 || sora < 0 || aya < 0) throw DatabaseError("the exegesis book lacks the Page, Sora or aya column");
  std::vector<ExegesisPage> pages;
  while (st.step())
    pages.push_back({Text(st.text(0)), Text(st.text(page)), sqlite3_column_int(st.s, sora), sqlite3_column_int(st.s, aya)});
  return pages;
}

}  // namespace zeloran
