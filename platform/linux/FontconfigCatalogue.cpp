/*
 * Answers questions about font families from one fontconfig configuration, loaded by the first
 * call that needs it and freed with the object. Two of the queries list fonts, while the third
 * runs fontconfig's matching and may name a different family than the one asked for. Without a
 * configuration they answer false or empty.
 */
#include "platform/linux/FontconfigCatalogue.h"

#include <fontconfig/fontconfig.h>

namespace zeloran {

FontconfigCatalogue::~FontconfigCatalogue() {
  if (config_) FcConfigDestroy(config_);
}

bool FontconfigCatalogue::isInstalled(const Text& family) {
  if (auto it = known_.find(family); it != known_.end()) return it->second;
  bool installed = false;
  if (config() && !family.empty()) {
    const std::string name = toUtf8(family);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    // The variadic list of properties must end in a null pointer, hence the cast.
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, static_cast<char*>(nullptr));
    if (FcFontSet* fonts = FcFontList(config_, pattern, objects)) {
      installed = fonts->nfont > 0;
      FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
  }
  // Misses are kept as well, so an absent family is not listed again.
  known_.emplace(family, installed);
  return installed;
}

FcConfig* FontconfigCatalogue::config() {
  if (!config_) config_ = FcInitLoadConfigAndFonts();  // loaded on first use: it reads the font cache
  return config_;
}

std::vector<Text> FontconfigCatalogue::families() {
  std::vector<Text> out;
  if (!config()) return out;
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, static_cast<char*>(nullptr));
  if (FcFontSet* fonts = FcFontList(config_, pattern, objects)) {
    for (int i = 0; i < fonts->nfont; ++i) {
      // The name points into the font set, so it is converted before the set is destroyed.
      FcChar8* name = nullptr;
      // The first name is the family's own; further ones are translations of it.
      if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &name) == FcResultMatch)
        out.push_back(fromUtf8(reinterpret_cast<const char*>(name)));
    }
    FcFontSetDestroy(fonts);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return out;
}

Text FontconfigCatalogue::substitute(const Text& family) {
  if (!config() || family.empty()) return {};
  const std::string name = toUtf8(family);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  // Arabic text: the match a document's Arabic run gets, not a Latin-only face.
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ar"));
  // Both substitutions must come before the match: the first applies the configuration's rules,
  // such as aliases, and the second fills in properties still unset.
  FcConfigSubstitute(config_, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  Text found;
  FcResult result = FcResultNoMatch;
  // The match is a new pattern owned here; its family name is copied out before it is freed.
  if (FcPattern* match = FcFontMatch(config_, pattern, &result)) {
    FcChar8* matched = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch)
      found = fromUtf8(reinterpret_cast<const char*>(matched));
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return found;
}

}  // namespace zeloran
