/*
 * The program's data is located by looking for the verse database file itself, beside the program
 * first and then in the shared folder.
 */
#include "app/ProgramFiles.h"

namespace fs = std::filesystem;

namespace zeloran {

fs::path programFilesFolder(const fs::path& programFolder) {
  auto holdsDatabase = [](const fs::path& folder) {
    // With an error code passed, a path that cannot be examined counts as holding no database
    // instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(folder / "data" / kVerseDatabaseFile, ec);
  };
  if (holdsDatabase(programFolder)) return programFolder;
  const fs::path shared = programFolder.parent_path() / "share" / "zeloran";
  if (holdsDatabase(shared)) return shared;
  return programFolder;
}

}  // namespace zeloran
