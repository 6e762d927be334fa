// The start window, the template chooser, the wait picture and the exegesis viewer drawn
// offscreen over their models.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QScreen>
#include <QSet>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "app/StartWindow.h"
#include "app/TafseerModel.h"
#include "desktop/StartUp.h"
#include "windows/TopBarWindow.h"
#include "windows/BookTempWindow.h"
#include "windows/Common.h"
#include "windows/RecentFilesWindow.h"
#include "windows/TafseerWindow.h"
#include "windows/WaitWindow.h"
#include "windows/WindowsTestSupport.h"

namespace zeloran {
namespace {

using testing::DesktopTestEngine;

// Joins the start window to its model over an engine without a document. The model reports changes
// through a callback that redraws the window, and starting work is merely counted. The callbacks
// capture this, so an instance must not be copied or moved.
struct StartWindows : DesktopTestEngine {
  // The model takes the engine from the base class and the window takes the model, so the
  // declaration order of these two has to stay.
  StartWindow model{engine, std::filesystem::path(ZELORAN_DB_PATH).parent_path()};
  RecentFilesWindow window{model, &qtTopmost};
  int started = 0;
  StartWindows() {
    doc.setHasDocument(false);
    model.changed = [this] { window.refresh(); };
    model.startWork = [this] { ++started; };
    // Comes last: the callbacks must be in place before the model's first change, or the window
    // would miss it.
    model.show();
  }
};

void click(Hotspot* spot) {
  ASSERT_NE(spot, nullptr);
  // With no position given, the click lands in the middle of the spot.
  QTest::mouseClick(spot, Qt::LeftButton);
}

TEST(StartWindowsTest, TheStartPictureCoversTheWindowUntilTheWaysAreOffered) {
  StartWindows t;
  EXPECT_TRUE(t.window.isVisible());
  EXPECT_TRUE(testing::isQuietToolWindow(t.window));
  EXPECT_EQ(t.window.size(), QSize(px(5515), px(1830)));
  EXPECT_TRUE(t.window.spot(QStringLiteral("PicStartUp"))->isVisible());
  t.model.offerWays();
  EXPECT_FALSE(t.window.spot(QStringLiteral("PicStartUp"))->isVisible());
  EXPECT_EQ(t.window.spot(QStringLiteral("Image1_0"))->toolTip(), QStringLiteral("إنشاء ملف وورد جديد"));
  // The hover frame moves onto the button under the pointer.
  Hotspot* recent = t.window.spot(QStringLiteral("Image1_2"));
  // The signal is emitted directly, which tests the window's answer without depending on a real
  // pointer offscreen.
  emit recent->entered();
  EXPECT_EQ(t.window.hoverFrame()->pos(), recent->pos());
}

TEST(StartWindowsTest, TheRecentRowsShowUnderTheButtonsAndOpenTheirFile) {
  StartWindows t;
  t.model.offerWays();
  testing::TempFolder folder;
  const auto kept = folder.path() / "report.document.docx";
  // This file is really written, because the click below opens it as a document.
  MemoryDocument().saveDocx(kept);
  t.doc.setRecentFiles({{kept, u"report.document.docx"}, {folder.path() / "gone.docx", u"gone.docx"}});
  click(t.window.spot(QStringLiteral("Image1_2")));
  Hotspot* first = t.window.spot(QStringLiteral("ReFile0"));
  ASSERT_NE(first, nullptr);
  // Just the last extension is dropped, so the dot inside "report.document" survives.
  EXPECT_EQ(first->text(), QStringLiteral("report.document"));
  EXPECT_EQ(first->geometry(), pxRect(75, 1785, 5310, 375));
  EXPECT_EQ(t.window.height(), px(4380));
  click(first);
  EXPECT_EQ(t.doc.documentFile(), kept);
  EXPECT_EQ(t.started, 1);
  EXPECT_FALSE(t.window.isVisible());
  // By the time the click returns, the wait picture has gone again along with the start window.
  EXPECT_EQ(t.window.waitWindow(), nullptr);
}

TEST(StartWindowsTest, RowsOfTheSameNameShowWhatTellsThemApart) {
  StartWindows t;
  t.model.offerWays();
  testing::TempFolder folder;
  // Nothing is written at these paths, so the texts come from names and folders alone. The two
  // kitab files differ in extension and keep it; the two bahth files are alike even there and get
  // their folder; the last name is unique and loses its extension.
  t.doc.setRecentFiles({{folder.path() / "kitab.odt", u"kitab.odt"},
                        {folder.path() / "kitab.docx", u"kitab.docx"},
                        {folder.path() / "old" / "bahth.docx", u"bahth.docx"},
                        {folder.path() / "new" / "bahth.docx", u"bahth.docx"},
                        {folder.path() / "خطبة.odt", u"خطبة.odt"}});
  click(t.window.spot(QStringLiteral("Image1_2")));
  const QString rows[] = {QStringLiteral("kitab.odt"), QStringLiteral("kitab.docx"), QStringLiteral("bahth.docx (old)"),
                          QStringLiteral("bahth.docx (new)"), QStringLiteral("خطبة")};
  for (int i = 0; i < 5; ++i) {
    Hotspot* row = t.window.spot(QStringLiteral("ReFile%1").arg(i));
    ASSERT_NE(row, nullptr) << i;
    EXPECT_EQ(row->text(), rows[i]) << i;
    EXPECT_TRUE(row->isVisible()) << i;
  }
  testing::keepScreenshot(t.window.grab().toImage(), "recent-files-same-names");
}

TEST(StartWindowsTest, TheChooserDisablesTheStartWindowAndAPictureMakesItsDocument) {
  StartWindows t;
  t.model.offerWays();
  click(t.window.spot(QStringLiteral("Image1_1")));
  BookTempWindow* chooser = t.window.chooser();
  ASSERT_NE(chooser, nullptr);
  EXPECT_TRUE(chooser->isVisible());
  EXPECT_FALSE(t.window.isEnabled());
  EXPECT_EQ(chooser->size(), QSize(px(6210), px(1650)));
  // Closing without a choice must enable the start window again, or the user would be left with a
  // window that takes no clicks.
  click(chooser->spot("ImTemp4"));  // the strip closes it
  // The chooser is deleted through a posted event, which has to be delivered by hand here before
  // chooser() can be null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(t.window.chooser(), nullptr);
  EXPECT_TRUE(t.window.isEnabled());

  click(t.window.spot(QStringLiteral("Image1_1")));
  click(t.window.chooser()->spot("ImTemp1"));
  // Compares the file name alone, as the template's folder depends on where the build keeps its
  // data.
  EXPECT_EQ(t.doc.templateFile().filename(), "Book13x19.5.dotx");
  EXPECT_EQ(t.started, 1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(t.window.chooser(), nullptr);
}

TEST(StartWindowsTest, TheWaitPictureShowsWhileTheModelWaits) {
  StartWindows t;
  t.model.waitShown = true;
  // Setting the field directly does not run the model's callback, so the window is refreshed by
  // hand.
  t.window.refresh();
  ASSERT_NE(t.window.waitWindow(), nullptr);
  EXPECT_TRUE(t.window.waitWindow()->isVisible());
  EXPECT_EQ(t.window.waitWindow()->size(), QSize(px(4440), px(3315)));
  t.model.waitShown = false;
  t.window.refresh();
  EXPECT_EQ(t.window.waitWindow(), nullptr);
}

// The same call with the two possible beginnings. Without a document it takes away the start
// picture, keeps the window and pauses tracking with state 2; with one it swaps the window for the
// toolbar and tracking runs with state 0.
TEST(StartWindowsTest, AtStartUpTheStartWindowStaysWithoutADocumentAndGoesWithOne) {
  StartWindows without;
  EXPECT_FALSE(desktop::startUp(without.engine, without.desktop, &without.model));
  EXPECT_TRUE(without.window.isVisible());
  EXPECT_FALSE(without.window.spot(QStringLiteral("PicStartUp"))->isVisible());
  EXPECT_FALSE(without.desktop.topBar().isVisible());
  EXPECT_EQ(without.engine.state.TrackingState, 2);

  StartWindows with;
  // The constructor always begins without a document, so one is given here, before startUp() looks
  // for it.
  with.doc.setHasDocument(true);
  EXPECT_TRUE(desktop::startUp(with.engine, with.desktop, &with.model));
  EXPECT_FALSE(with.window.isVisible());
  EXPECT_TRUE(with.desktop.topBar().isVisible());
  EXPECT_EQ(with.engine.state.TrackingState, 0);
}

TEST(StartWindowsTest, TheCloseIconEndsTheProgram) {
  StartWindows t;
  int quits = 0;
  // Counts the request in place of ending the program, which would stop the test run.
  t.window.onQuit = [&] { ++quits; };
  click(t.window.spot(QStringLiteral("Image3")));
  EXPECT_EQ(quits, 1);
}

TEST(StartWindowsTest, EveryPictureAndButtonSaysWhatItDoes) {
  StartWindows t;
  t.model.offerWays();
  // The chooser is opened so that its pictures are among those checked, as it exists only while
  // open.
  click(t.window.spot(QStringLiteral("Image1_1")));
  ASSERT_NE(t.window.chooser(), nullptr);
  for (QWidget* window : std::initializer_list<QWidget*>{&t.window, t.window.chooser()})
    for (Hotspot* spot : window->findChildren<Hotspot*>()) {
      if (spot->objectName() == QStringLiteral("PicStartUp")) continue;  // a picture, not a button
      EXPECT_FALSE(spot->toolTip().isEmpty()) << spot->objectName().toStdString();
    }
  // Four captions, each its own, written in the picture below its drawing.
  QSet<QString> captions;
  for (int i = 0; i < 4; ++i) captions.insert(RecentFilesWindow::caption(i));
  // A set drops duplicates, so a size of four proves that no two captions are alike. A null
  // QString equals an empty one, so the next line also rules out an empty caption.
  EXPECT_EQ(captions.size(), 4);
  EXPECT_FALSE(captions.contains(QString()));
  // Each on one line at a readable size: a wrapped caption is cut off at the picture's foot.
  for (const QString& caption : captions)
    EXPECT_LE(QFontMetrics(uiFont(8)).horizontalAdvance(caption), px(705 - 2 * 25)) << caption.toStdString();
  const QImage drawn = t.window.grab().toImage();
  for (int i = 0; i < 4; ++i) {
    // The strip checked starts px(720) below the picture's top and ends px(25) above its foot, so
    // the drawing above cannot be counted as caption.
    const QRect caption = t.window.spot(QStringLiteral("Image1_%1").arg(i))->geometry().adjusted(0, px(720), 0, -px(25));
    int ink = 0;
    for (int y = caption.top(); y <= caption.bottom(); ++y)
      for (int x = caption.left(); x <= caption.right(); ++x)
        if (qGray(drawn.pixel(x, y)) < 128) ++ink;
    // Counts pixels darker than mid-grey. Asking for more than ten proves that text was drawn
    // without depending on the exact shapes of a font.
    EXPECT_GT(ink, 10) << "no caption drawn under picture " << i;
  }
}

TEST(StartWindowsTest, ALongFileNameLosesItsMiddleNotItsEndsAndItsPathIsTheTooltip) {
  StartWindows t;
  t.model.offerWays();
  testing::TempFolder folder;
  // Sixty letters between a distinct beginning and end make the name too long for the row, so the
  // cut has to fall in the middle.
  const Text name = u"بداية الاسم " + Text(60, u'ن') + u" نهاية الاسم.odt";
  const auto file = folder.path() / std::filesystem::path(name);
  t.doc.setRecentFiles({{file, name}});
  click(t.window.spot(QStringLiteral("Image1_2")));
  Hotspot* row = t.window.spot(QStringLiteral("ReFile0"));
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->text().startsWith(QStringLiteral("بداية الاسم")));
  EXPECT_TRUE(row->text().endsWith(QStringLiteral("نهاية الاسم")));
  // U+2026 is the ellipsis that marks the cut. The full path stays readable in the tooltip.
  EXPECT_TRUE(row->text().contains(QChar(0x2026)));
  EXPECT_LE(row->fontMetrics().horizontalAdvance(row->text()), row->contentsRect().width());
  EXPECT_EQ(row->toolTip(), QString::fromStdString(file.string()));
}

TEST(StartWindowsTest, TheStartWindowAndTheChooserAreCentredOnTheScreen) {
  StartWindows t;
  t.model.offerWays();
  const QRect free = t.window.screen()->availableGeometry();
  // A difference of one pixel is allowed, because the centre of a rectangle with an even side is
  // rounded.
  auto centred = [&](const QWidget& w) {
    return std::abs(w.geometry().center().x() - free.center().x()) <= 1 &&
           std::abs(w.geometry().center().y() - free.center().y()) <= 1;
  };
  EXPECT_TRUE(centred(t.window)) << t.window.geometry().x() << "," << t.window.geometry().y();
  // Taller with its list, it is centred again rather than running down the screen.
  testing::TempFolder folder;
  t.doc.setRecentFiles({{folder.path() / "a.odt", u"a.odt"}});
  click(t.window.spot(QStringLiteral("Image1_2")));
  // One file gives the same height as the two files in an earlier test, so the list area does not
  // grow with the number of rows.
  EXPECT_EQ(t.window.height(), px(4380));
  EXPECT_TRUE(centred(t.window)) << t.window.geometry().x() << "," << t.window.geometry().y();
  click(t.window.spot(QStringLiteral("Image1_1")));
  ASSERT_NE(t.window.chooser(), nullptr);
  EXPECT_TRUE(centred(*t.window.chooser()));
}

// A book of two pages of the first verse, written directly.
void writeBook(const std::filesystem::path& file) {
  // Page 8 is stored before page 7, so a viewer that followed the stored order would open on the
  // wrong page.
  testing::writeExegesisBook(file, "('الصفحة الثانية', 8, 1, 1, 2), ('قوله بسم الله الرحمن الرحيم', 7, 1, 1, 1)");
}

TEST(StartWindowsTest, TheViewerShowsThePagesAndWritesTheSelectedWords) {
  DesktopTestEngine t;
  t.withDefaultSettings();
  TafseerModel model(t.engine);
  // The book is put where the model looks for it before the search asks for a page.
  writeBook(model.bookFile());
  TafseerWindow window(model);
  EXPECT_EQ(testing::background(window), bgrColour(0x00C0FFFF));
  window.button("TafseerSearch")->click();
  EXPECT_EQ(window.text()->toPlainText(), QStringLiteral("قوله بسم الله الرحمن الرحيم"));
  EXPECT_EQ(window.label("Page")->text(), QStringLiteral("7"));
  window.button("Command3")->click();  // before the first page: told
  ASSERT_EQ(t.messageBox.shown.size(), 1u);
  window.button("Command2")->click();
  EXPECT_EQ(window.label("Page")->text(), QStringLiteral("8"));
  // Goes back to page 7, since the words selected next stand in its text and not on page 8.
  window.button("Command3")->click();

  // "الله الرحمن" selected in the page text.
  QTextCursor cursor = window.text()->textCursor();
  const int at = window.text()->toPlainText().indexOf(QStringLiteral("الله الرحمن"));
  cursor.setPosition(at);
  // The phrase has 4 + 1 + 6 = 11 characters. KeepAnchor leaves the start in place, so moving the
  // position selects them.
  cursor.setPosition(at + 11, QTextCursor::KeepAnchor);
  // textCursor() returns a copy, so the selection reaches the viewer only when the cursor is set
  // back.
  window.text()->setTextCursor(cursor);
  window.button("Command1")->click();
  EXPECT_NE(t.doc.mainText(), u"");
  EXPECT_EQ(t.engine.state.CurrentAyah, 1);
}

}  // namespace
}  // namespace zeloran
