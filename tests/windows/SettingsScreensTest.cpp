// The settings window and its choosers as drawn: the pictures the screen shows. With
// ZELORAN_SCREENSHOTS=<folder> the pictures are also saved there (`scripts/screenshots.sh
// --settings` runs this under a private X server and keeps the whole screen as well).
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <cstdlib>

#include "windows/ChooseColorWindow.h"
#include "windows/ChooseFontWindow.h"
#include "windows/Common.h"
#include "windows/StylesWindow.h"
#include "windows/TopBarWindow.h"
#include "windows/WindowsTestSupport.h"

namespace zeloran {
namespace {

// The colour found most often inside a rectangle of the picture.
QColor mainColour(const QImage& image, const QRect& r) {
  std::map<QRgb, int> seen;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) ++seen[image.pixel(x, y)];
  return QColor(std::max_element(seen.begin(), seen.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
}

TEST(SettingsScreensTest, TheWindowAndItsChoosersDrawTheirRowsColoursAndFonts) {
  testing::DesktopTestEngine t;
  testing::FakeFontCatalogue fonts{u"Amiri", u"Amiri Quran", u"DejaVu Sans", u"DejaVu Serif", u"Nimbus Sans"};
  t.withDefaultSettings();
  t.engine.ports.fonts = &fonts;
  TopBarWindow& bar = t.desktop.topBar();
  bar.showCentred();
  bar.move(px(600), px(300));
  t.desktop.openSettings();
  StylesWindow& window = t.desktop.styles();
  QTest::qWait(50);

  const QImage styles = window.grab().toImage();
  testing::keepScreenshot(styles, "settings");
  // Each swatch is drawn in its row's colour: row 0 is 210, 0, 255.
  const QWidget* swatch = window.control(QStringLiteral("LaColor"), 0);
  EXPECT_EQ(mainColour(styles, swatch->geometry().adjusted(3, 3, -3, -3)), QColor(210, 0, 255));

  QTest::mouseClick(window.control(QStringLiteral("LaColor"), 2), Qt::LeftButton);
  ChooseColorWindow* colours = window.colourChooser();
  ASSERT_NE(colours, nullptr);
  QTest::qWait(50);
  const QImage chooser = colours->grab().toImage();
  testing::keepScreenshot(chooser, "colour-chooser");
  const QWidget* cell = colours->cell("ImAll", 24);
  const QRect inChooser(cell->mapTo(colours, QPoint(3, 3)), cell->size() - QSize(6, 6));
  EXPECT_EQ(mainColour(chooser, inChooser), QColor(234, 24, 0));
  colours->close();

  QTest::mouseClick(window.control(QStringLiteral("PicSelectFont"), 3), Qt::LeftButton);
  ChooseFontWindow* chooserOfFonts = window.fontChooser();
  ASSERT_NE(chooserOfFonts, nullptr);
  QListWidget* list = chooserOfFonts->list();
  ASSERT_EQ(list->count(), 5);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
  QTest::qWait(50);
  const QImage fontsImage = chooserOfFonts->grab().toImage();
  testing::keepScreenshot(fontsImage, "font-chooser");
  EXPECT_EQ(chooserOfFonts->preview()->font().family(), QStringLiteral("Amiri Quran"));
  // The preview draws its text: dark pixels inside its frame.
  const QRect preview = chooserOfFonts->preview()->geometry().adjusted(4, 4, -4, -4);
  int dark = 0;
  for (int y = preview.top(); y <= preview.bottom(); ++y)
    for (int x = preview.left(); x <= preview.right(); ++x) dark += qGray(fontsImage.pixel(x, y)) < 100;
  EXPECT_GT(dark, 50);
  QTest::mouseClick(chooserOfFonts->findChild<QWidget*>(QStringLiteral("Image2")), Qt::LeftButton);

  // The brackets panel, the reference panel and the shortcut panel over the window. With only
  // a stand-in for the verse's font here, the bracket boxes show the ornate brackets it draws.
  QTest::mouseClick(window.control(QStringLiteral("More"), 1), Qt::LeftButton);
  QTest::qWait(50);
  ASSERT_TRUE(window.control(QStringLiteral("PicOption"), 1)->isVisible());
  EXPECT_EQ(window.box(QStringLiteral("OpenItOth"))->text(), QStringLiteral("\uFD3F"));
  testing::keepScreenshot(window.grab().toImage(), "settings-brackets");
  QTest::mouseClick(window.control(QStringLiteral("ImClose"), 1), Qt::LeftButton);
  QTest::mouseClick(window.control(QStringLiteral("More"), 2), Qt::LeftButton);
  QTest::qWait(50);
  ASSERT_TRUE(window.control(QStringLiteral("PicOption"), 2)->isVisible());
  testing::keepScreenshot(window.grab().toImage(), "settings-reference");
  QTest::mouseClick(window.control(QStringLiteral("ImClose"), 2), Qt::LeftButton);
  QTest::mouseClick(window.control(QStringLiteral("ImShortCuts")), Qt::LeftButton);
  QTest::qWait(50);
  const QWidget* shortcuts = window.control(QStringLiteral("PicOption"), 3);
  ASSERT_TRUE(shortcuts->isVisible());
  // The panel covers the window below its top edge: the style rows are hidden under it.
  EXPECT_EQ(shortcuts->geometry().bottom(), window.height() - 1);
  testing::keepScreenshot(window.grab().toImage(), "settings-shortcuts");
}

}  // namespace
}  // namespace zeloran
