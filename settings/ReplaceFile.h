// Replacing a file's whole content so that a failure at any point leaves the old file as it
// was: the new content goes to a temporary file beside it, which then takes its place.
#pragma once

#include <filesystem>
#include <string_view>

namespace zeloran {

// Returns false, with the old file untouched and no temporary file left, when the content
// could not be written in full or could not replace the old file.
bool replaceFileContents(const std::filesystem::path& file, std::string_view bytes);

}  // namespace zeloran
