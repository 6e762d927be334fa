// The built verse table as the tests read it: every row of t1 in table order, with the
// sura's number (the table holds names only; rows come in Mushaf order).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "verses/VerseDatabase.h"

namespace zeloran::testing {

struct NumberedVerse {
  int sura = 0;
  VerseRecord row;
};

std::vector<NumberedVerse> readAllVerses(const std::filesystem::path& db);

// The build's inputs, where the build put them.
std::filesystem::path quranJsonPath();
std::filesystem::path pagesTsvPath();
std::filesystem::path packageLockPath();

// Words split at blanks, empty pieces dropped.
std::vector<Text> wordsOf(TextView text);

// The letters of a printed word: marks, tatweel and signs dropped, ٱ read as ا.
Text lettersOf(TextView printed);

// Runs one query with no parameters and returns the first column of every row as UTF-8.
std::vector<std::string> queryColumn(const std::filesystem::path& db, const std::string& sql);

}  // namespace zeloran::testing
