// The installed font families on Linux, as fontconfig lists them.
#pragma once

#include <map>

#include "core/Ports.h"

struct _FcConfig;

namespace zeloran {

class FontconfigCatalogue : public FontCatalogue {
 public:
  FontconfigCatalogue() = default;
  ~FontconfigCatalogue() override;
  FontconfigCatalogue(const FontconfigCatalogue&) = delete;
  FontconfigCatalogue& operator=(const FontconfigCatalogue&) = delete;

  // Listed, not matched: fontconfig's matching would answer with whatever font it puts in
  // place of a missing one. Answers are kept for the life of the catalogue.
  bool isInstalled(const Text& family) override;
  std::vector<Text> families() override;
  // fontconfig's own match for the name, as every program on the machine gets it.
  Text substitute(const Text& family) override;

 private:
  _FcConfig* config();
  _FcConfig* config_ = nullptr;
  std::map<Text, bool> known_;
};

}  // namespace zeloran
