// zeloran-artwork OUT SVG...: the program's SVG art as pictures, for a Qt without its SVG
// module (the Windows build). Each SVG is drawn at its ladder of sizes into
// OUT/<name>/<width>x<height>.png, and OUT/artwork.qrc lists them under the same resource
// prefix as the SVGs.
// zeloran-artwork --icon FILE.ico SVG: the program's icon for Windows, the SVG drawn at the
// sizes Windows shows (PNG images in an icon file, as Windows reads them since Vista).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QBuffer>
#include <QtEndian>
#include <cstdio>

#include "windows/ArtworkRaster.h"

namespace {

QImage drawn(QSvgRenderer& renderer, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

int writeIcon(const QString& file, const QString& svg) {
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) {
    std::fprintf(stderr, "zeloran-artwork: %s is not an SVG Qt can draw\n", qPrintable(svg));
    return 1;
  }
  const int sides[] = {16, 24, 32, 48, 64, 256};
  QList<QByteArray> pngs;
  for (int side : sides) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    drawn(renderer, QSize(side, side)).save(&buffer, "PNG");
    pngs.append(png);
  }
  // ICONDIR, then an ICONDIRENTRY per image, then the images; little-endian throughout.
  QByteArray ico(6 + 16 * pngs.size(), '\0');
  auto put16 = [&ico](int at, quint16 v) { qToLittleEndian(v, ico.data() + at); };
  auto put32 = [&ico](int at, quint32 v) { qToLittleEndian(v, ico.data() + at); };
  put16(2, 1);  // an icon
  put16(4, static_cast<quint16>(pngs.size()));
  quint32 offset = static_cast<quint32>(ico.size());
  for (qsizetype i = 0; i < pngs.size(); ++i) {
    const int at = 6 + 16 * static_cast<int>(i);
    ico[at] = static_cast<char>(sides[i] == 256 ? 0 : sides[i]);  // 0 stands for 256
    ico[at + 1] = ico[at];
    put16(at + 4, 1);   // planes
    put16(at + 6, 32);  // bits per pixel
    put32(at + 8, static_cast<quint32>(pngs[i].size()));
    put32(at + 12, offset);
    offset += static_cast<quint32>(pngs[i].size());
  }
  for (const QByteArray& png : pngs) ico += png;
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(ico) != ico.size()) {
    std::fprintf(stderr, "zeloran-artwork: cannot write %s\n", qPrintable(file));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 4 && args[1] == QLatin1String("--icon")) return writeIcon(args[2], args[3]);
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: zeloran-artwork OUT SVG... | zeloran-artwork --icon FILE.ico SVG\n");
    return 2;
  }
  const QDir out(args[1]);
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "zeloran-artwork: cannot make %s\n", qPrintable(args[1]));
    return 1;
  }
  QString qrc = QStringLiteral("<RCC><qresource prefix=\"/artwork\">\n");
  int written = 0;
  for (const QString& svg : args.mid(2)) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
      std::fprintf(stderr, "zeloran-artwork: %s is not an SVG Qt can draw\n", qPrintable(svg));
      return 1;
    }
    const QString name = QFileInfo(svg).completeBaseName();
    out.mkpath(name);
    for (const QSize& size : zeloran::artworkLadder(renderer.viewBox().size())) {
      const QImage image = drawn(renderer, size);
      const QString file = name + QLatin1Char('/') + zeloran::rasterFileName(size);
      if (!image.save(out.filePath(file))) {
        std::fprintf(stderr, "zeloran-artwork: cannot write %s\n", qPrintable(out.filePath(file)));
        return 1;
      }
      qrc += QStringLiteral("  <file>%1</file>\n").arg(file);
      ++written;
    }
  }
  qrc += QStringLiteral("</qresource></RCC>\n");
  QFile list(out.filePath(QStringLiteral("artwork.qrc")));
  if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate) || list.write(qrc.toUtf8()) < 0) {
    std::fprintf(stderr, "zeloran-artwork: cannot write %s\n", qPrintable(list.fileName()));
    return 1;
  }
  std::printf("zeloran-artwork: %d pictures of %lld SVGs in %s\n", written, static_cast<long long>(args.size() - 2),
              qPrintable(out.absolutePath()));
  return 0;
}
