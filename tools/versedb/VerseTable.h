// The rows of the verse table t1, made from the mended sources.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "tools/versedb/Sources.h"

namespace zeloran::versedb {

struct VerseRow {
  int sura = 0;  // the sura's number, for the digest table
  Text sorah;
  int32_t Ayah = 0;
  Text OthHafsText, OthManiFont, OthManiHand, Imla, Stops;
  Text sourceText;  // the package's verse text as it was read, before any mend
};

// The verse number in Arabic-Indic digits (U+0660-U+0669), as the Hafs font expects it.
Text arabicIndicNumber(int number);
// "QCF_P" and the three-digit page.
Text pageFontName(int page);

// One row per verse in Mushaf order. `original` is the text before mending (same shape).
std::vector<VerseRow> makeVerseRows(const std::vector<SourceSura>& mended, const std::vector<SourceSura>& original,
                                    const std::map<VerseKey, int>& pages, const std::map<VerseKey, Text>& hand);

}  // namespace zeloran::versedb
