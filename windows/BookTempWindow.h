// The book template chooser (BookTemp): four book pages to choose from, a strip at the left
// edge that closes it, and a wait strip once a template is chosen. A thin view over the
// start window's model.
#pragma once

#include <QWidget>

namespace zeloran {

class Hotspot;
class StartWindow;

class BookTempWindow : public QWidget {
  Q_OBJECT
 public:
  explicit BookTempWindow(StartWindow& model);
  static constexpr int kWidth = 6210, kHeight = 1650;  // twips

  void refresh();  // the wait strip as the model has it
  Hotspot* spot(const char* name) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  StartWindow& m_;
  QWidget* wait_ = nullptr;  // Picture2
};

}  // namespace zeloran
