#include "platform/linux/FontconfigCatalogue.h"

#include <fontconfig/fontconfig.h>

namespace zeloran {

FontconfigCatalogue::~FontconfigCatalogue() {
  if (config_) FcConfigDestroy(config_);
}

bool FontconfigCatalogue::isInstalled(const Text& family) {
  if (auto it = known_.find(family); it != known_.end()) return it->second;
  if (!config_) config_ = FcInitLoadConfigAndFonts();  // loaded on first use: it reads the font cache
  bool installed = false;
  if (config_ && !family.empty()) {
    const std::string name = toUtf8(family);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, static_cast<char*>(nullptr));
    if (FcFontSet* fonts = FcFontList(config_, pattern, objects)) {
      installed = fonts->nfont > 0;
      FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
  }
  known_.emplace(family, installed);
  return installed;
}

}  // namespace zeloran
