// The exegesis viewer's window: with no book it says what the book is, how to make one and
// where it belongs (the folder left to right, whole); its search box finds a page.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "app/TafseerModel.h"
#include "windows/Common.h"
#include "windows/TafseerWindow.h"
#include "windows/WindowsTestSupport.h"

namespace zeloran {
namespace {

using testing::DesktopTestEngine;

// A small book of three pages.
void writeThreePageBook(const std::filesystem::path& file) {
  testing::writeExegesisBook(file,
                             "('فاتحة الكتاب', 1, 1, 1, 1), ('الحمد هو الثناء', 2, 1, 2, 2),"
                             "('آية الكرسي أعظم آية', 3, 2, 255, 3)");
}

TEST(TafseerWindowTest, WithNoBookItSaysWhatTheBookIsAndShowsItsFolderLeftToRight) {
  DesktopTestEngine t;
  t.withDefaultSettings();
  TafseerModel model(t.engine);
  TafseerWindow window(model);
  window.show();
  QTest::qWait(20);
  QLabel* absent = window.label("AbsentBook");
  QLabel* path = window.label("BookPath");
  ASSERT_NE(absent, nullptr);
  ASSERT_NE(path, nullptr);
  EXPECT_TRUE(absent->isVisible());
  EXPECT_TRUE(path->isVisible());
  EXPECT_FALSE(window.text()->isVisible()) << "no empty page in its place";
  QLabel* command = window.label("BookCommand");
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(command->isVisible());
  EXPECT_EQ(command->text(), QChar(0x2066) + QStringLiteral("zeloran-book INPUT.txt Zarqeli.bok") + QChar(0x2069));
  EXPECT_LE(command->fontMetrics().horizontalAdvance(command->text()), command->contentsRect().width())
      << "the command on one line";
  EXPECT_LE(absent->heightForWidth(absent->width()), absent->height()) << "the explanation whole";
  // The folder reads left to right, isolated from the Arabic around it, and whole: it fits
  // the label's lines.
  const QString file = QString::fromStdU16String(model.bookFile().u16string());
  EXPECT_EQ(path->text(), QChar(0x2066) + file + QChar(0x2069));
  EXPECT_EQ(path->layoutDirection(), Qt::LeftToRight);
  EXPECT_TRUE(path->alignment().testFlag(Qt::AlignLeft));
  const QRect needed = path->fontMetrics().boundingRect(path->contentsRect(), Qt::TextWrapAnywhere | Qt::AlignLeft, file);
  EXPECT_LE(needed.height(), path->contentsRect().height());
  EXPECT_TRUE(window.rect().contains(absent->geometry()));
  testing::keepScreenshot(window.grab().toImage(), "viewer-no-book");

  // "بحث" tells the same absence; the explanation stays.
  window.button("TafseerSearch")->click();
  ASSERT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_NE(t.messageBox.shown[0].text.find(u"\u2066" + model.bookFile().u16string() + u"\u2069"), Text::npos);
  EXPECT_TRUE(absent->isVisible());
}

TEST(TafseerWindowTest, TheSearchBoxTakesTypingAndShowsThePageHoldingIt) {
  DesktopTestEngine t;
  t.withDefaultSettings();
  TafseerModel model(t.engine);
  writeThreePageBook(model.bookFile());
  TafseerWindow window(model);
  window.show();
  EXPECT_FALSE(window.label("AbsentBook")->isVisible());
  EXPECT_FALSE(window.label("BookCommand")->isVisible());
  QLineEdit* box = window.searchBox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_FALSE(box->isReadOnly());
  testing::type(box, QStringLiteral("الكرسي"));
  EXPECT_EQ(box->text(), QStringLiteral("الكرسي"));
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(window.text()->toPlainText(), QStringLiteral("آية الكرسي أعظم آية"));
  EXPECT_EQ(window.label("Page")->text(), QStringLiteral("3"));
  EXPECT_TRUE(window.text()->isVisible());

  box->clear();
  testing::type(box, QStringLiteral("الثناء"));
  window.button("TafseerSearch")->click();
  EXPECT_EQ(window.label("Page")->text(), QStringLiteral("2"));
  // Emptied, the button opens the book at its first page, as it always did.
  box->clear();
  window.button("TafseerSearch")->click();
  EXPECT_EQ(window.label("Page")->text(), QStringLiteral("1"));
  EXPECT_TRUE(t.messageBox.shown.empty());

  for (const char* name : {"TafseerSearch", "Command1", "Command2", "Command3"})
    EXPECT_FALSE(window.button(name)->toolTip().isEmpty()) << name;
  EXPECT_FALSE(box->toolTip().isEmpty());
  EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("Close"))->toolTip().isEmpty());
}

}  // namespace
}  // namespace zeloran
