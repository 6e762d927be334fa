#include "platform/windows/WinClipboard.h"

#include <windows.h>

#include <cstring>

#include "platform/windows/WideText.h"

namespace zeloran::win {
namespace {

const wchar_t kWindowClass[] = L"ZeloranClipboardWindow";

// Closes the clipboard however the caller leaves.
struct OpenClipboardScope {
  ~OpenClipboardScope() { CloseClipboard(); }
};

LRESULT CALLBACK clipboardWindowProcedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_CLIPBOARDUPDATE) {
    auto* self = reinterpret_cast<WinClipboard*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self) self->notifyChanged();
    return 0;
  }
  return DefWindowProcW(hwnd, message, w, l);
}

}  // namespace

WinClipboard::WinClipboard() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = clipboardWindowProcedure;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = kWindowClass;
  RegisterClassExW(&wc);  // fails harmlessly when a second clipboard registers it again
  HWND hwnd = CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
  window_ = hwnd;
  if (hwnd) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    AddClipboardFormatListener(hwnd);
  }
}

WinClipboard::~WinClipboard() {
  if (!window_) return;
  RemoveClipboardFormatListener(static_cast<HWND>(window_));
  DestroyWindow(static_cast<HWND>(window_));
}

void WinClipboard::open() {
  // Another program may hold it for a moment: a few short tries before reporting it busy.
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (OpenClipboard(static_cast<HWND>(window_))) return;
    Sleep(10);
  }
  throw ClipboardBusy();
}

Text WinClipboard::readText() {
  open();
  OpenClipboardScope scope;
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (!data) return {};
  const auto* chars = static_cast<const wchar_t*>(GlobalLock(data));
  if (!chars) return {};
  // The text ends at its terminator, or at the end of the block when it has none.
  const size_t capacity = GlobalSize(data) / sizeof(wchar_t);
  size_t length = 0;
  while (length < capacity && chars[length] != L'\0') ++length;
  Text text = fromWide(chars, length);
  GlobalUnlock(data);
  return text;
}

uint64_t WinClipboard::copyCount() { return GetClipboardSequenceNumber(); }

void WinClipboard::writeText(const Text& text) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  if (!block) throw std::runtime_error("out of memory for the clipboard");
  auto* chars = static_cast<wchar_t*>(GlobalLock(block));
  std::memcpy(chars, text.data(), text.size() * sizeof(wchar_t));
  chars[text.size()] = L'\0';
  GlobalUnlock(block);
  try {
    open();
  } catch (...) {
    GlobalFree(block);
    throw;
  }
  OpenClipboardScope scope;
  EmptyClipboard();
  if (!SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);  // on success the system owns it
}

void WinClipboard::empty() {
  open();
  OpenClipboardScope scope;
  EmptyClipboard();
}

}  // namespace zeloran::win
