// The start window (RecentFiles): its start-up picture, four picture buttons (web page,
// book template, new document, recent files), the rows of the recent-file list, the close
// icon; it shows the template chooser and the wait picture when the model asks. A thin view
// over the start window's model.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

namespace zeloran {

class BookTempWindow;
class Hotspot;
class QtTopmost;
class StartWindow;
class WaitWindow;

class RecentFilesWindow : public QWidget {
  Q_OBJECT
 public:
  RecentFilesWindow(StartWindow& model, QtTopmost* topmost = nullptr);
  ~RecentFilesWindow() override;

  void refresh();  // shows the model's state
  std::function<void()> onQuit;  // Image3: the program ends

  Hotspot* spot(const QString& name) const;
  QWidget* hoverFrame() const { return hover_; }
  BookTempWindow* chooser() const;
  static QString caption(int picture);  // the words under picture Image1(picture)
  WaitWindow* waitWindow() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  StartWindow& m_;
  QtTopmost* topmost_;
  Hotspot* startUp_ = nullptr;  // PicStartUp
  QWidget* hover_ = nullptr;    // Image2
  std::vector<Hotspot*> rows_;  // ReFile
  QPointer<BookTempWindow> chooser_;
  QPointer<WaitWindow> wait_;
  int placedHeight_ = -1;  // the height it was last centred at
};

}  // namespace zeloran
