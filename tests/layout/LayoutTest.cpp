// The floors of the source tree: the ground (core/) stands on nothing of the project's, the
// engine's parts never reach up into the window models or the desktop program, and what
// writes into the document (word/) stands on the verses and the settings, never under them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = ZELORAN_SOURCE_DIR;

// Every project include of every file under `folder`, as "file: included".
std::vector<std::string> includes(const std::string& folder) {
  static const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
    if (!entry.is_regular_file()) continue;
    const auto ext = entry.path().extension();
    if (ext != ".h" && ext != ".cpp") continue;
    std::ifstream in(entry.path());
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
      if (std::regex_search(line, m, include))
        found.push_back(fs::relative(entry.path(), kSource).string() + ": " + m[1].str());
  }
  return found;
}

struct Floor {
  const char* folder;
  std::vector<std::string> mayNotInclude;  // folder prefixes
};

TEST(LayoutTest, EachFloorIncludesNothingFromTheFloorsAboveIt) {
  // Word over COM converts its text with the Windows platform's helper: an edge, not a floor.
  const std::vector<std::string> aboveTheEngine = {"app/", "windows/", "desktop/", "tools/"};
  std::vector<std::string> belowTheWriter = aboveTheEngine;
  belowTheWriter.push_back("word/");
  const std::vector<Floor> floors = {
      {"core", {"app/", "windows/", "desktop/", "platform/", "tools/", "verses/", "search/", "tracking/",
                "word/", "settings/"}},
      {"verses", belowTheWriter},
      {"search", aboveTheEngine},
      {"tracking", aboveTheEngine},
      {"word", aboveTheEngine},
      {"settings", belowTheWriter},
      {"app", {"windows/", "desktop/", "platform/", "tools/"}},
  };
  for (const Floor& floor : floors) {
    const auto found = includes(floor.folder);
    EXPECT_FALSE(found.empty()) << floor.folder << " has no includes: is the source folder right?";
    for (const std::string& line : found) {
      const std::string included = line.substr(line.find(": ") + 2);
      for (const std::string& above : floor.mayNotInclude)
        EXPECT_NE(included.rfind(above, 0), 0u) << line;
    }
  }
}

}  // namespace
