#include "settings/Styles.h"

#include "app/Engine.h"

namespace zeloran {

const std::vector<Text> kStyleNames = {
    u"آية:نصي", u"آية:يدوي", u"أقواس", u"توثيق مع النص", u"حاشية سفلية",
    u"رقم التوثيق", u"رئيس", u"فرعي", u"نص",
};

Styles::Styles(Engine& engine) : e_(engine) {}

std::filesystem::path Styles::settingsFile() const {
  return std::filesystem::path(toUtf8(e_.state.SettingsFolder)) / "OpFile.c";
}

}  // namespace zeloran
