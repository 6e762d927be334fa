// Real font files for the font tests, and a login of the tests' own: the user's font and
// cache folders moved to a temporary folder, so nothing is registered into the real ones.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/FakePorts.h"

namespace zeloran::testing {

// A copy of a Debian TrueType font whose family (and full and PostScript names) is
// `family`, written with fontTools. False when it could not be made.
bool makeFontNamed(const std::string& family, const std::filesystem::path& file);

// HOME, XDG_DATA_HOME and XDG_CACHE_HOME point into a temporary folder while it lives.
class PrivateFontHome {
 public:
  PrivateFontHome();
  ~PrivateFontHome();
  PrivateFontHome(const PrivateFontHome&) = delete;
  PrivateFontHome& operator=(const PrivateFontHome&) = delete;
  const std::filesystem::path& home() const { return folder_.path(); }
  std::filesystem::path userFonts() const { return home() / "data" / "fonts"; }

 private:
  TempFolder folder_;
  std::map<std::string, std::optional<std::string>> saved_;
};

// What a program prints on its standard output, run with these arguments (no shell).
std::string outputOf(std::vector<std::string> argv);

// The families fontconfig lists for a pattern, as `fc-list` run now prints them.
inline std::string fcList(const std::string& pattern) { return outputOf({"fc-list", pattern, "family"}); }

}  // namespace zeloran::testing
