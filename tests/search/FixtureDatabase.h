// A verse table of a few rows whose Imla texts show one searching rule each.
#pragma once

#include <filesystem>
#include <vector>

#include "core/Text.h"
#include "support/VerseTable.h"

namespace zeloran::testing {

struct FixtureVerse {
  Text sura;
  int verse;
  Text imla;  // also serves as the printed text
};

// Each verse's Imla also serves as its printed text and its Stops.
inline std::filesystem::path writeFixtureDatabase(const std::filesystem::path& folder,
                                                  const std::vector<FixtureVerse>& verses) {
  std::vector<VerseTableRow> rows;
  for (const FixtureVerse& v : verses) rows.push_back({v.sura, v.verse, v.imla, u"QCF_P001", v.imla, v.imla, v.imla});
  return writeVerseTable(folder, rows);
}

}  // namespace zeloran::testing
