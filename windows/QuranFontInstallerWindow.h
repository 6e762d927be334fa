// The page-font installer window (QuranFontInstaller): a title band and the count of font
// files still to register, going down while the installer works. Centred on the screen.
#pragma once

#include <QWidget>

class QLabel;

namespace zeloran {

class PageFontInstaller;

class QuranFontInstallerWindow : public QWidget {
  Q_OBJECT
 public:
  explicit QuranFontInstallerWindow(PageFontInstaller& installer);

  void showCentred();
  void refresh();  // the count as the installer holds it, drawn at once
  QLabel* count() const { return count_; }

 private:
  PageFontInstaller& installer_;
  QLabel* count_ = nullptr;
};

}  // namespace zeloran
