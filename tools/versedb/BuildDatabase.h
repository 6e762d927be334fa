// The whole build of the verse database from its inputs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zeloran::versedb {

struct BuildInputs {
  std::filesystem::path quran, pages, packageLock, out;
  std::optional<std::filesystem::path> hand;
};

struct BuildSummary {
  size_t verses = 0;
  size_t handVerses = 0;
  std::vector<std::string> mends;
};

// Reads and checks every input, mends the known source faults, refuses a text that still
// has faults, and writes the database. Throws BuildError; the output file is then untouched.
BuildSummary buildVerseDatabase(const BuildInputs& in);

}  // namespace zeloran::versedb
