#include "desktop/FontSteps.h"

#include <QFontDatabase>
#include <QString>

#include "app/Engine.h"
#include "app/PageFonts.h"
#include "platform/linux/LoginFonts.h"
#include "windows/QuranFontInstallerWindow.h"

namespace zeloran::desktop {

bool fontSteps(Engine& engine, LoginFonts& fonts, const std::filesystem::path& programFolder) {
  // The toolkit keeps a font list of its own: each registered file joins it.
  fonts.onRegistered = [](const std::filesystem::path& file) {
    QFontDatabase::addApplicationFont(QString::fromStdString(file.string()));
  };
  fonts.forgetEarlierLogins();
  registerProgramFonts(fonts, programFolder / "fonts");
  const std::filesystem::path handFonts = programFolder / "HandFonts";
  if (!pageFontsMissing(engine, handFonts)) return true;
  PageFontInstaller installer(engine, fonts, handFonts);
  QuranFontInstallerWindow window(installer);
  installer.show = [&] { window.showCentred(); };
  installer.progress = [&] { window.refresh(); };
  const bool goOn = installer.Command2() != PageFontInstaller::Outcome::WordOpen;
  window.close();
  return goOn;
}

}  // namespace zeloran::desktop
