// Text at the edge of the Windows API: wchar_t is UTF-16 there, so the engine's text passes
// unchanged, only its character type differs.
#pragma once

#include <string>

#include "core/Text.h"

namespace zeloran::win {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16");

inline std::wstring wide(TextView text) { return std::wstring(text.begin(), text.end()); }
inline Text fromWide(const wchar_t* text, size_t length) { return Text(text, text + length); }
inline Text fromWide(const std::wstring& text) { return fromWide(text.data(), text.size()); }

// Conversions through a Windows code page (1256 for the Arabic ANSI texts).
std::string toCodePage(TextView text, unsigned codePage);
Text fromCodePage(std::string_view bytes, unsigned codePage);

}  // namespace zeloran::win
