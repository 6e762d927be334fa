// Faults of the source packages, mended by name before the database is built, and the
// scan that makes sure no other fault of those kinds is left in the text.
#pragma once

#include <string>
#include <vector>

#include "tools/versedb/Sources.h"

namespace zeloran::versedb {

// One mend of a verse text: the exact bad piece and what it becomes.
struct TextMend {
  int sura, verse;
  const char16_t* bad;
  const char16_t* good;
  const char* fault;
};

// One sura name that the package spells otherwise than users type it.
struct NameMend {
  int sura;
  const char16_t* bad;
  const char16_t* good;
  const char* fault;
};

const std::vector<TextMend>& textMends();
const std::vector<NameMend>& nameMends();

// Applies every mend and returns one line per mend. A mend whose bad piece is no longer
// in the text fails the build: the package has changed and the list must be looked at again.
std::vector<std::string> mendSources(std::vector<SourceSura>& suras);

// The faults left in the text: characters outside the script's letters, marks and signs,
// spaces other than single blanks between words, words that begin with a mark, names
// that are not plain Arabic words. One line per fault; none in a sound text.
std::vector<std::string> scanForFaults(const std::vector<SourceSura>& suras);

}  // namespace zeloran::versedb
