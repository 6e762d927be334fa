#include "core/SettingsFolder.h"

#include <cstdlib>
#include <system_error>

namespace zeloran {

std::filesystem::path defaultSettingsFolder() {
#ifdef _WIN32
  // The wide form: a user name outside the ANSI code page survives only there.
  const wchar_t* home = _wgetenv(L"USERPROFILE");
#else
  const char* home = std::getenv("HOME");
#endif
  if (!home || !*home) return {};
  // On Linux the variable comes in the narrow encoding, which is what a path built from a
  // narrow string expects; the fixed names are added as UTF-16 so that they survive it.
  return std::filesystem::path(home) / std::filesystem::path(u"Documents") /
         std::filesystem::path(u"زيلوران الثاني");
}

bool ensureSettingsFolder(const std::filesystem::path& folder) {
  if (folder.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(folder / std::filesystem::path(kHafsFontsTempFolder), ec);
  return std::filesystem::is_directory(folder / std::filesystem::path(kHafsFontsTempFolder), ec);
}

Text settingsFolderText(const std::filesystem::path& folder) {
  Text text = folder.u16string();
  if (!text.empty() && text.back() != u'/' && text.back() != u'\\')
    text.push_back(static_cast<char16_t>(std::filesystem::path::preferred_separator));
  return text;
}

}  // namespace zeloran
