// The settings window (Styles): a thin view over the engine's Styles model. Its boxes,
// toggles and options call the model's handlers; the model's `changed` notice redraws it.
// It opens the colour chooser under a swatch and the font chooser over itself.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zeloran {

class ChooseColorWindow;
class ChooseFontWindow;
class Engine;
class Hotspot;

class StylesWindow : public QWidget {
  Q_OBJECT
 public:
  // How long the writer pauses in a size, font, bracket or reference box before the text is
  // taken (leaving the box takes it at once).
  static constexpr int kEditPauseMs = 800;

  explicit StylesWindow(Engine& engine);
  ~StylesWindow() override;

  // Shows the model again: rows (made anew when their number changed), texts, colours, the
  // live preview of each style, the panels.
  void refresh();
  // Opening from the toolbar's settings button: below the toolbar, as wide as it, reloaded
  // from the file, the shortcut panel hidden.
  void openBelow(const QRect& toolbar);
  // The help command: the same place, at the shortcut panel.
  void openShortcutsBelow(const QRect& toolbar);

  std::function<void()> onClosed;  // the close button: the window is gone

  // The controls, by their names and rows, for the tests.
  QLineEdit* box(const QString& name, int row = -1) const;
  QWidget* control(const QString& name, int row = -1) const;
  ChooseColorWindow* colourChooser() const;
  ChooseFontWindow* fontChooser() const;

 signals:
  void refreshed();    // the boxes show the model again
  void commitEdits();  // the boxes' pending texts are taken now

 private:
  struct StyleRowControls {
    QLabel* caption;
    QLineEdit* font;
    QLabel* standIn;  // inside the font box: the font drawn in place of a missing one
    Hotspot* chooseFont;
    QLineEdit* size;
    QToolButton* bold;
    Hotspot* swatch;
  };
  struct ShortcutRowControls {
    QLabel* job;
    QLineEdit* shortcut;
    QLabel* example;
  };

  void buildHeader();
  void buildFooterOptions();
  void buildPanels();
  void rebuildRows();
  void rebuildShortcutRows();
  void placeFooterOptions();
  void refreshRow(int k);
  // The font column as wide as its longest name with its stand-in, the window with it.
  void fitFontColumn();
  void openColourChooser(int k);
  void openFontChooser(int k);
  void closeWindow();
  QLineEdit* addBox(QWidget* parent, const QString& name, const QRect& twipsRect);
  // A settings text box: a refused text puts the model's text back.
  void bindText(QLineEdit* box, std::function<bool(const QString&)> set);
  // A box whose text is taken on a pause or when the box is left; `check` (if any) refuses a
  // text at the key that typed it.
  void commitOnPause(QLineEdit* box, std::function<bool(const QString&)> check,
                     std::function<void(const QString&)> commit);

  Engine& e_;
  std::vector<StyleRowControls> rows_;
  std::vector<ShortcutRowControls> shortcutRows_;
  QCheckBox* check8_ = nullptr;
  QCheckBox* check9_ = nullptr;
  QCheckBox* sessionStart_ = nullptr;  // none where the platform cannot start the program
  QFrame* footerOptions_ = nullptr;
  std::vector<QRadioButton*> option1_, option2_;
  QFrame* panels_[4] = {};
  QPushButton* more_[3] = {};
  QLabel* ayahMethod_ = nullptr;
  QLabel* captionHeading_ = nullptr;
  QLabel* fontHeading_ = nullptr;
  int baseWidth_ = 0;  // the toolbar's width, which the window keeps unless a name needs more
  QLabel* example_ = nullptr;
  QPointer<ChooseColorWindow> colours_;
  QPointer<ChooseFontWindow> fonts_;
};

}  // namespace zeloran
