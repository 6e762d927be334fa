/*
 * Drives the results list and the verse preview beside it with simulated mouse and key events,
 * then checks their widgets, the engine's state and the text written to the document. Each test
 * builds its own DesktopTestEngine, so no document or selection carries over. Most tests start
 * from searchFor, which leaves the found items in main.LSorah and the list open over them. Rows on
 * screen count from 1 within a page of ten, while LSorah counts from 0 over all pages, so row r of
 * a page is item firstRow + r - 1. The last two tests set the current verse by hand and open the
 * preview under the toolbar without a search.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "app/ResultsModel.h"
#include "verses/VerseDatabase.h"
#include "windows/Common.h"
#include "windows/HintWindow.h"
#include "windows/ResultWindow.h"
#include "windows/TopBarWindow.h"
#include "windows/WindowsTestSupport.h"

namespace zeloran {
namespace {

using testing::DesktopTestEngine;

// A word search that finds several verses opens the results window over its rows.
ResultWindow& searchFor(DesktopTestEngine& t, const Text& word) {
  t.withDefaultSettings();
  t.engine.main.Text1 = word;
  t.engine.main.Command1();
  // More than ten items means at least two pages. The tests that page forward, or read LSorah[10],
  // depend on this.
  EXPECT_GT(t.engine.main.LSorah.size(), 10u);
  EXPECT_NE(t.desktop.results(), nullptr);
  return *t.desktop.results();
}

// Sends the enter event straight to the label, so the result does not depend on where the real
// pointer is, and the handler has finished when this returns. The fatal assertion leaves only this
// helper; the calling test goes on.
void hover(QWidget* label) {
  ASSERT_NE(label, nullptr);
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QApplication::sendEvent(label, &enter);
}

TEST(ResultWindowTest, ShowsTheFirstTenRowsOfTheSearchAndPagesThroughThem) {
  DesktopTestEngine t;
  // Set before the search so that the check for false below proves the flag was cleared, not that
  // it merely started that way.
  t.engine.topBar.Check_ManualSearch = true;
  ResultWindow& w = searchFor(t, u"الرحيم");
  const std::vector<Text> items = t.engine.main.LSorah;
  EXPECT_TRUE(testing::isQuietToolWindow(w));
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(t.engine.topBar.Check_ManualSearch);
  EXPECT_EQ(w.countLabel()->text(), QString::number(items.size()));
  EXPECT_EQ(w.size(), QSize(t.desktop.topBar().width(), px(4100)));
  for (int r = 1; r <= 10; ++r) {
    const ResultRow row = splitResultItem(items[r - 1]);
    ASSERT_NE(w.rowLabel("ReSorah", r), nullptr) << r;
    EXPECT_EQ(w.rowLabel("ReSorah", r)->text(), QString::fromStdU16String(row.sorah));
    EXPECT_EQ(w.rowLabel("ReAyah", r)->text(), QString::fromStdU16String(row.ayah));
    // The verse column shows the verse's start, ending in an ellipsis when it is too long.
    QString shown = w.rowLabel("ReVerse", r)->text();
    // The ellipsis has to go first: the joiner stands before it, and the second test looks only at
    // the last character. What is left must be a plain prefix of the verse.
    if (shown.endsWith(QChar(0x2026))) shown.chop(1);
    if (shown.endsWith(QChar(0x200D))) shown.chop(1);  // keeps a cut letter in its joined form
    EXPECT_TRUE(QString::fromStdU16String(trimBlanks(row.verse)).startsWith(shown)) << r;
    // Right to left: verse, then sura, then number.
    EXPECT_GT(w.rowLabel("ReVerse", r)->x(), w.rowLabel("ReSorah", r)->x());
    EXPECT_GT(w.rowLabel("ReSorah", r)->x(), w.rowLabel("ReAyah", r)->x());
    if (r > 1) {
      // The expected step is converted in one go while each label sits on a whole pixel, so two
      // neighbouring rows may differ from it by one.
      EXPECT_NEAR(w.rowLabel("ReAyah", r)->y() - w.rowLabel("ReAyah", r - 1)->y(), px(285 + 80), 1);
    }
  }
  // Rounds up, so a part-filled page counts: 20 items give 29 / 10 = 2 pages, 21 give 30 / 10 = 3.
  const int pages = static_cast<int>((items.size() + 9) / 10);
  // The thumb takes one page's share of a 3000-unit track. The division is done in whole units
  // before px(), so 7 pages give px(428).
  EXPECT_EQ(w.thumb()->height(), px(3000 / pages));
  int shownPages = 1;
  // Counts pages by clicking until the first row stops changing. The loop ends only because a
  // click on the last page leaves the model where it is.
  while (true) {
    const int before = w.model().firstRow();
    QTest::mouseClick(w.findChild<QWidget*>(QStringLiteral("Picture2")), Qt::LeftButton);
    if (w.model().firstRow() == before) break;
    ++shownPages;
  }
  EXPECT_EQ(shownPages, pages);
  // Number of rows on the last page: 23 items with firstRow 20 leave 3, so row 3 has a label and
  // row 4 has none. With a full last page this asks for row 11, which must be null too.
  const int last = static_cast<int>(items.size()) - w.model().firstRow();
  EXPECT_NE(w.rowLabel("ReAyah", last), nullptr);
  EXPECT_EQ(w.rowLabel("ReAyah", last + 1), nullptr);
  QTest::mouseClick(w.findChild<QWidget*>(QStringLiteral("Picture4")), Qt::LeftButton);
  // One step back from the last page: with 3 pages the first row goes from 20 to 10. There are at
  // least two pages, so this never falls below 0.
  EXPECT_EQ(w.model().firstRow(), (pages - 2) * 10);
  EXPECT_EQ(w.rowLabel("ReSorah", 1)->text(),
            QString::fromStdU16String(splitResultItem(items[(pages - 2) * 10]).sorah));
}

TEST(ResultWindowTest, ThePointerOverARowHighlightsItAndShowsItsVerseBeside) {
  DesktopTestEngine t;
  ResultWindow& w = searchFor(t, u"الرحيم");
  hover(w.rowLabel("ReVerse", 3));
  const ResultRow row = splitResultItem(t.engine.main.LSorah[2]);
  EXPECT_EQ(t.engine.state.CurrentSorah, row.sorah);
  EXPECT_EQ(t.engine.state.SelectedRowIndex, 3);
  for (const char* column : {"ReSorah", "ReAyah", "ReVerse"}) {
    EXPECT_EQ(testing::background(*w.rowLabel(column, 3)), QColor(129, 159, 209)) << column;
    EXPECT_NE(testing::background(*w.rowLabel(column, 2)), QColor(129, 159, 209)) << column;
  }
  HintWindow& hint = t.desktop.preview();
  EXPECT_TRUE(hint.isVisible());
  EXPECT_TRUE(testing::isQuietToolWindow(hint));
  EXPECT_EQ(hint.textBox()->toPlainText(), QString::fromStdU16String(trimBlanks(row.verse)));
  // The search word is selected in the preview.
  EXPECT_EQ(hint.textBox()->textCursor().selectedText(), QStringLiteral("الرحيم"));
  EXPECT_EQ(hint.y(), w.y());
  // The preview stands to the left of the list, its right edge px(200) short of the list's left
  // edge.
  EXPECT_EQ(hint.x() + hint.width() + px(200), w.x());
  EXPECT_EQ(hint.height(), w.height());

  // No leave event is sent for row 3, so entering row 5 must itself clear the old highlight. The
  // same preview window is refilled, which is why the earlier reference still serves.
  hover(w.rowLabel("ReAyah", 5));
  EXPECT_EQ(testing::background(*w.rowLabel("ReVerse", 5)), QColor(129, 159, 209));
  EXPECT_NE(testing::background(*w.rowLabel("ReVerse", 3)), QColor(129, 159, 209));
  EXPECT_EQ(hint.textBox()->toPlainText(),
            QString::fromStdU16String(trimBlanks(splitResultItem(t.engine.main.LSorah[4]).verse)));
}

TEST(ResultWindowTest, DraggingTheTitleCarriesThePreviewAlong) {
  DesktopTestEngine t;
  ResultWindow& w = searchFor(t, u"الرحيم");
  hover(w.rowLabel("ReVerse", 2));
  HintWindow& hint = t.desktop.preview();
  // The preview must already be open here. The checks below read both positions afresh, so they
  // test the distance kept between the windows, not absolute places.
  testing::drag(w.findChild<QWidget*>(QStringLiteral("Picture3")), Qt::LeftButton, QPoint(-40, 25));
  EXPECT_EQ(hint.y(), w.y());
  EXPECT_EQ(hint.x() + hint.width() + px(200), w.x());
}

TEST(ResultWindowTest, CloseIconClosesThePreviewAndTheList) {
  DesktopTestEngine t;
  ResultWindow& w = searchFor(t, u"الرحيم");
  hover(w.rowLabel("ReVerse", 1));
  QTest::mouseClick(w.findChild<QWidget*>(QStringLiteral("Image1")), Qt::LeftButton);
  // Lets work queued by the click run before the checks. The list is gone afterwards, so w must
  // not be used again.
  QApplication::processEvents();
  EXPECT_FALSE(t.desktop.preview().isVisible());
  EXPECT_EQ(t.desktop.results(), nullptr);  // closing destroys it
}

// The verse of an item of the search's list, as the document gets it.
Text printedVerseOf(const Text& item) {
  // std::stoi throws if the text does not begin with a number, so the item's ayah field has to
  // hold plain digits.
  const ResultRow row = splitResultItem(item);
  return testing::printedVerse(row.sorah, std::stoi(toUtf8(row.ayah)));
}

TEST(ResultWindowTest, AClickChoosesARowAndShowsItsVerseInThePreview) {
  DesktopTestEngine t;
  ResultWindow& w = searchFor(t, u"الرحيم");
  QTest::mouseClick(w.rowLabel("ReSorah", 4), Qt::LeftButton);
  EXPECT_EQ(w.model().highlightedRow(), 4);
  EXPECT_EQ(t.engine.state.SelectedRowIndex, 4);
  EXPECT_EQ(testing::background(*w.rowLabel("ReVerse", 4)), QColor(129, 159, 209));
  EXPECT_TRUE(t.desktop.preview().isVisible());
  EXPECT_EQ(t.desktop.preview().textBox()->toPlainText(),
            QString::fromStdU16String(trimBlanks(splitResultItem(t.engine.main.LSorah[3]).verse)));
  EXPECT_EQ(t.doc.mainText(), u"") << "a single click writes nothing";
  // The list and its preview as they stand on the screen, side by side.
  HintWindow& hint = t.desktop.preview();
  // The picture spans from the preview's left edge to the list's right edge. With the preview at x
  // 100 and a list 400 wide at x 500, it is 800 wide and the list is drawn at 400.
  QImage both(w.x() + w.width() - hint.x(), std::max(w.height(), hint.height()), QImage::Format_RGB32);
  both.fill(Qt::white);
  QPainter painter(&both);
  painter.drawImage(0, 0, hint.grab().toImage());
  painter.drawImage(w.x() - hint.x(), w.y() - hint.y(), w.grab().toImage());
  // Painting has to be finished before the image is handed on to be saved.
  painter.end();
  testing::keepScreenshot(both, "results-with-preview");
  // Every row, arrow and picture says what it does.
  for (const char* name : {"Image1", "Picture2", "Picture4", "Label1"})
    EXPECT_FALSE(w.findChild<QWidget*>(QString::fromLatin1(name))->toolTip().isEmpty()) << name;
  EXPECT_FALSE(w.rowLabel("ReVerse", 4)->toolTip().isEmpty());
  EXPECT_FALSE(t.desktop.preview().findChild<QWidget*>(QStringLiteral("Image2"))->toolTip().isEmpty());
}

TEST(ResultWindowTest, DoubleClickOrEnterWritesTheRowsVerseAsThePreviewPictureDoes) {
  struct Case {
    const char* gesture;
    int page, row;
  };
  // Pages count from 0 and rows from 1, so page 1, row 9 is LSorah[18]. Qt reports the keypad's
  // Enter and the main Return as different keys, so each has a case.
  for (const Case c : {Case{"double-click", 0, 3}, Case{"enter", 0, 6}, Case{"double-click", 1, 2}, Case{"return", 1, 9}}) {
    // The same row written by the preview's write-verse picture, in a document of its own.
    DesktopTestEngine byPicture;
    ResultWindow& shown = searchFor(byPicture, u"الرحيم");
    for (int p = 0; p < c.page; ++p) shown.nextPage();
    hover(shown.rowLabel("ReVerse", c.row));
    QTest::mouseClick(byPicture.desktop.preview().findChild<QWidget*>(QStringLiteral("Image1")), Qt::LeftButton);

    DesktopTestEngine t;
    ResultWindow& w = searchFor(t, u"الرحيم");
    for (int p = 0; p < c.page; ++p) w.nextPage();
    const Text item = t.engine.main.LSorah[c.page * 10 + c.row - 1];
    // A std::string makes the comparisons below look at the characters; comparing const char*
    // would compare addresses.
    const std::string gesture = c.gesture;
    if (gesture == "double-click") {
      QTest::mouseDClick(w.rowLabel("ReVerse", c.row), Qt::LeftButton);
    } else {
      QTest::mouseClick(w.rowLabel("ReAyah", c.row), Qt::LeftButton);
      // The click only chooses the row; the key that follows must do the writing.
      EXPECT_EQ(t.doc.mainText(), u"");
      QTest::keyClick(&w, gesture == "enter" ? Qt::Key_Enter : Qt::Key_Return);
    }
    // Checked against the expected verse as well as the other document, since two documents that
    // were wrong in the same way would still be equal.
    EXPECT_TRUE(contains(t.doc.mainText(), printedVerseOf(item))) << c.gesture << " row " << c.row;
    EXPECT_TRUE(contains(t.doc.noteText(NoteKind::Footnote, 1), splitResultItem(item).sorah)) << c.gesture;
    EXPECT_EQ(t.doc.mainText(), byPicture.doc.mainText()) << c.gesture;
    EXPECT_EQ(t.doc.noteText(NoteKind::Footnote, 1), byPicture.doc.noteText(NoteKind::Footnote, 1)) << c.gesture;
    // The same number of closed undo groups means the writer undoes either gesture in the same
    // number of steps.
    EXPECT_EQ(t.doc.undoGroupsClosed(), byPicture.doc.undoGroupsClosed()) << c.gesture;
  }
}

// The list takes the keyboard when it opens, so that arrows, Enter and Escape work at once;
// once the writer has written from it, or put it away, both windows close and the keyboard
// goes back to the document, where the next words typed belong.
TEST(ResultWindowTest, ItTakesTheKeyboardAndGivesItBackWhenWrittenFromOrPutAway) {
  struct Case {
    const char* gesture;
    bool writes;
  };
  for (const Case c : {Case{"enter", true}, Case{"double-click", true}, Case{"preview picture", true},
                       Case{"escape", false}, Case{"close icon", false}}) {
    SCOPED_TRACE(c.gesture);
    DesktopTestEngine t;
    int givenBack = 0;
    // Installed before the list opens, so every call during its life is counted. The final count
    // must be exactly 1, which also catches a second call when both windows close.
    t.desktop.giveKeyboardBack = [&] { ++givenBack; };
    ResultWindow& w = searchFor(t, u"الرحيم");
    QApplication::processEvents();
    // The window system grants activation some time after the window is shown, hence the wait of
    // up to two seconds.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w, 2000)) << "the list does not have the keyboard";
    EXPECT_TRUE(w.hasFocus());
    // Sent to whichever widget holds the focus, not to w, so it arrives only if the list really
    // took the keyboard. It also chooses row 1, which the writing gestures need.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // the keys reach it at once
    EXPECT_EQ(w.model().highlightedRow(), 1);
    const std::string gesture = c.gesture;
    if (gesture == "enter") QTest::keyClick(&w, Qt::Key_Enter);
    if (gesture == "double-click") QTest::mouseDClick(w.rowLabel("ReVerse", 1), Qt::LeftButton);
    if (gesture == "preview picture")
      QTest::mouseClick(t.desktop.preview().findChild<QWidget*>(QStringLiteral("Image1")), Qt::LeftButton);
    if (gesture == "escape") QTest::keyClick(&w, Qt::Key_Escape);
    if (gesture == "close icon") QTest::mouseClick(w.findChild<QWidget*>(QStringLiteral("Image1")), Qt::LeftButton);
    QApplication::processEvents();
    // processEvents() does not reliably deliver deferred deletions, so they are sent explicitly
    // before results() is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(t.desktop.results(), nullptr);
    EXPECT_FALSE(t.desktop.preview().isVisible());
    EXPECT_EQ(givenBack, 1);
    // Works both ways: the document must have text after a writing gesture and stay empty after
    // Escape or the close icon.
    EXPECT_EQ(t.doc.mainText().empty(), !c.writes) << toUtf8(t.doc.mainText());
  }
}

TEST(ResultWindowTest, EnterWithNoRowChosenWritesNothing) {
  DesktopTestEngine t;
  ResultWindow& w = searchFor(t, u"الرحيم");
  QTest::keyClick(&w, Qt::Key_Return);
  EXPECT_EQ(t.doc.mainText(), u"");
}

TEST(ResultWindowTest, ArrowsMoveTheChosenRowAcrossPagesAndEscapeCloses) {
  DesktopTestEngine t;
  ResultWindow& w = searchFor(t, u"الرحيم");
  const std::vector<Text> items = t.engine.main.LSorah;
  auto shownVerse = [&] { return t.desktop.preview().textBox()->toPlainText(); };
  // Takes an index over the whole list, not a row: row 1 of the second page is item 10.
  auto verseOf = [&](int item) { return QString::fromStdU16String(trimBlanks(splitResultItem(items[item]).verse)); };

  QTest::keyClick(&w, Qt::Key_Down);
  EXPECT_EQ(w.model().highlightedRow(), 1);
  EXPECT_EQ(shownVerse(), verseOf(0));
  // Nine more presses take row 1 to row 10, still on the first page; the next one has to turn it.
  for (int i = 0; i < 9; ++i) QTest::keyClick(&w, Qt::Key_Down);
  EXPECT_EQ(w.model().highlightedRow(), 10);
  EXPECT_EQ(testing::background(*w.rowLabel("ReSorah", 10)), QColor(129, 159, 209));
  EXPECT_NE(testing::background(*w.rowLabel("ReSorah", 9)), QColor(129, 159, 209));
  QTest::keyClick(&w, Qt::Key_Down);  // past the page's end: the next page, its first row
  EXPECT_EQ(w.model().firstRow(), 10);
  EXPECT_EQ(w.model().highlightedRow(), 1);
  EXPECT_EQ(w.rowLabel("ReSorah", 1)->text(), QString::fromStdU16String(splitResultItem(items[10]).sorah));
  EXPECT_EQ(shownVerse(), verseOf(10));
  EXPECT_EQ(testing::background(*w.rowLabel("ReSorah", 1)), QColor(129, 159, 209));
  QTest::keyClick(&w, Qt::Key_Up);  // and back: the previous page, its last row
  EXPECT_EQ(w.model().firstRow(), 0);
  EXPECT_EQ(w.model().highlightedRow(), 10);
  EXPECT_EQ(shownVerse(), verseOf(9));
  QTest::keyClick(&w, Qt::Key_Up);
  EXPECT_EQ(w.model().highlightedRow(), 9);
  // The engine's selected row must follow the keys just as it follows the pointer.
  EXPECT_EQ(t.engine.state.SelectedRowIndex, 9);

  QTest::keyClick(&w, Qt::Key_Escape);
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(t.desktop.preview().isVisible());
  EXPECT_EQ(t.desktop.results(), nullptr);
  EXPECT_EQ(t.doc.mainText(), u"");
}

TEST(HintWindowTest, ShowVerseBelowTheToolbarAndWriteTheSelectedWords) {
  DesktopTestEngine t;
  t.withDefaultSettings();
  TopBarWindow& bar = t.desktop.topBar();
  // The bar is placed first because the preview takes its position and width from it.
  bar.showCentred();
  t.engine.state.CurrentSorah = u"الفاتحة";
  t.engine.state.CurrentAyah = 2;
  t.desktop.showPreview();
  HintWindow& hint = t.desktop.preview();
  ASSERT_TRUE(hint.isVisible());
  VerseConnection db;
  db.open(testing::verseDatabasePath());
  // Reads the verse through a separate connection, so the preview is compared with the database
  // and not with the engine's own copy. at(0) throws if the verse has no row.
  const Text imla = trimBlanks(db.verseRows(u"الفاتحة", 2).at(0).Imla);
  EXPECT_EQ(hint.textBox()->toPlainText(), QString::fromStdU16String(imla));
  EXPECT_TRUE(hint.textBox()->isReadOnly());
  // Without AlignAbsolute, Qt mirrors left and right in right-to-left text, and AlignRight would
  // put the verse at the left edge.
  EXPECT_EQ(hint.textBox()->document()->firstBlock().blockFormat().alignment(), Qt::AlignRight | Qt::AlignAbsolute);
  EXPECT_EQ(testing::background(hint), QColor(255, 255, 192));
  // Both start with the common caption; each then says what it alone writes.
  const QString wholeTip = hint.findChild<QWidget*>(QStringLiteral("Image1"))->toolTip();
  const QString selectedTip = hint.findChild<QWidget*>(QStringLiteral("Im_selected"))->toolTip();
  EXPECT_TRUE(wholeTip.startsWith(QStringLiteral("كتابة الآية أو جزء  منها"))) << wholeTip.toStdString();
  EXPECT_TRUE(selectedTip.startsWith(QStringLiteral("كتابة الآية أو جزء  منها"))) << selectedTip.toStdString();
  EXPECT_TRUE(wholeTip.contains(QStringLiteral("كاملة"))) << wholeTip.toStdString();
  EXPECT_TRUE(selectedTip.contains(QStringLiteral("المحددة"))) << selectedTip.toStdString();
  EXPECT_EQ(hint.x(), bar.x());
  EXPECT_EQ(hint.y(), bar.y() + bar.height() + px(50));
  EXPECT_EQ(hint.width(), bar.width());
  for (const char* icon : {"Image1", "Im_selected", "Image2"})
    EXPECT_TRUE(hint.rect().contains(hint.findChild<QWidget*>(QString::fromLatin1(icon))->geometry())) << icon;

  // Nothing selected: the selection message, nothing written.
  QTextCursor none(hint.textBox()->document());
  // A new cursor sits at position 0 with nothing selected, which clears any selection the preview
  // made itself.
  hint.textBox()->setTextCursor(none);
  QTest::mouseClick(hint.findChild<QWidget*>(QStringLiteral("Im_selected")), Qt::LeftButton);
  // Fatal, because the next line reads shown[0].
  ASSERT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_EQ(t.messageBox.shown[0].text, u"فضلا، حدد جزء من الآية ثم أعد المحاولة");
  EXPECT_EQ(t.doc.mainText(), u"");

  // The last word, selected from inside it, is written with its reference.
  QTextCursor c(hint.textBox()->document());
  const int lastSpace = static_cast<int>(imla.rfind(u' '));
  // With the last space at 10 the word starts at 11, so 13 is two characters into it. The anchor
  // stays there while the cursor moves to the end. Offsets in imla fit the box because their texts
  // were found equal above.
  c.setPosition(lastSpace + 3);
  c.setPosition(static_cast<int>(imla.size()), QTextCursor::KeepAnchor);
  hint.textBox()->setTextCursor(c);
  QTest::mouseClick(hint.findChild<QWidget*>(QStringLiteral("Im_selected")), Qt::LeftButton);
  // Still one message, the earlier one: a real selection must not bring up another.
  EXPECT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_NE(t.doc.mainText(), u"");
  EXPECT_TRUE(contains(t.doc.noteText(NoteKind::Footnote, 1), u"الفاتحة:2"));
}

TEST(HintWindowTest, BelowANarrowToolbarItsIconsStayInsideAndWriteTheWholeVerse) {
  DesktopTestEngine t;
  t.withDefaultSettings();
  TopBarWindow& bar = t.desktop.topBar();
  bar.showCentred();
  // The bar is narrowed before the preview opens, so the preview is laid out at the small width
  // from the start.
  QTest::mouseDClick(&bar, Qt::LeftButton, {}, QPoint(px(5000), px(300)));  // narrowed to its title
  t.engine.state.CurrentSorah = u"الفاتحة";
  t.engine.state.CurrentAyah = 4;
  t.desktop.showPreview();
  HintWindow& hint = t.desktop.preview();
  EXPECT_EQ(hint.width(), px(2300));
  for (const char* icon : {"Image1", "Im_selected", "Image2"})
    EXPECT_TRUE(hint.rect().contains(hint.findChild<QWidget*>(QString::fromLatin1(icon))->geometry())) << icon;
  QTest::mouseClick(t.desktop.preview().findChild<QWidget*>(QStringLiteral("Image1")), Qt::LeftButton);
  EXPECT_TRUE(contains(t.doc.mainText(), testing::printedVerse(u"الفاتحة", 4)));
}

}  // namespace
}  // namespace zeloran
