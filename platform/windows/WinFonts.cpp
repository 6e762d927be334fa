/*
 * Lists the installed fonts through GDI, adds and removes font files, and reads a family name from
 * a file's raw bytes. Registration takes two steps, adding the file and then broadcasting the
 * change: registerFontFile does both, while WinSessionFonts leaves the broadcast to publish. Names
 * are compared only after both have passed through folded.
 */
#include "platform/windows/WinFonts.h"

#include <windows.h>

#include <cstdint>
#include <fstream>
#include <iterator>

#include "platform/windows/WideText.h"

namespace zeloran::win {
namespace {

// GDI may report a family once per character set and the set keeps one of each. Returning 0 would
// end the enumeration.
int CALLBACK collectFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM into) {
  reinterpret_cast<std::set<Text>*>(into)->insert(fromWide(font->lfFaceName, wcslen(font->lfFaceName)));
  return 1;
}

Text folded(TextView text) {
  std::wstring w = wide(text);
  if (!w.empty()) CharLowerBuffW(w.data(), static_cast<DWORD>(w.size()));
  return fromWide(w);
}

// Callers check the range first. The cast stops bytes above 127 from being sign-extended; bytes 01
// 02 give 258.
uint32_t bigEndian(const std::string& data, size_t at, int bytes) {
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | static_cast<unsigned char>(data[at + i]);
  return value;
}

// The family name (name ID 1) of a TrueType/OpenType font, from its 'name' table: the
// Windows Unicode record, US English first. The first font of a collection.
Text familyFromNameTable(const std::string& data) {
  auto has = [&](size_t at, size_t bytes) { return at + bytes <= data.size(); };
  size_t font = 0;
  // A collection begins with its own header, and the offset of its first font stands at byte 12.
  if (has(0, 16) && data.compare(0, 4, "ttcf") == 0) font = bigEndian(data, 12, 4);
  if (!has(font, 12)) return {};
  const uint32_t tables = bigEndian(data, font + 4, 2);
  size_t names = 0;
  // The table directory follows a 12-byte header in entries of 16 bytes: the tag first, the
  // table's offset at byte 8. Without a 'name' entry, names stays 0 and the result is empty.
  for (uint32_t i = 0; i < tables && has(font + 12 + 16 * i, 16); ++i)
    if (data.compare(font + 12 + 16 * i, 4, "name") == 0) names = bigEndian(data, font + 12 + 16 * i + 8, 4);
  if (!names || !has(names, 6)) return {};
  const uint32_t count = bigEndian(data, names + 2, 2);
  const size_t strings = names + bigEndian(data, names + 4, 2);
  Text best;
  for (uint32_t i = 0; i < count && has(names + 6 + 12 * i, 12); ++i) {
    const size_t record = names + 6 + 12 * i;
    const uint32_t platform = bigEndian(data, record, 2), encoding = bigEndian(data, record + 2, 2);
    const uint32_t language = bigEndian(data, record + 4, 2), id = bigEndian(data, record + 6, 2);
    const size_t length = bigEndian(data, record + 8, 2), offset = bigEndian(data, record + 10, 2);
    if (platform != 3 || (encoding != 1 && encoding != 0) || id != 1 || !has(strings + offset, length)) continue;
    Text name;
    // The string is UTF-16 big-endian, two bytes a character; an odd last byte is dropped.
    for (size_t at = strings + offset; at + 1 < strings + offset + length; at += 2)
      name.push_back(static_cast<char16_t>(bigEndian(data, at, 2)));
    // US English ends the search at once; otherwise the first fitting record in another language
    // is the fallback.
    if (language == 0x0409) return name;
    if (best.empty()) best = name;
  }
  return best;
}

bool addFontForSession(const std::filesystem::path& file) {
  return AddFontResourceExW(file.lexically_normal().make_preferred().wstring().c_str(), 0, nullptr) != 0;
}

void announceFontChange() {
  // The timeout of 1000 ms applies to each window, and hung windows are skipped, so one stuck
  // program cannot block the caller for good.
  SendMessageTimeoutW(HWND_BROADCAST, WM_FONTCHANGE, 0, 0, SMTO_ABORTIFHUNG, 1000, nullptr);
}

}  // namespace

std::set<Text> installedFontFamilies() {
  std::set<Text> families;
  HDC screen = GetDC(nullptr);
  LOGFONTW query{};
  query.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExW(screen, &query, collectFamily, reinterpret_cast<LPARAM>(&families), 0);
  ReleaseDC(nullptr, screen);
  return families;
}

bool WinFontCatalogue::isInstalled(const Text& family) {
  const Text wanted = folded(family);
  for (const Text& installed : installedFontFamilies())
    if (folded(installed) == wanted) return true;
  return false;
}

std::vector<Text> WinFontCatalogue::families() {
  const std::set<Text> installed = installedFontFamilies();
  return {installed.begin(), installed.end()};
}

bool registerFontFile(const std::filesystem::path& file) {
  if (!addFontForSession(file)) return false;
  announceFontChange();
  return true;
}

bool WinSessionFonts::registerFile(const std::filesystem::path& file) { return addFontForSession(file); }

void WinSessionFonts::publish() { announceFontChange(); }

bool unregisterFontFile(const std::filesystem::path& file) {
  // Path form and flags must match those in addFontForSession, or Windows does not find the font
  // to remove.
  return RemoveFontResourceExW(file.lexically_normal().make_preferred().wstring().c_str(), 0, nullptr) != 0;
}

Text fontFaceName(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return familyFromNameTable(data);
}

}  // namespace zeloran::win
