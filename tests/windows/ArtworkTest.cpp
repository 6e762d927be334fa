#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cstdlib>

#include "windows/ArtworkRaster.h"
#include "windows/Common.h"

namespace zeloran {
namespace {

// Every picture drawn for the program is compiled in and draws: a picture missing from the
// resource list, or one QtSvg cannot read, would leave an icon blank.
TEST(ArtworkTest, EveryPictureOfTheFolderIsBuiltInAndReadable) {
  const QStringList files =
      QDir(QStringLiteral(ZELORAN_SOURCE_DIR "/windows/artwork")).entryList({QStringLiteral("*.svg")}, QDir::Files);
  ASSERT_FALSE(files.isEmpty());
  for (const QString& file : files) {
    const QString name = file.chopped(4);
    QSvgRenderer renderer(artworkFile(name));
    EXPECT_TRUE(renderer.isValid()) << name.toStdString();
    EXPECT_FALSE(renderer.viewBoxF().isEmpty()) << name.toStdString();
  }
}

// The pictures made for a Qt without its SVG module (the Windows build): each SVG's ladder of
// sizes in its own proportions, up to what a screen at 200% needs of it.
struct LadderCase {
  const char* what;
  QSize viewBox;
  QSize smallest;
  int longestAtLeast;  // the longer side of the largest picture
};

class ArtworkLadderTest : public testing::TestWithParam<LadderCase> {};

TEST_P(ArtworkLadderTest, RisesInTheProportionsOfTheViewBoxToTwiceTheLargestUse) {
  const LadderCase& c = GetParam();
  const QList<QSize> ladder = artworkLadder(c.viewBox);
  ASSERT_FALSE(ladder.isEmpty());
  EXPECT_EQ(ladder.front(), c.smallest);
  const QSize last = ladder.back();
  EXPECT_GE(std::max(last.width(), last.height()), c.longestAtLeast);
  const double aspect = double(c.viewBox.width()) / c.viewBox.height();
  for (qsizetype i = 0; i < ladder.size(); ++i) {
    const QSize s = ladder[i];
    EXPECT_NEAR(s.width(), s.height() * aspect, std::max(1.0, aspect)) << s.width() << "x" << s.height();
    if (i > 0) {
      EXPECT_GT(s.height(), ladder[i - 1].height());
      // No rung more than a third above the last: every target is drawn down from near it.
      EXPECT_LE(s.height(), ladder[i - 1].height() * 1.34 + 1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    ViewBoxes, ArtworkLadderTest,
    testing::Values(LadderCase{"square icon", QSize(32, 32), QSize(16, 16), 96},
                    LadderCase{"tall icon (search)", QSize(25, 47), QSize(16, 30), 96},
                    LadderCase{"toolbar in twips: 544 px at 100%", QSize(8160, 2625), QSize(50, 16), 1088},
                    LadderCase{"start-up picture stretched over the start window", QSize(480, 270), QSize(28, 16), 768}),
    [](const testing::TestParamInfo<LadderCase>& info) { return std::to_string(info.index); });

TEST(ArtworkRasterTest, TheSmallestSizeThatCoversBothWaysIsTaken) {
  const QList<QSize> at = {QSize(16, 16), QSize(20, 20), QSize(25, 25), QSize(40, 10)};
  EXPECT_EQ(coveringSize(at, QSize(20, 20)), QSize(20, 20));  // exact
  EXPECT_EQ(coveringSize(at, QSize(17, 19)), QSize(20, 20));  // between rungs
  EXPECT_EQ(coveringSize(at, QSize(22, 12)), QSize(25, 25));  // wider than tall: the wide one is too short
  EXPECT_EQ(coveringSize(at, QSize(38, 8)), QSize(40, 10));   // the smaller in area of two that cover
  EXPECT_EQ(coveringSize(at, QSize(90, 90)), QSize(25, 25));  // none covers: the largest in area
  EXPECT_EQ(coveringSize({}, QSize(20, 20)), QSize());
  EXPECT_TRUE(artworkLadder(QSize(0, 0)).isEmpty());
  EXPECT_EQ(rasterFileName(QSize(50, 16)), QStringLiteral("50x16.png"));
}

// The mean difference per channel over every pixel of two pictures of one size.
double meanDifference(const QImage& first, const QImage& second) {
  const QImage a = first.convertToFormat(QImage::Format_ARGB32), b = second.convertToFormat(QImage::Format_ARGB32);
  double total = 0;
  for (int y = 0; y < a.height(); ++y) {
    const QRgb* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const QRgb* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x)
      total += std::abs(qRed(p[x]) - qRed(q[x])) + std::abs(qGreen(p[x]) - qGreen(q[x])) +
               std::abs(qBlue(p[x]) - qBlue(q[x])) + std::abs(qAlpha(p[x]) - qAlpha(q[x]));
  }
  return total / (4.0 * a.width() * a.height());
}

QImage drawnSvg(const QString& file, QSize size) {
  QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
  drawn.fill(Qt::transparent);
  QPainter painter(&drawn);
  QSvgRenderer(file).render(&painter);
  return drawn;
}

// zeloran-artwork's pictures, drawn down to a size between rungs (and stretched, as icons are
// into hotspots of other proportions), look as the SVG drawn there itself does: they differ
// at the edges only (small pictures most), far less than two different pictures do.
TEST(ArtworkRasterTest, ThePicturesOfEverySvgMatchTheSvgDrawnAtTheSameSize) {
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  const QDir art(QStringLiteral(ZELORAN_SOURCE_DIR "/windows/artwork"));
  QStringList args = {out.path()};
  for (const QString& f : art.entryList({QStringLiteral("*.svg")}, QDir::Files)) args << art.filePath(f);
  QProcess tool;
  tool.start(QStringLiteral(ZELORAN_ARTWORK_TOOL_PATH), args);
  ASSERT_TRUE(tool.waitForFinished(60000));
  ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  ASSERT_TRUE(QFile::exists(out.filePath(QStringLiteral("artwork.qrc"))));

  const QSize targets[] = {QSize(22, 19), QSize(37, 37), QSize(365, 115), QSize(544, 175)};
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString name = QFileInfo(args[i]).completeBaseName();
    for (const QSize target : targets) {
      const QImage picture = rasterArtwork(out.filePath(name), target);
      ASSERT_EQ(picture.size(), target) << name.toStdString();
      const double limit = target.width() * target.height() < 48 * 48 ? 20.0 : 8.0;
      EXPECT_LT(meanDifference(picture, drawnSvg(args[i], target)), limit)
          << name.toStdString() << " at " << target.width() << "x" << target.height();
    }
  }
  // The measure tells pictures apart: the close icon's picture is not the settings icon.
  const QSize small(22, 19);
  EXPECT_GT(meanDifference(rasterArtwork(out.filePath(QStringLiteral("close")), small),
                           drawnSvg(art.filePath(QStringLiteral("settings.svg")), small)),
            20.0);
}

// The Windows program's icon: one image per size Windows shows, each the program's SVG.
TEST(ArtworkRasterTest, TheProgramIconHoldsTheSvgAtEverySizeWindowsShows) {
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  const QString svg = QStringLiteral(ZELORAN_SOURCE_DIR "/package/zeloran.svg");
  const QString ico = out.filePath(QStringLiteral("zeloran.ico"));
  QProcess tool;
  tool.start(QStringLiteral(ZELORAN_ARTWORK_TOOL_PATH), {QStringLiteral("--icon"), ico, svg});
  ASSERT_TRUE(tool.waitForFinished(60000));
  ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  QImageReader reader(ico, "ico");
  ASSERT_EQ(reader.imageCount(), 6);
  QList<int> sides;
  for (int i = 0; i < reader.imageCount(); ++i) {
    ASSERT_TRUE(reader.jumpToImage(i));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << i;
    ASSERT_EQ(image.width(), image.height());
    sides.append(image.width());
    EXPECT_LT(meanDifference(image, drawnSvg(svg, image.size())), 1.0) << image.width();
  }
  EXPECT_EQ(sides, QList<int>({16, 24, 32, 48, 64, 256}));
}

TEST(ArtworkRasterTest, AFolderWithoutPicturesGivesNone) {
  QTemporaryDir empty;
  EXPECT_TRUE(rasterArtwork(empty.path(), QSize(20, 20)).isNull());
  EXPECT_TRUE(rasterArtwork(empty.path() + QStringLiteral("/missing"), QSize(20, 20)).isNull());
}

}  // namespace
}  // namespace zeloran
