// A verse table of a few rows written for one test, for what the built data cannot show.
#pragma once

#include <filesystem>
#include <vector>

#include "core/Text.h"

namespace zeloran::testing {

struct VerseTableRow {
  Text sorah;
  int ayah = 0;
  Text hafs, font, hand, imla, stops;
};

// Writes `rows` as the table t1 of a new database file in `folder` and returns its path.
std::filesystem::path writeVerseTable(const std::filesystem::path& folder, const std::vector<VerseTableRow>& rows);

}  // namespace zeloran::testing
