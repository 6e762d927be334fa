#include "platform/qt/DesktopServices.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include "platform/qt/QtText.h"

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
  if (!std::filesystem::is_directory(folder, ec)) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(pathToQString(folder)));
}

void QtPlainMessageBox::show(const Text& text, const Text& caption) {
  QMessageBox box(QMessageBox::NoIcon, toQString(caption), toQString(replaceAll(text, u"\r\n", u"\n")),
                  QMessageBox::Ok);
  box.setLayoutDirection(Qt::RightToLeft);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}

}  // namespace zeloran
