// The font chooser (ChooseFont): a search box, the list of installed families, a preview of
// the family under selection, a button that takes it and one that closes. Created once,
// hidden between uses; its list is kept.
#pragma once

#include <QWidget>
#include <functional>

#include "app/FontChooser.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace zeloran {

class Engine;

class ChooseFontWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ChooseFontWindow(Engine& engine);

  void fill(int row);                // ShowFonts for the row, then the list is shown again
  void selectFont(const Text& font); // the row's font is selected, when the list has it
  FontChooser& model() { return model_; }

  std::function<void()> onClosed;  // the settings window is enabled again

  QListWidget* list() const { return list_; }
  QLineEdit* searchBox() const { return search_; }
  QLabel* preview() const { return preview_; }

 private:
  void showList();
  void showPreview();
  void finish();

  Engine& e_;
  FontChooser model_;
  QLineEdit* search_ = nullptr;
  QListWidget* list_ = nullptr;
  QLabel* preview_ = nullptr;
};

}  // namespace zeloran
