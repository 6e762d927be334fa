// The program's own read-only files: `data/` (the verse database, the book templates),
// `fonts/` and `HandFonts/`. A build and a Windows install keep them beside the program; a
// Debian package keeps them in share/zeloran beside its bin folder (/usr/share/zeloran).
#pragma once

#include <filesystem>

namespace zeloran {

inline constexpr const char* kVerseDatabaseFile = "MizanorTextAndHand.db";

// The folder holding data/ with the verse database: the program's folder when it has one,
// else share/zeloran beside the program's bin folder when that has one, else the program's
// folder (so that what is missing is named where a build would have it).
std::filesystem::path programFilesFolder(const std::filesystem::path& programFolder);

}  // namespace zeloran
