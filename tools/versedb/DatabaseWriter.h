// Writes the verse database file: built under a temporary name and renamed at the end,
// so that an interrupted build never leaves a half database where the program looks.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/versedb/VerseTable.h"

namespace zeloran::versedb {

using MetaEntries = std::vector<std::pair<std::string, std::string>>;

// Replaces `out` with a new database holding t1, the meta table and the digest table.
// Throws BuildError; `out` is then left as it was.
void writeDatabase(const std::filesystem::path& out, const std::vector<VerseRow>& rows, const MetaEntries& meta);

}  // namespace zeloran::versedb
