#include "windows/ArtworkRaster.h"

#include <QDir>
#include <algorithm>
#include <cmath>

namespace zeloran {
namespace {

constexpr int kSmallest = 16;
constexpr double kStep = 1.26;  // the cube root of two: three rungs to a doubling
// At 96 dots per inch (a screen at 100%) icons (a view box under 200) are drawn at most 47
// pixels long; the window pictures at a fifteenth of their view box (drawn in twips), some
// stretched over a start window (365 pixels wide): at least 384.
constexpr double kIconLargest = 48;
constexpr double kPictureLeast = 384;
constexpr double kLargestScale = 2.0;  // a screen at 200%

QSize parseSize(const QString& fileName) {
  const QString stem = fileName.section(QLatin1Char('.'), 0, 0);
  const int x = stem.indexOf(QLatin1Char('x'));
  if (x <= 0) return {};
  bool wOk = false, hOk = false;
  const int w = stem.left(x).toInt(&wOk), h = stem.mid(x + 1).toInt(&hOk);
  return wOk && hOk && w > 0 && h > 0 ? QSize(w, h) : QSize();
}

}  // namespace

QList<QSize> artworkLadder(QSize viewBox) {
  QList<QSize> sizes;
  if (viewBox.isEmpty()) return sizes;
  const double aspect = double(viewBox.width()) / viewBox.height();
  const int longer = std::max(viewBox.width(), viewBox.height());
  const double largestSide = kLargestScale * (longer >= 200 ? std::max(longer / 15.0, kPictureLeast) : kIconLargest);
  // The ladder runs on the shorter side, so that the longer one reaches the largest.
  const double shorter = aspect >= 1 ? largestSide / aspect : largestSide * aspect;
  for (double side = kSmallest;; side *= kStep) {
    const int s = static_cast<int>(std::lround(side));
    const QSize size = aspect >= 1 ? QSize(static_cast<int>(std::lround(s * aspect)), s)
                                   : QSize(s, static_cast<int>(std::lround(s / aspect)));
    sizes.append(size);
    if (s >= shorter) break;
  }
  return sizes;
}

QString rasterFileName(QSize size) { return QStringLiteral("%1x%2.png").arg(size.width()).arg(size.height()); }

QSize coveringSize(const QList<QSize>& available, QSize target) {
  QSize best, largest;
  for (const QSize& s : available) {
    const qint64 area = qint64(s.width()) * s.height();
    if (largest.isEmpty() || area > qint64(largest.width()) * largest.height()) largest = s;
    const bool covers = s.width() >= target.width() && s.height() >= target.height();
    if (covers && (best.isEmpty() || area < qint64(best.width()) * best.height())) best = s;
  }
  return best.isEmpty() ? largest : best;
}

QImage rasterArtwork(const QString& folder, QSize target) {
  if (target.isEmpty()) return {};
  const QDir dir(folder);
  QList<QSize> available;
  for (const QString& file : dir.entryList({QStringLiteral("*.png")}, QDir::Files)) {
    const QSize s = parseSize(file);
    if (!s.isEmpty()) available.append(s);
  }
  const QSize chosen = coveringSize(available, target);
  if (chosen.isEmpty()) return {};
  const QImage image(dir.filePath(rasterFileName(chosen)));
  if (image.isNull() || image.size() == target) return image;
  return image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace zeloran
