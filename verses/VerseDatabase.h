// Read-only access to the verse table t1. Each owner keeps one connection and opens and
// closes it around every action, so no connection outlives the action that used it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <vector>

#include "core/Text.h"

struct sqlite3;

namespace zeloran {

struct VerseRecord {
  Text sorah;
  int32_t Ayah = 0;
  Text OthHafsText, OthManiFont, OthManiHand, Imla, Stops;
};

// A page of an exegesis book (table b20855): the page text (the table's first column), the
// page number as stored, the sura and verse it explains.
struct ExegesisPage {
  Text text;
  Text Page;
  int32_t Sora = 0, aya = 0;
};

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A row as the whole-table scan hands it out: views into the database's own buffers,
// valid only during the callback (the scan reads every row and must not copy them all).
struct VerseRowView {
  TextView sorah;
  int32_t Ayah;
  TextView Imla;
};

class VerseConnection {
 public:
  VerseConnection() = default;
  ~VerseConnection();
  VerseConnection(const VerseConnection&) = delete;
  VerseConnection& operator=(const VerseConnection&) = delete;

  // Closes the connection if it is open, then opens the file read-only. Throws DatabaseError.
  void open(const std::filesystem::path& file);
  void close();
  bool isOpen() const { return db_ != nullptr; }

  // The verse row query: the rows of the sura name and verse number (parameters).
  std::vector<VerseRecord> verseRows(TextView sura, int32_t verse);
  // The same query reading only what the verse fetch types: OthHafsText, OthManiFont and
  // OthManiHand (the other fields stay empty). It runs once for every verse written.
  std::vector<VerseRecord> verseScripts(TextView sura, int32_t verse);
  // The word query: the rows whose Imla holds the text as a run of characters, each
  // character standing for itself.
  std::vector<VerseRecord> wordQuery(TextView text);
  // The suras' names as stored, in the table's order (the name of each sura's first verse).
  std::vector<Text> suraNames();
  // How many verses the sura of that stored name has; 0 for a name not stored.
  int32_t verseCount(TextView sura);
  // An exegesis book opened on this connection: all its pages, in the book's order (its id
  // column).
  std::vector<ExegesisPage> exegesisBook();
  // The whole-table scan, every row in the table's order.
  void wholeTableScan(const std::function<void(const VerseRowView&)>& row);
  // The same scan for the rows whose Imla `wanted` accepts: a row's sura and verse are read
  // only once it is accepted, since reading them for every row costs a third of the scan.
  // The connection's page cache is kept small for it.
  void wholeTableScan(const std::function<bool(TextView imla)>& wanted,
                      const std::function<void(const VerseRowView&)>& row);

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace zeloran
