// The exegesis viewer (Tafseer): the page text to select words in, the page, sura and verse
// of the page, a search box, the buttons to open or search the book, page forward and back
// and write the selected words, and a close icon; while the book is absent, what the book
// is, how to make one and where it belongs. A thin view over the viewer's model.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace zeloran {

class TafseerModel;

class TafseerWindow : public QWidget {
  Q_OBJECT
 public:
  explicit TafseerWindow(TafseerModel& model);
  static constexpr int kWidth = 7200, kHeight = 6300;  // twips

  void refresh();  // shows the model's page
  QTextEdit* text() const { return text_; }
  QPushButton* button(const char* name) const;
  QLabel* label(const char* name) const;
  QLineEdit* searchBox() const { return search_; }

 private:
  TafseerModel& m_;
  QTextEdit* text_ = nullptr;
  QLineEdit* search_ = nullptr;
  QLabel* absent_ = nullptr;
  QLabel* command_ = nullptr;
  QLabel* path_ = nullptr;
  QLabel* page_ = nullptr;
  QLabel* sora_ = nullptr;
  QLabel* aya_ = nullptr;
};

}  // namespace zeloran
