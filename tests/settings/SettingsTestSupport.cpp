/*
 * Gives the settings tests their own route between lines of text and the bytes on disk, so that a
 * test can compare what was saved without using the load or save under test. Lines are encoded to
 * Windows-1256 and closed with CR LF on the way out, then decoded and split on the way back. The
 * snapshot copies the window's values together with the shortcut table, so two moments can be
 * compared with one equality.
 */
#include "SettingsTestSupport.h"

#include <fstream>
#include <iterator>

#include "core/Cp1256.h"

namespace zeloran::testing {

std::vector<Text> defaultSettingsLines() {
  // Nine style rows, "*", four options, two lines of texts, the count and nine shortcut rows make
  // 26. The count "8 " is the last row's index, not the number of rows.
  return {
      u"KFGQPC Uthmanic Script HAFS|16|0|16711890|آية:نصي",
      u"NoFont|18|0|10495|آية:يدوي",
      u"Al-QuranAlKareemPlus|18|0|9803157|أقواس",
      u"Al-QuranAlKareemPlus|16|0|16711724|توثيق مع النص",
      u"Traditional Arabic|12|0|10495|حاشية سفلية",
      u"Al Vorn Cool|16|0|16711890|رقم التوثيق",
      u"Al OnWan|18|0|0|رئيس",
      u"AL OnWan Far|18|0|0|فرعي",
      u"Al-QuranAlKareemPlus|18|0|0|نص",
      u"*",
      u"1",
      u"0",
      u"2",
      u"2",
      u"{|}",
      u"[سورة |:|]",
      u"8 ",
      u"بحث عن آية|لا يوجد",
      u"كنابة الآية بالخط اليدوي|يدوي",
      u"كتابة كلمة البحث ففط|جزء",
      u"كتابة السورة كاملة|كاملة",
      u"كتابة الآية بالرقم|1",
      u"كتابة عدد من الآيات|1-3",
      u"عنوان رئيس|رئيس",
      u"عنوان فرعي|فرعي",
      u"نص|نص",
  };
}

std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string settingsBytes(const std::vector<Text>& lines) {
  std::string bytes;
  for (const Text& line : lines) bytes += cp1256::encode(line) + "\r\n";
  return bytes;
}

void writeSettings(const std::filesystem::path& file, const std::vector<Text>& lines) {
  std::ofstream(file, std::ios::binary) << settingsBytes(lines);
}

std::vector<Text> readSettingsLines(const std::filesystem::path& file) {
  std::vector<Text> lines = split(cp1256::decode(readBytes(file)), u"\r\n");
  if (!lines.empty() && lines.back().empty()) lines.pop_back();  // after the last CR LF
  return lines;
}

StylesSnapshot snapshot(const Engine& engine) {
  const Styles& s = engine.styles;
  // The values fill the struct by position, so this order must follow its declaration; two swapped
  // texts would still compile.
  return {s.styleRows, s.Check8,     s.Check9,  s.Option1, s.Option2, s.OpenItOth,     s.CloseItOth,
          s.Footer1,   s.Footer2,    s.Footer3, s.AyahMethod, s.shortcutRows, engine.state.ShortcutTable};
}

}  // namespace zeloran::testing
