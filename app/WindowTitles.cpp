#include "app/WindowTitles.h"

namespace zeloran {

Text windowTitle(std::string_view codeName) {
  struct Entry {
    std::string_view code;
    const char16_t* title;
  };
  // The program's name in each, so that a window list groups them; the toolbar's differs
  // from the plain messages' title, which is the name alone.
  static constexpr Entry kTitles[] = {
      {"TopBar", u"شريط زيلوران"},
      {"Result", u"نتائج البحث - زيلوران"},
      {"Hint", u"معاينة الآية - زيلوران"},
      {"RecentFiles", u"بدء العمل - زيلوران"},
      {"BookTemp", u"قوالب الكتب - زيلوران"},
      {"Styles", u"الإعدادات - زيلوران"},
      {"ChooseColor", u"اختيار اللون - زيلوران"},
      {"ChooseFont", u"اختيار الخط - زيلوران"},
      {"Tafseer", u"التفسير - زيلوران"},
      {"QuranFontInstaller", u"خطوط المصحف - زيلوران"},
      {"MGForm", u"رسالة - زيلوران"},
      {"Z_Wait", u"انتظر قليلا - زيلوران"},
  };
  for (const Entry& e : kTitles)
    if (e.code == codeName) return e.title;
  return {};
}

}  // namespace zeloran
