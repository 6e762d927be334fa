// Reading the build's inputs: the Quran text package, the Mushaf page list, the optional
// glyph text for the page fonts and the npm lock file. Every reader checks its input and
// throws BuildError with a message that names the file and what is wrong.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Text.h"

namespace zeloran::versedb {

class BuildError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

constexpr int kSuraCount = 114;
constexpr int kVerseCount = 6236;
constexpr int kPageCount = 604;

struct SourceSura {
  int number = 0;
  Text name;
  std::vector<Text> verses;  // verse k at index k - 1
};

using VerseKey = std::pair<int, int>;  // sura, verse

struct PackageInfo {
  std::string name, version, license, integrity;
};

// quran.json of quran-json: 114 suras, their Arabic names and their verses in order.
std::vector<SourceSura> readQuranJson(const std::filesystem::path& file);
// Lines "sura<TAB>verse<TAB>page", one for every verse of the text.
std::map<VerseKey, int> readPages(const std::filesystem::path& file, const std::vector<SourceSura>& suras);
// Lines "sura|verse|glyph words" (UTF-8); verses without a line get no glyph text.
std::map<VerseKey, Text> readHand(const std::filesystem::path& file, const std::vector<SourceSura>& suras);
// The named packages as package-lock.json pins them.
std::vector<PackageInfo> readPackageLock(const std::filesystem::path& file, const std::vector<std::string>& names);

}  // namespace zeloran::versedb
