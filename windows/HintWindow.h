// The verse preview (Hint): one verse in plain orthography in a read-only box, with icons
// that write the whole verse or the words selected in it. A view over PreviewModel.
#pragma once

#include <QWidget>
#include <functional>

#include "app/PreviewModel.h"

class QTextEdit;

namespace zeloran {

class Engine;

class HintWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 6030, kTitleHeight = 400, kTextLeft = 60, kTextTop = 540;

  explicit HintWindow(Engine& engine);
  PreviewModel& model() { return model_; }

  // The show-verse action, below a toolbar whose geometry is given (pixels).
  bool showVerseBelow(const QRect& toolbar);
  // The results window shows an item beside itself, at the given height (pixels).
  void showItem(int item, const PreviewText& text, int height);

  // The write-verse picture's action: the verse shown, whole.
  void writeWholeVerse();
  // The results window's chosen row: the verse, or the words a part request asked for.
  void writeChosenResult();

  QTextEdit* textBox() const { return text_; }
  std::function<void()> onMoved;  // a drag moved the preview
  // Something was written from the preview (or the results beside it): the writer goes back
  // to the document.
  std::function<void()> onWritten;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void showText(const PreviewText& text);
  void written();

  Engine& e_;
  PreviewModel model_;
  QTextEdit* text_;
};

}  // namespace zeloran
