// The office's own list of recently used documents as its profile keeps it on disk
// (registrymodifications.xcu of the user installation): read without an office running.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "word/WordSession.h"

namespace zeloran {

// The pick list's order, the most recent first: the local files it names, whether they exist
// or not. Entries that are not local files (web addresses, removed nodes) are left out.
std::vector<RecentFile> officePickList(std::string_view registryXml);

// The pick list of the user installation folder (the folder -env:UserInstallation names; its
// "user" folder holds the registry), without the files that no longer exist. Empty when the
// profile has no registry.
std::vector<RecentFile> officeRecentFiles(const std::filesystem::path& userInstallation);

// The text of a "file://" address as a local path ("%D9%81" and the like decoded); empty
// when the address is not a local file.
std::filesystem::path pathOfFileUrl(std::string_view url);

}  // namespace zeloran
