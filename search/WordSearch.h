// The pieces of the word search that do not touch the engine: the search text, the
// matching of a row, and the result rows "sura^verse^Imla".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Text.h"

namespace zeloran {

class VerseConnection;

// The command text trimmed and padded with one blank on each side (LastSearchText).
Text paddedSearchText(TextView text);
// What is matched: the padded text, or the bare words when they may stand inside longer
// words (the settings' Check9).
Text matchedSearchText(TextView padded, bool insideWords);

// Whether a text, with its hamza forms of alef folded, holds the needle; without building
// the folded text. Built once for a search, asked once a row.
class FoldedMatcher {
 public:
  explicit FoldedMatcher(TextView needle);
  bool foundIn(TextView haystack) const;

 private:
  Text needle_;
  bool possible_ = true;
  std::array<size_t, 256> shift_{};
};
bool containsFolded(TextView haystack, TextView needle);

// Every verse whose Imla holds the text, in the table's order, as result rows. With
// `foldHamza` the whole table is read and each row folded here; otherwise the database
// matches. Throws DatabaseError.
std::vector<Text> findVerseRows(VerseConnection& db, TextView searchText, bool foldHamza);

// The rows of a word search for a command text, as the settings' Check8 and Check9 ask.
// A text of blanks alone finds nothing: trimmed, it would match every verse.
std::vector<Text> wordSearchRows(VerseConnection& db, TextView text, bool check8, bool check9);

Text resultRow(TextView sura, int32_t verse, TextView imla);
struct ResultRowKey {
  Text sura;
  int32_t verse = 0;
};
// The sura and verse of a result row; nothing when the row is not of that form.
std::optional<ResultRowKey> readResultRow(TextView row);

}  // namespace zeloran
