// The program's message box (MGForm): a coloured title bar, the message centred, one of the
// five button sets, a notice that closes itself, and the maker's web address below.
#pragma once

#include <QDialog>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "app/MessageBoxModel.h"
#include "core/Ports.h"

class QLabel;
class QPushButton;

namespace zeloran {

class Hotspot;
class QtTopmost;

class MessageBoxWindow : public QDialog {
  Q_OBJECT
 public:
  // `wordWindow`: where the writer's document window is, for the box to open over its middle.
  MessageBoxWindow(const MessageBoxRequest& request, UrlOpener* urls, std::optional<Box> wordWindow = std::nullopt);

  const MessageBoxSession& session() const { return session_; }
  const MessageBoxLayout& layoutTwips() const { return layout_; }
  std::vector<QPushButton*> buttons() const { return buttons_; }
  QLabel* titleLabel() const { return title_; }
  QLabel* messageLabel() const { return message_; }
  QWidget* titleBar() const { return titleBar_; }
  QLabel* siteLabel() const { return site_; }
  const QTimer& closeTimer() const { return timer_; }

 protected:
  // Only the set's buttons (Enter the rightmost, Escape the leftmost), or a notice's timer,
  // close the box: not the window manager. A set-1 box always answers ok.
  void reject() override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void layOut();

  MessageBoxRequest request_;
  MessageBoxSession session_;
  MessageBoxLayout layout_;
  UrlOpener* urls_;
  std::optional<Box> wordWindow_;
  QWidget* titleBar_;
  QLabel* title_;
  QLabel* message_;
  QLabel* site_;
  QWidget* buttonPanel_;
  std::vector<QPushButton*> buttons_;
  QTimer timer_;
};

// The engine's message box port: one modal box per request, topmost.
class QtMessageBoxView : public MessageBoxView {
 public:
  QtMessageBoxView(UrlOpener* urls, QtTopmost* topmost, ForegroundWindow* foreground = nullptr)
      : urls_(urls), topmost_(topmost), foreground_(foreground) {}
  MessageAnswer run(const MessageBoxRequest& request) override;
  // Tests and screenshots look at each box while it is open.
  std::function<void(MessageBoxWindow&)> opened;

 private:
  UrlOpener* urls_;
  QtTopmost* topmost_;
  ForegroundWindow* foreground_;
};

}  // namespace zeloran
