/*
 * Answers the engine's desktop ports with direct Win32 calls. Reading the foreground title also
 * records the Word window's rectangle, so wordWindow() is only as fresh as the last title() call
 * that found Word in front. Raising a window needs its handle registered beforehand under its
 * name.
 */
#include "platform/windows/WinDesktop.h"

#include <windows.h>
#include <shellapi.h>

#include <string>

#include "platform/windows/WideText.h"

namespace zeloran::win {

Text WinForeground::title() {
  HWND front = GetForegroundWindow();
  if (!front) return {};
  // A longer class name is cut to 15 characters, so it cannot be mistaken for the seven of
  // "OpusApp".
  wchar_t kind[16] = {};
  RECT r;
  if (GetClassNameW(front, kind, 16) && std::wstring(kind) == L"OpusApp" && GetWindowRect(front, &r))
    wordWindow_ = Box{r.left, r.top, r.right - r.left, r.bottom - r.top};
  int length = GetWindowTextLengthW(front);
  if (length <= 0) return {};
  std::wstring title(static_cast<size_t>(length) + 1, L'\0');
  length = GetWindowTextW(front, title.data(), length + 1);
  // The title may have changed since its length was read; the count actually copied decides, and
  // drops the terminator.
  title.resize(static_cast<size_t>(length > 0 ? length : 0));
  return fromWide(title);
}

void WinTopmost::makeTopmost(WindowName window) {
  auto it = windows_.find(window);
  if (it == windows_.end() || !it->second) return;
  SetWindowPos(static_cast<HWND>(it->second), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool WinUrlOpener::open(const Text& url) {
  // Above 32 is success; a machine without a browser for the address gives an error code.
  const auto result = ShellExecuteW(nullptr, L"open", wide(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > 32;
}

void WinPlainMessageBox::show(const Text& text, const Text& caption) {
  MessageBoxW(nullptr, wide(text).c_str(), wide(caption).c_str(), MB_OK | MB_RTLREADING | MB_RIGHT);
}

}  // namespace zeloran::win
