/*
 * Hands web addresses and folders to the desktop through QDesktopServices, and shows a modal
 * message box over the word processor's window. An address must pass isWebAddress and a folder
 * must exist before either is opened. The box is placed from its show event, since centring needs
 * its final size.
 */
#include "platform/qt/DesktopServices.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "platform/qt/QtText.h"
#include "platform/qt/ToolWindows.h"

namespace zeloran {

bool QtUrlOpener::isWebAddress(const Text& url) {
  const QUrl u(toQString(url), QUrl::StrictMode);
  return u.isValid() && (u.scheme() == QLatin1String("http") || u.scheme() == QLatin1String("https")) &&
         !u.host().isEmpty();
}

bool QtUrlOpener::open(const Text& url) {
  if (!isWebAddress(url)) return false;
  return QDesktopServices::openUrl(QUrl(toQString(url), QUrl::StrictMode));
}

bool openLocalFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  // With an error code passed, a failed lookup gives false rather than an exception.
  if (!std::filesystem::is_directory(folder, ec)) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(pathToQString(folder)));
}

namespace {

// Placed once Qt has sized it for its text, before it is drawn.
class PlacedMessageBox : public QMessageBox {
 public:
  explicit PlacedMessageBox(std::optional<Box> wordWindow) : wordWindow_(wordWindow) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    placeOverWordWindow(*this, wordWindow_);
  }

 private:
  std::optional<Box> wordWindow_;
};

}  // namespace

void QtPlainMessageBox::show(const Text& text, const Text& caption) {
  PlacedMessageBox box(foreground_ ? foreground_->wordWindow() : std::nullopt);
  box.setWindowTitle(toQString(caption));
  // A message containing markup is shown letter for letter, because the format is set to plain
  // text below.
  box.setText(toQString(replaceAll(text, u"\r\n", u"\n")));
  box.setTextFormat(Qt::PlainText);
  box.setLayoutDirection(Qt::RightToLeft);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  QPushButton* ok = box.addButton(QStringLiteral("موافق"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  // One answer: under the middle of the text, where the eye ends, as the program's own box has it.
  if (auto* buttons = box.findChild<QDialogButtonBox*>()) buttons->setCenterButtons(true);
  // exec() blocks until the box closes, so the hook is queued first and runs inside its event
  // loop, while `box` still exists.
  if (opened) QTimer::singleShot(0, &box, [this, &box] { opened(box); });
  box.exec();
}

}  // namespace zeloran
