// The colour chooser (ChooseColor): a small borderless window of three palettes under a
// style row's colour swatch. A click on a cell gives the row that colour and closes it.
#pragma once

#include <QWidget>

#include "core/Text.h"

namespace zeloran {

class Engine;
class Hotspot;

class ChooseColorWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ChooseColorWindow(Engine& engine);

  // The style row the chosen colour goes to: the one whose swatch opened the chooser.
  void openFor(int row) { row_ = row; }

  // A cell by palette ("ImBlack", "ImMain", "ImAll") and index, for the tests.
  Hotspot* cell(const char* palette, int index) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void addPalette(QWidget* panel, const char* name, const char16_t* const* texts, int count, int top, int height);
  void choose(TextView text);

  Engine& e_;
  int row_ = -1;
  QWidget* marker_ = nullptr;
};

}  // namespace zeloran
