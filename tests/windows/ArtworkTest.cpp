#include <gtest/gtest.h>

#include <QDir>
#include <QSvgRenderer>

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

}  // namespace
}  // namespace zeloran
