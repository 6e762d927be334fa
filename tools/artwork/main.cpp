// zeloran-artwork OUT SVG...: the program's SVG art as pictures, for a Qt without its SVG
// module (the Windows build). Each SVG is drawn at its ladder of sizes into
// OUT/<name>/<width>x<height>.png, and OUT/artwork.qrc lists them under the same resource
// prefix as the SVGs.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>

#include "windows/ArtworkRaster.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: zeloran-artwork OUT SVG...\n");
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
      QImage image(size, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      {
        QPainter painter(&image);
        renderer.render(&painter);
      }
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
