// The page-font installer window (QuranFontInstaller): a title band, the count of font files
// still to register going down while the installer works, what the installer does, the
// folder it reads (left to right), what it found there and where the fonts come from. At
// start-up the start-up checks drive it; opened from the toolbar's menu it has its own buttons:
// install, open the folder (made when missing), the fonts' web page, close.
// Centred on the screen.
#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QPushButton;

namespace zeloran {

class Engine;
class FontRegistry;
class PageFontInstaller;

class QuranFontInstallerWindow : public QWidget {
  Q_OBJECT
 public:
  // At start-up, over the start-up checks' installer.
  explicit QuranFontInstallerWindow(PageFontInstaller& installer);
  // From the toolbar's menu: nothing is registered until its install button is pressed.
  QuranFontInstallerWindow(Engine& engine, FontRegistry& registry, std::filesystem::path handFonts);
  ~QuranFontInstallerWindow() override;

  // The entry of the toolbar's menu (its right button) that opens the installer; the window
  // lives as long as the entry.
  static QAction* addToMenu(QWidget& toolbar, Engine& engine, FontRegistry& registry, std::filesystem::path handFonts);

  void showCentred();
  void refresh();  // the count and the finding as they are now, drawn at once
  QLabel* count() const { return count_; }
  QLabel* label(const char* name) const;
  QPushButton* button(const char* name) const;

  // Shows a local folder in the file manager; the desktop's own by default.
  std::function<bool(const std::filesystem::path&)> openFolder;

 private:
  void build(bool fromMenu);
  void install();
  void showFolder();

  Engine& e_;
  FontRegistry* registry_ = nullptr;
  PageFontInstaller* installer_ = nullptr;
  std::unique_ptr<PageFontInstaller> owned_;  // the menu's installer, made by the button
  std::filesystem::path folder_;
  QLabel* count_ = nullptr;
  QLabel* finding_ = nullptr;
};

}  // namespace zeloran
