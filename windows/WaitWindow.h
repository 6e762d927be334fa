// The wait picture (Z_Wait): a borderless picture window centred on the screen while the
// word processor starts and the document opens.
#pragma once

#include <QWidget>

namespace zeloran {

class WaitWindow : public QWidget {
  Q_OBJECT
 public:
  explicit WaitWindow(QWidget* parent = nullptr);
  static constexpr int kWidth = 4440, kHeight = 3315;  // twips

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zeloran
