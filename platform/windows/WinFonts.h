// Fonts on Windows: the installed families (GDI's enumeration), registering a font file for
// this session until the user signs out, and the face name a font file carries.
#pragma once

#include <filesystem>
#include <set>

#include "core/Ports.h"

namespace zeloran::win {

class WinFontCatalogue : public FontCatalogue {
 public:
  bool isInstalled(const Text& family) override;  // letter case aside
  std::vector<Text> families() override;           // for the font chooser
};

// Every font family of the screen, as GDI enumerates them.
std::set<Text> installedFontFamilies();

// AddFontResourceEx for the session (public, not private to this process), so that Word sees
// the font too; then every window hears of the change. False when the file is no font.
bool registerFontFile(const std::filesystem::path& file);
bool unregisterFontFile(const std::filesystem::path& file);

// Font files registered for the session until the user signs out; every window hears of a
// batch once, when it is published (the page fonts are some hundreds of files).
class WinSessionFonts : public FontRegistry {
 public:
  bool registerFile(const std::filesystem::path& file) override;
  void publish() override;
};

// The family name of the first font in the file (read from the font's own name table),
// empty when it is no font.
Text fontFaceName(const std::filesystem::path& file);

}  // namespace zeloran::win
