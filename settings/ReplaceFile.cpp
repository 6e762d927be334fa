/*
 * Writes to a neighbouring .tmp file and renames it over the target, so a failed write leaves the
 * old contents in place.
 */
#include "settings/ReplaceFile.h"

#include <fstream>
#include <system_error>

namespace zeloran {

bool replaceFileContents(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::path temp = file;
  temp += ".tmp";
  std::ofstream out(temp, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();  // a full disk shows here, not at the write
  out.close();
  std::error_code ec;
  if (!out.fail()) {
    std::filesystem::rename(temp, file, ec);
    if (!ec) return true;
  }
  // Reached after a failed write or rename; an error here is ignored.
  std::filesystem::remove(temp, ec);
  return false;
}

}  // namespace zeloran
