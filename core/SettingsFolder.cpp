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

std::filesystem::path xdgUserDataFolder(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && *xdgDataHome == '/') return std::filesystem::path(xdgDataHome) / "zeloran";
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "zeloran";
  return {};
}

std::filesystem::path userDataFolder() {
#ifdef _WIN32
  const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
  if (!local || !*local) return {};
  return std::filesystem::path(local) / "Zeloran";
#else
  return xdgUserDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
#endif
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
