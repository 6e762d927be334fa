// zeloran-versedb: builds the verse database from the pinned npm data packages.
#include <cstring>
#include <iostream>

#include "tools/versedb/BuildDatabase.h"
#include "tools/versedb/Sources.h"

namespace {

constexpr const char* kUsage =
    "usage: zeloran-versedb --quran quran.json --pages pages.tsv --package-lock package-lock.json\n"
    "                       --out MizanorTextAndHand.db [--hand glyphs.txt]\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace zeloran::versedb;
  BuildInputs in;
  // Options come in pairs, so each turn takes a name and then, by ++i, its value; a repeated
  // option keeps the last value.
  for (int i = 1; i < argc; ++i) {
    std::string option = argv[i];
    if (option == "--help") {
      std::cout << kUsage;
      return 0;
    }
    // --help is handled above because it takes no value. This test runs before the name is looked
    // up, so an unknown option in last place is reported as lacking a value.
    if (i + 1 >= argc) {
      std::cerr << "zeloran-versedb: " << option << " needs a value\n" << kUsage;
      return 2;
    }
    std::filesystem::path value = argv[++i];
    if (option == "--quran") in.quran = value;
    else if (option == "--pages") in.pages = value;
    else if (option == "--package-lock") in.packageLock = value;
    else if (option == "--out") in.out = value;
    else if (option == "--hand") in.hand = value;
    else {
      std::cerr << "zeloran-versedb: unknown option " << option << "\n" << kUsage;
      return 2;
    }
  }
  // --hand is not tested here because the build can do without it. An option given an empty string
  // counts as missing.
  if (in.quran.empty() || in.pages.empty() || in.packageLock.empty() || in.out.empty()) {
    std::cerr << "zeloran-versedb: --quran, --pages, --package-lock and --out are required\n" << kUsage;
    return 2;
  }
  try {
    BuildSummary summary = buildVerseDatabase(in);
    std::cout << "zeloran-versedb: " << summary.verses << " verses written to " << in.out.string() << "\n";
    for (const auto& m : summary.mends) std::cout << "  mended " << m << "\n";
    if (in.hand) std::cout << "  glyph text for " << summary.handVerses << " verses\n";
    return 0;
  } catch (const BuildError& e) {
    // A failed build exits with 1 and a wrong command line with 2, so a calling script can tell
    // them apart.
    std::cerr << "zeloran-versedb: " << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "zeloran-versedb: unexpected failure: " << e.what() << "\n";
    return 1;
  }
}
