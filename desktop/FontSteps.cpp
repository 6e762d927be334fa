/*
 * Registers the program's fonts first, then builds the installer and its window only if page fonts
 * are missing. Both steps get the same wrapper, which asks the system registry before telling Qt.
 */
#include "desktop/FontSteps.h"

#include <QFontDatabase>

#include "core/Engine.h"
#include "app/PageFonts.h"
#include "core/Ports.h"
#include "platform/qt/QtText.h"
#include "windows/QuranFontInstallerWindow.h"

namespace zeloran::desktop {
namespace {

// The toolkit keeps a font list of its own: each file the system takes joins it too.
class ToolkitFonts : public FontRegistry {
 public:
  explicit ToolkitFonts(FontRegistry& system) : system_(system) {}
  bool registerFile(const std::filesystem::path& file) override {
    if (!system_.registerFile(file)) return false;
    // Qt's result is dropped: the caller hears only whether the system took the file.
    QFontDatabase::addApplicationFont(pathToQString(file));
    return true;
  }
  void publish() override { system_.publish(); }

 private:
  FontRegistry& system_;
};

}  // namespace

bool fontSteps(Engine& engine, FontRegistry& system, const std::filesystem::path& programFiles,
               const std::filesystem::path& handFonts) {
  ToolkitFonts fonts(system);
  registerProgramFonts(fonts, programFiles / "fonts");
  if (!pageFontsMissing(engine, handFonts)) return true;
  PageFontInstaller installer(engine, fonts, handFonts);
  QuranFontInstallerWindow window(installer);
  // Window and installer refer to each other, so these hooks are set once both exist, before
  // Command2 runs.
  installer.show = [&] { window.showCentred(); };
  installer.progress = [&] { window.refresh(); };
  // Every outcome except WordOpen lets the start-up continue.
  const bool goOn = installer.Command2() != PageFontInstaller::Outcome::WordOpen;
  window.close();
  return goOn;
}

}  // namespace zeloran::desktop
