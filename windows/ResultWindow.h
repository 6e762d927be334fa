// The search results window (Result): ten verses to a page with arrows and a scroll thumb;
// the pointer over a row, a click on it or the Up and Down keys show that verse in the
// preview beside the list; a double-click or Enter writes it; Escape closes both. A view
// over ResultsModel.
#pragma once

#include <QWidget>
#include <functional>
#include <array>

#include "app/ResultsModel.h"

class QLabel;

namespace zeloran {

class Engine;
class HintWindow;

class ResultWindow : public QWidget {
  Q_OBJECT
 public:
  // `width` in pixels: the toolbar's width.
  ResultWindow(Engine& engine, HintWindow& preview, int width);
  ResultsModel& model() { return model_; }

  // The label of row r (1-10) in column "ReSorah", "ReAyah" or "ReVerse"; null when hidden.
  QLabel* rowLabel(const char* column, int row) const;
  QLabel* countLabel() const { return count_; }
  QWidget* thumb() const { return thumb_; }

  void hoverRow(int row);
  void nextPage();
  void previousPage();
  // Up (-1) or Down (+1): the chosen row moves, turning the page at its ends.
  void stepChoice(int step);
  // The chosen row's verse is written as the preview's write-verse picture writes it.
  void writeChosen();
  // The writer is done with the list (Escape, the close icon): both windows close.
  void closeWithPreview();
  std::function<void()> onClosedByWriter;  // after closeWithPreview

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void showPage();
  void placePreview();

  Engine& e_;
  HintWindow& preview_;
  ResultsModel model_;
  QLabel* count_;
  QWidget* rowsPanel_;
  QWidget* thumb_;
  std::array<std::array<QLabel*, 3>, ResultsModel::kRowsPerPage> rows_{};
};

}  // namespace zeloran
