/*
 * Converts between UTF-16 text and a Windows code page with two API calls each way, one for the
 * size and one to fill the string.
 */
#include "platform/windows/WideText.h"

#include <windows.h>

namespace zeloran::win {

std::string toCodePage(TextView text, unsigned codePage) {
  // The API rejects a zero length, so empty text returns early.
  if (text.empty()) return {};
  const std::wstring w = wide(text);
  // Passing the length instead of -1 keeps a terminator out of the result.
  int size = WideCharToMultiByte(codePage, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(codePage, 0, w.data(), static_cast<int>(w.size()), out.data(), size, nullptr, nullptr);
  return out;
}

Text fromCodePage(std::string_view bytes, unsigned codePage) {
  if (bytes.empty()) return {};
  int size = MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), size);
  return fromWide(out);
}

}  // namespace zeloran::win
