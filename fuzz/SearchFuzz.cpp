// The normaliser and the word search on arbitrary UTF-16: every step a command text goes
// through before it is searched, the folded matcher against the plain folded search, and
// the search itself over the built verse database.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzChecks.h"
#include "search/Normalise.h"
#include "search/WordSearch.h"
#include "support/TestEngine.h"
#include "verses/VerseDatabase.h"

namespace {

using namespace zeloran;

// What the matcher must answer: a needle with a hamza form of alef never matches a folded row.
bool plainFoldedSearch(TextView haystack, TextView needle) {
  if (foldAlefs(needle) != needle) return false;
  return foldAlefs(haystack).find(needle) != Text::npos;
}

VerseConnection& database() {
  static VerseConnection db;
  if (!db.isOpen()) db.open(testing::verseDatabasePath());
  return db;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first byte picks the settings' Check8 and Check9; the rest is the text.
  if (size < 1) return -1;
  const bool check8 = data[0] & 1, check9 = data[0] & 2;
  const Text text = fuzz::rawUtf16(data + 1, size - 1);

  for (bool fold : {false, true}) {
    const Text normalised = normaliseCommand(text, fold);
    const WordPathText path = wordPathText(normalised);
    const Text plain = diacriticFreeText(path.normalised);
    (void)acceptance(path.searchText);
    (void)acceptance(plain);
    const Text padded = paddedSearchText(path.searchText);
    const Text matched = matchedSearchText(padded, check9);
    // The input against its own pieces, both ways, and against its normalised forms.
    const size_t half = text.size() / 2;
    const TextView pieces[] = {TextView(text).substr(0, half), TextView(text).substr(half), normalised, plain, matched};
    for (TextView needle : pieces) {
      fuzz::require(FoldedMatcher(needle).foundIn(text) == plainFoldedSearch(text, needle),
                    "the folded matcher disagrees with the plain folded search");
      fuzz::require(FoldedMatcher(text).foundIn(needle) == plainFoldedSearch(needle, text),
                    "the folded matcher disagrees with the plain folded search");
    }
  }
  // The program searches only a text the acceptance check lets through.
  const Text searched = wordPathText(normaliseCommand(text, check8)).searchText;
  if (acceptance(searched) == Acceptance::Reject) return 0;
  for (const Text& row : wordSearchRows(database(), searched, check8, check9))
    fuzz::require(readResultRow(row).has_value(), "a search row that does not read back");
  return 0;
}
