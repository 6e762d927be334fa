/*
 * Asks Windows directly for the program's path and for its command line in UTF-16.
 */
#include "platform/windows/WinProgram.h"

#include <windows.h>
#include <shellapi.h>

#include "platform/windows/WideText.h"

namespace zeloran::win {

std::filesystem::path programFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A path that does not fit returns the full buffer size, so only a smaller length is complete;
    // otherwise the buffer doubles, 260 to 520.
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return std::filesystem::path(path).parent_path();
}

std::vector<std::string> utf8Arguments() {
  int count = 0;
  LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> out;
  for (int i = 1; i < count; ++i) out.push_back(toUtf8(fromWide(args[i], wcslen(args[i]))));
  LocalFree(args);
  return out;
}

}  // namespace zeloran::win
