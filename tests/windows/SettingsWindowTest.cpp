// The settings window and its two choosers, drawn offscreen over an engine on the in-memory
// document: what an edit in the window does to the document's styles and to the file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <fstream>
#include <sstream>

#include "app/ColourChooser.h"
#include "core/Cp1256.h"
#include "platform/qt/QtText.h"
#include "settings/Styles.h"
#include "windows/ChooseColorWindow.h"
#include "windows/ChooseFontWindow.h"
#include "windows/Common.h"
#include "windows/HintWindow.h"
#include "windows/StylesWindow.h"
#include "windows/TopBarWindow.h"
#include "windows/WindowsTestSupport.h"

namespace zeloran {
namespace {

using testing::DesktopTestEngine;

// Opened in binary mode so that line ends and Windows-1256 bytes come back as stored. A file that
// cannot be opened gives an empty string, not an error.
std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Decodes the file and cuts it at CR LF, with index counted from zero. In the settings file the
// first lines match the style rows, so index 4 is row 4. An index past the end gives a marker
// text, so the comparison fails with a readable value instead of reading out of range.
Text fileLine(const std::filesystem::path& file, size_t index) {
  const std::vector<Text> lines = split(cp1256::decode(fileBytes(file)), u"\r\n");
  return index < lines.size() ? lines[index] : Text(u"<missing>");
}

using testing::type;

void click(QWidget* w) {
  // ASSERT leaves this helper alone: the calling test is marked failed but goes on with its next
  // line.
  ASSERT_NE(w, nullptr);
  // A check box or option button takes a click on its mark or caption, not anywhere in its width.
  if (auto* b = qobject_cast<QAbstractButton*>(w); b && (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))) {
    // Eight pixels in from the right edge, at mid-height, is where the mark or caption is
    // expected. The centre of a wide control could fall on empty space and toggle nothing.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() - 8, w->height() / 2));
    return;
  }
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

// The writer leaves the box (Enter): a text waiting for a pause is taken now.
void leave(QLineEdit* box) { QTest::keyClick(box, Qt::Key_Return); }

// Empties a box with the keyboard, then types into it.
void retype(QLineEdit* box, const QString& text) {
  // The text is removed and typed with key events, not with setText, so the window sees the same
  // edits as from a writer. The box is empty for a moment in between, and nothing is committed
  // here: callers use leave(), a pause or a close for that.
  ASSERT_NE(box, nullptr);
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  type(box, text);
}

// Whether a box or label shows its whole text: no part of it runs past the room it has.
bool wholeIn(const QLineEdit* box) {
  // The text has the width less both text margins and 4 more pixels. A box 200 wide with margins
  // of 10 and 30 passes for a text up to 156 wide.
  const QMargins m = box->textMargins();
  return box->fontMetrics().horizontalAdvance(box->text()) <= box->width() - m.left() - m.right() - 4;
}
bool wholeIn(const QLabel* label) {
  return label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
}

// Gives each test its own engine, settings file and open settings window. The tests act on the
// widgets and then compare three places: the engine's settings, the document's styles and the
// lines of the file.
class SettingsWindowTest : public ::testing::Test {
 protected:
  DesktopTestEngine t;
  // Built from t, so t has to stay declared above it: members are initialised in the order of
  // declaration.
  std::filesystem::path file = t.settingsFolder.path() / "OpFile.c";
  StylesWindow* window = nullptr;

  void SetUp() override {
    // The order matters: the window reads the settings when it opens and takes its place from the
    // toolbar, so both have to be there before openSettings().
    t.withDefaultSettings();
    t.desktop.topBar().showCentred();
    t.desktop.openSettings();
    window = &t.desktop.styles();
  }
  // Looks up one font property of the document style behind a row. A missing style or an unset
  // property comes back as a marker text, which differs from the expected values and shows in the
  // failure which of the two was absent.
  FontValue styleFont(int index, FontProperty property) const {
    const StyleDefinition* style = t.doc.style(documentStyleName(index));
    if (!style) return Text(u"<no style>");
    auto it = style->font.find(property);
    return it == style->font.end() ? FontValue(Text(u"<unset>")) : it->second;
  }
  // A row of -1 means a control that belongs to no row. The cast gives null when the control is
  // not a label, so a wrong name shows up as a null pointer.
  QLabel* label(const QString& name, int row = -1) const { return qobject_cast<QLabel*>(window->control(name, row)); }
};

TEST_F(SettingsWindowTest, OpensBelowTheToolbarWithTheRowsAndTextsOfTheFile) {
  const TopBarWindow& bar = t.desktop.topBar();
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(testing::isQuietToolWindow(*window));
  // As wide as the toolbar, and wider where a font name needs it to be shown whole.
  EXPECT_GE(window->width(), bar.width());
  EXPECT_TRUE(wholeIn(window->box(QStringLiteral("StyleFont"), 0)));
  EXPECT_EQ(window->x(), bar.x());
  // Qt's bottom() is y + height - 1, so the 1 reaches the first pixel row below the toolbar before
  // the gap of px(50) is added.
  EXPECT_EQ(window->y(), bar.geometry().bottom() + 1 + px(50));
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(label(QStringLiteral("StyleCaption"), k)->text(), toQString(kStyleNames[k])) << k;
    // Rows 0 and 1 have fixed fonts: their boxes are read-only and their chooser buttons hidden.
    // From row 2 on, both ways of changing the font are open.
    EXPECT_EQ(window->box(QStringLiteral("StyleFont"), k)->isReadOnly(), k < 2) << k;
    EXPECT_EQ(window->control(QStringLiteral("PicSelectFont"), k)->isVisible(), k >= 2) << k;
    // Rows are 410 units apart, converted after the sum: row 4 stands at px(1635 + 1640) =
    // px(3275). Converting the parts one by one could round differently.
    EXPECT_EQ(window->box(QStringLiteral("StyleFont"), k)->y(), px(1635 + 410 * k)) << k;
  }
  EXPECT_EQ(window->box(QStringLiteral("StyleFont"), 4)->text(), QStringLiteral("Traditional Arabic"));
  EXPECT_EQ(window->box(QStringLiteral("StyleSize"), 0)->text(), QStringLiteral("16"));
  EXPECT_TRUE(qobject_cast<QCheckBox*>(window->control(QStringLiteral("Check8")))->isChecked());
  EXPECT_FALSE(qobject_cast<QCheckBox*>(window->control(QStringLiteral("Check9")))->isChecked());
  EXPECT_EQ(window->control(QStringLiteral("Check9"))->toolTip(),
            QStringLiteral("عند كتابة (غفر) سيتم البحث عن (غفرانك - يغفر - واستغفروا - بالمغفرة ...)"));
  // For option buttons the second argument is the button's number within its group, not a style
  // row. The same number is what the settings store.
  EXPECT_TRUE(qobject_cast<QRadioButton*>(window->control(QStringLiteral("Option1"), 2))->isChecked());
  EXPECT_TRUE(qobject_cast<QRadioButton*>(window->control(QStringLiteral("Option2"), 2))->isChecked());
  // The options panel closes the window under the last row.
  const QWidget* footer = window->control(QStringLiteral("FooterOptions"));
  // The offset from the top of row 8, which is 1635 + 3280 = 4915, is 360 + 80, so the panel
  // starts at px(5355).
  EXPECT_EQ(footer->y(), px(360 + 1635 + 8 * 410 + 80));
  EXPECT_EQ(window->height(), footer->geometry().bottom() + 1);
  // The sample shows the three reference texts run together.
  EXPECT_EQ(label(QStringLiteral("AyahMethod"))->text(), QStringLiteral("[سورة :]"));
  EXPECT_FALSE(window->control(QStringLiteral("PicOption"), 3)->isVisible());
}

// Follows one row through its three kinds of control. The edits build on each other, so each
// expected file line also proves that the earlier fields were kept.
TEST_F(SettingsWindowTest, EditingARowChangesTheDocumentStyleWhenTheBoxIsLeftAndSaves) {
  retype(window->box(QStringLiteral("StyleFont"), 4), QStringLiteral("Amiri"));
  leave(window->box(QStringLiteral("StyleFont"), 4));
  // One box feeds two properties of the style; setting just one would leave part of the text in
  // the old font.
  EXPECT_EQ(styleFont(4, FontProperty::NameBi), FontValue(Text(u"Amiri")));
  EXPECT_EQ(styleFont(4, FontProperty::Name), FontValue(Text(u"Amiri")));
  // The fields are font, size, bold, colour and style name. Only the first has changed here: 12, 0
  // and 10495 are still the values loaded at the start.
  EXPECT_EQ(fileLine(file, 4), u"Amiri|12|0|10495|حاشية سفلية");

  retype(window->box(QStringLiteral("StyleSize"), 4), QStringLiteral("20"));
  leave(window->box(QStringLiteral("StyleSize"), 4));
  EXPECT_EQ(styleFont(4, FontProperty::SizeBi), FontValue(20.0));
  EXPECT_EQ(fileLine(file, 4), u"Amiri|20|0|10495|حاشية سفلية");

  // A check box has no text to finish, so the click alone applies and saves it, without leave().
  click(window->control(QStringLiteral("StyleCheck"), 4));
  EXPECT_EQ(styleFont(4, FontProperty::BoldBi), FontValue(true));
  EXPECT_EQ(fileLine(file, 4), u"Amiri|20|1|10495|حاشية سفلية");

  // The row's caption previews the style: its font, its weight, its colour (255, 40, 0).
  const QLabel* preview = label(QStringLiteral("StyleCaption"), 4);
  EXPECT_EQ(preview->font().family(), QStringLiteral("Amiri"));
  EXPECT_TRUE(preview->font().bold());
  // The stored colour is 10495 = 255 + 40 * 256, with red in the lowest byte and green in the next
  // one.
  EXPECT_EQ(preview->palette().color(QPalette::WindowText), QColor(255, 40, 0));
}

TEST_F(SettingsWindowTest, ASizeThatIsNotANumberWarnsTurnsRedAndLeavesTheStyle) {
  QLineEdit* size = window->box(QStringLiteral("StyleSize"), 3);
  size->setFocus();
  // The argument false moves the caret without selecting, so the x is added to 16 and makes "16x"
  // instead of replacing the number.
  size->end(false);
  type(size, QStringLiteral("x"));
  leave(size);
  // An ASSERT, since the next line indexes the first message and would read out of range if none
  // had been shown.
  ASSERT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_EQ(t.messageBox.shown[0].text, u"فضلا أدخل رقمًا");
  EXPECT_EQ(testing::background(*size), Qt::red);
  // The red box is a mark on the screen alone: the style and the file both still hold the last
  // valid size, 16.
  EXPECT_EQ(styleFont(3, FontProperty::Size), FontValue(16.0));
  EXPECT_EQ(fileLine(file, 3), u"Al-QuranAlKareemPlus|16|0|16711724|توثيق مع النص");
}

TEST_F(SettingsWindowTest, ACharacterTheFileCannotStoreIsRefusedWithAMessageAndChangesNothing) {
  // The whole file is kept as bytes, so the later comparison notices a rewrite that alters any
  // line, not just those of the boxes typed into.
  const std::string saved = fileBytes(file);
  // The footer boxes lie in option panel 2, which starts closed, so it is opened before its prefix
  // box gets the focus.
  click(window->control(QStringLiteral("More"), 2));
  ASSERT_TRUE(window->control(QStringLiteral("PicOption"), 2)->isVisible());
  QLineEdit* prefix = window->box(QStringLiteral("Footer"), 1);
  prefix->setFocus();
  prefix->end(false);
  struct Case {
    const char* box;
    int row;
    QString character;
  };
  // U+FDFA (the ligature for the blessing) and a Hebrew letter have no Windows-1256 code.
  for (const Case& c : {Case{"Footer", 1, QStringLiteral("\uFDFA")}, Case{"OpenItOth", -1, QStringLiteral("\u05D0")},
                        Case{"StyleFont", 6, QStringLiteral("\uFDFA")}}) {
    QLineEdit* box = window->box(QString::fromLatin1(c.box), c.row);
    const QString before = box->text();
    // Counting before each case shows that the keystroke itself brought exactly one message,
    // whatever the earlier cases left in the list.
    const size_t messages = t.messageBox.shown.size();
    box->setFocus();
    box->end(false);
    type(box, c.character);
    ASSERT_EQ(t.messageBox.shown.size(), messages + 1) << c.box;
    EXPECT_EQ(t.messageBox.shown.back().title, u"تنبيه");
    // Both test characters take a single UTF-16 unit, so element 0 is the whole character. One
    // outside the basic plane would need two units.
    EXPECT_EQ(t.messageBox.shown.back().text, unstorableMessage(fromQString(c.character)[0]));
    // The refusal restores the box too; otherwise the character would still stand there and be
    // taken when the box is left.
    EXPECT_EQ(box->text(), before) << c.box;
  }
  EXPECT_EQ(t.engine.styles.Footer1, u"[سورة ");
  EXPECT_EQ(t.engine.styles.OpenItOth, u"{");
  EXPECT_EQ(t.engine.styles.styleRows[6].StyleFont, u"Al OnWan");
  EXPECT_EQ(fileBytes(file), saved);
  // A character the file holds is taken when the box is left: the sample follows.
  type(prefix, QStringLiteral("«"));
  leave(prefix);
  EXPECT_EQ(t.engine.styles.Footer1, u"[سورة «");
  // The sample is the three footer texts in a row: "[سورة «", then ":", then "]". Its second and
  // third parts are unchanged.
  EXPECT_EQ(label(QStringLiteral("AyahMethod"))->text(), QStringLiteral("[سورة «:]"));
}

TEST_F(SettingsWindowTest, ABracketIsSavedWhenMadeAndOutlivesItsPanelAndTheWindow) {
  click(window->control(QStringLiteral("More"), 1));
  retype(window->box(QStringLiteral("OpenItOth")), QStringLiteral("«"));
  leave(window->box(QStringLiteral("OpenItOth")));
  EXPECT_EQ(t.engine.styles.OpenItOth, u"«");
  EXPECT_EQ(fileLine(file, 14), u"«|}");
  // Typed, then the panel closed at once: taken all the same.
  retype(window->box(QStringLiteral("CloseItOth")), QStringLiteral("»"));
  // There is no leave() before this click, so the closing bracket is still waiting for its pause.
  // Closing the panel has to take the waiting text, or the edit would be lost.
  click(window->control(QStringLiteral("ImClose"), 1));
  EXPECT_FALSE(window->control(QStringLiteral("PicOption"), 1)->isVisible());
  EXPECT_EQ(fileLine(file, 14), u"«|»");
}

TEST_F(SettingsWindowTest, ClosingTheWindowKeepsTheTextsTypedInIt) {
  click(window->control(QStringLiteral("More"), 2));
  retype(window->box(QStringLiteral("Footer"), 3), QStringLiteral(")"));
  // Again no Enter: closing the whole window must take what is waiting in a box of a panel that is
  // still open.
  click(window->control(QStringLiteral("ImCloseStyles")));
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(t.engine.styles.Footer3, u")");
  EXPECT_EQ(fileLine(file, 15), u"[سورة |:|)");
  t.desktop.openSettings();
  // The window was hidden and not destroyed, so the fixture's pointer is still good when it opens
  // again.
  EXPECT_EQ(window->box(QStringLiteral("Footer"), 3)->text(), QStringLiteral(")"));
}

// Typing "14" quickly, or deleting a digit on the way to another size, never applies or
// saves the half-typed size; the size is taken on a pause, once.
TEST_F(SettingsWindowTest, ASizeIsTakenOnAPauseNotOnEveryKey) {
  QLineEdit* size = window->box(QStringLiteral("StyleSize"), 0);
  const std::string saved = fileBytes(file);
  size->setFocus();
  size->selectAll();
  QTest::keyClick(size, Qt::Key_Delete);
  type(size, QStringLiteral("1"));
  // The lone "1" is itself a valid number, so a window that applied each key would now have saved
  // size 1. The unchanged bytes show it did not.
  EXPECT_EQ(fileBytes(file), saved) << "nothing is taken between two keys";
  EXPECT_EQ(styleFont(0, FontProperty::SizeBi), FontValue(16.0));
  type(size, QStringLiteral("4"));
  EXPECT_TRUE(t.messageBox.shown.empty());
  // The timer is a child of the box and is found by its object name, so renaming it in the window
  // breaks this lookup.
  QTimer* pause = size->findChild<QTimer*>(QStringLiteral("EditPause"));
  ASSERT_NE(pause, nullptr);
  EXPECT_TRUE(pause->isActive());
  EXPECT_EQ(pause->interval(), StylesWindow::kEditPauseMs);
  // The writer pauses: the timer fires (a loaded machine may be slow to run it).
  for (int waited = 0; pause->isActive() && waited < 10000; waited += 20) QTest::qWait(20);
  // The loop gives up after 500 waits of 20 ms, about ten seconds. A timer still running then ends
  // the test here instead of hanging it.
  ASSERT_FALSE(pause->isActive());
  EXPECT_EQ(styleFont(0, FontProperty::SizeBi), FontValue(14.0));
  EXPECT_EQ(fileLine(file, 0), u"KFGQPC Uthmanic Script HAFS|14|0|16711890|آية:نصي");
  EXPECT_EQ(t.messageBox.shown.size(), 1u) << "one saved notice";
  leave(size);  // leaving after the pause takes nothing again
  // Enter finds nothing waiting, since the pause has already taken 14. A second notice would mean
  // the same size was saved twice.
  EXPECT_EQ(t.messageBox.shown.size(), 1u);
}

TEST_F(SettingsWindowTest, OptionsSaveAtOnce) {
  click(window->control(QStringLiteral("Option1"), 1));
  click(window->control(QStringLiteral("Option2"), 3));
  EXPECT_EQ(t.engine.styles.Option1, 1);
  EXPECT_EQ(fileLine(file, 12), u"1");
  EXPECT_EQ(fileLine(file, 13), u"3");
}

TEST_F(SettingsWindowTest, TheShortcutPanelEditsOnlyTheHeadingRowsAndSavesWhenClosed) {
  click(window->control(QStringLiteral("ImShortCuts")));
  QWidget* panel = window->control(QStringLiteral("PicOption"), 3);
  ASSERT_TRUE(panel->isVisible());
  EXPECT_EQ(label(QStringLiteral("HeaderJob"))->text(), QStringLiteral("العمل"));
  EXPECT_EQ(label(QStringLiteral("HeaderShortCut"))->text(), QStringLiteral("الاختصار"));
  EXPECT_EQ(label(QStringLiteral("HeaderExa"))->text(), QStringLiteral("مثال"));
  // Rows 0 to 5 can be read but not changed; rows 6 to 8 accept typing, so the edit below uses row
  // 6.
  for (int k = 0; k < 9; ++k) EXPECT_EQ(window->box(QStringLiteral("ShortCut"), k)->isReadOnly(), k < 6) << k;
  QLineEdit* heading = window->box(QStringLiteral("ShortCut"), 6);
  heading->setFocus();
  heading->end(false);
  type(heading, QStringLiteral("ر"));
  // The example follows each key, while the file still has the old shortcut. This box is therefore
  // saved at another moment than the style boxes: on closing the panel.
  EXPECT_EQ(label(QStringLiteral("Exa"), 6)->text(), QStringLiteral("...: رئيسر"));
  EXPECT_EQ(fileLine(file, 23), u"عنوان رئيس|رئيس");
  click(window->control(QStringLiteral("ImClose"), 3));
  EXPECT_FALSE(panel->isVisible());
  // Closing updates the table in memory as well as the file. Checking both catches a save that
  // would take effect only after the next start.
  EXPECT_EQ(t.engine.state.ShortcutTable[6], u"رئيسر");
  EXPECT_EQ(fileLine(file, 23), u"عنوان رئيس|رئيسر");
}

TEST_F(SettingsWindowTest, ACellOfTheColourChooserColoursTheRowAndItsStyle) {
  click(window->control(QStringLiteral("LaColor"), 3));
  ChooseColorWindow* chooser = window->colourChooser();
  ASSERT_NE(chooser, nullptr);
  EXPECT_TRUE(chooser->isVisible());
  // The chooser works for a row and does not hold one itself: the clicked row is kept in shared
  // state and goes back to 0 when the chooser is done.
  EXPECT_EQ(t.engine.state.SelectedRowIndex, 3);
  const QWidget* swatch = window->control(QStringLiteral("LaColor"), 3);
  // The swatch's y is relative to the window, so the window's own y is added to get a screen
  // position. The chooser opens px(50) below the swatch's lower edge.
  EXPECT_EQ(chooser->y(), window->y() + swatch->y() + px(50) + swatch->height());

  // A cell with a negative green gives no colour: nothing changes, the chooser stays.
  click(chooser->cell("ImAll", 38));
  EXPECT_TRUE(chooser->isVisible());
  EXPECT_EQ(t.engine.styles.styleRows[3].LaColor, 16711724);

  // A QPointer turns null when its object is destroyed, while the plain pointer would dangle.
  // After the choice only this one may be asked.
  QPointer<ChooseColorWindow> alive(chooser);
  click(chooser->cell("ImAll", 24));  // "234,024,000": leading zeros are decimal
  // Red is in the low byte and green in the next: 234 + 24 * 256 = 6378, the number in the file
  // below. Reading "024" as octal would give green 20 and so 5354.
  const int32_t colour = 234 | 24 << 8;
  EXPECT_EQ(t.engine.styles.styleRows[3].LaColor, colour);
  EXPECT_EQ(styleFont(3, FontProperty::Color), FontValue(colour));
  EXPECT_EQ(fileLine(file, 3), u"Al-QuranAlKareemPlus|16|0|6378|توثيق مع النص");
  EXPECT_EQ(testing::background(*swatch), QColor(234, 24, 0));
  // Widgets given to deleteLater() go when their event is delivered. No event loop runs here, so
  // the pending deletions are carried out by hand before the pointer is checked.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull()) << "the chooser closes after a choice";
  EXPECT_EQ(t.engine.state.SelectedRowIndex, 0);
}

TEST_F(SettingsWindowTest, TheColourChoosersBlackAndCloseButtons) {
  click(window->control(QStringLiteral("LaColor"), 5));
  click(window->colourChooser()->findChild<QWidget*>(QStringLiteral("ImClose")));
  // Closing without a choice leaves the row's colour as loaded, yet still resets the selected row.
  EXPECT_EQ(t.engine.styles.styleRows[5].LaColor, 16711890);
  EXPECT_EQ(t.engine.state.SelectedRowIndex, 0);
  // Removes the first chooser before the second is opened, so that the next lookup cannot meet the
  // one already closed.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  click(window->control(QStringLiteral("LaColor"), 5));
  click(window->colourChooser()->findChild<QWidget*>(QStringLiteral("ImBlackButton")));
  // Black is the value 0, a real colour here and not a sign for "none": it reaches the style as
  // well.
  EXPECT_EQ(t.engine.styles.styleRows[5].LaColor, 0);
  EXPECT_EQ(styleFont(5, FontProperty::Color), FontValue(0));
}

// The bracket boxes show the brackets as the page has them: ornate where a stand-in draws the
// verse's brackets, kept in the settings as the braces the Quran fonts draw ornate.
TEST_F(SettingsWindowTest, TheBracketBoxesShowTheBracketsAsThePageHasThem) {
  const Text named = t.engine.styles.styleRows[2].StyleFont;
  testing::FakeFontCatalogue withTheQuranFont{named, u"Amiri Quran"}, withAStandIn{u"Amiri Quran"};
  struct Case {
    const char* what;
    testing::FakeFontCatalogue* fonts;
    QString open, close;
  };
  const Case cases[] = {
      {"the Quran font installed", &withTheQuranFont, QStringLiteral("{"), QStringLiteral("}")},
      {"a stand-in", &withAStandIn, QStringLiteral("\uFD3F"), QStringLiteral("\uFD3E")},
  };
  for (const Case& c : cases) {
    t.engine.ports.fonts = c.fonts;
    window->refresh();
    EXPECT_EQ(window->box(QStringLiteral("OpenItOth"))->text(), c.open) << c.what;
    EXPECT_EQ(window->box(QStringLiteral("CloseItOth"))->text(), c.close) << c.what;
  }
  // Edited as shown, they are kept as the settings hold them.
  click(window->control(QStringLiteral("More"), 1));
  retype(window->box(QStringLiteral("OpenItOth")), QStringLiteral("\uFD3F "));
  leave(window->box(QStringLiteral("OpenItOth")));
  // U+FD3F has no Windows-1256 code, so checking the text as typed would refuse it. It has to be
  // turned back into "{" first; other messages, such as a saved notice, are allowed.
  for (const auto& m : t.messageBox.shown) EXPECT_NE(m.text, unstorableMessage(u'\uFD3F')) << "refused as shown";
  EXPECT_EQ(t.engine.styles.OpenItOth, u"{ ");
  // The catalogues are locals of this test, while the engine belongs to the fixture and outlives
  // them, so the port is cleared before they go.
  t.engine.ports.fonts = nullptr;
}

TEST_F(SettingsWindowTest, BesideAFontThatIsNotInstalledStandsTheFontDrawnInsteadAndNoNameIsCut) {
  testing::FakeFontCatalogue fonts{u"Amiri", u"Amiri Quran", u"DejaVu Sans"};
  fonts.substitutes = {{u"Al OnWan", u"DejaVu Sans"}};
  t.engine.ports.fonts = &fonts;
  t.engine.styles.styleRows[5].StyleFont = u"Al OnWan";
  t.engine.styles.styleRows[1].StyleFont = u"Al OnWan";
  t.engine.styles.styleRows[3].StyleFont = u"Amiri";
  window->refresh();
  auto standIn = [&](int k) { return qobject_cast<QLabel*>(window->control(QStringLiteral("StandIn"), k)); };
  struct Case {
    int row;
    const char16_t* name;
    const char16_t* standIn;  // null: none shown
  };
  // The same missing font gives two answers: in row 1 the catalogue's own substitute, DejaVu Sans,
  // but in row 5 Amiri. The choice therefore depends on the row and not on the name alone.
  for (const Case& c : {Case{0, u"KFGQPC Uthmanic Script HAFS", u"Amiri Quran"}, Case{4, u"Traditional Arabic", u"Amiri"},
                        Case{5, u"Al OnWan", u"Amiri"}, Case{1, u"Al OnWan", u"DejaVu Sans"},
                        Case{3, u"Amiri", nullptr}}) {
    QLineEdit* box = window->box(QStringLiteral("StyleFont"), c.row);
    EXPECT_EQ(box->text(), QString::fromStdU16String(c.name)) << c.row;
    EXPECT_TRUE(wholeIn(box)) << c.row << ": the name is cut";
    ASSERT_NE(standIn(c.row), nullptr);
    if (!c.standIn) {
      EXPECT_FALSE(standIn(c.row)->isVisible()) << c.row;
      continue;
    }
    EXPECT_TRUE(standIn(c.row)->isVisible()) << c.row;
    EXPECT_TRUE(standIn(c.row)->text().contains(QString::fromStdU16String(c.standIn))) << c.row;
    EXPECT_TRUE(wholeIn(standIn(c.row))) << c.row << ": the stand-in is cut";
    // The stand-in lies inside its box, clear of the name and of the chooser's button.
    EXPECT_TRUE(box->rect().contains(standIn(c.row)->geometry())) << c.row;
    EXPECT_LE(standIn(c.row)->geometry().right(), box->width() - box->textMargins().right() -
                                                      box->fontMetrics().horizontalAdvance(box->text()))
        << c.row;
    EXPECT_TRUE(box->toolTip().contains(QString::fromStdU16String(c.name) + QStringLiteral(" → ") +
                                        QString::fromStdU16String(c.standIn)))
        << c.row;
  }
  // Every row's controls and the options stay inside the window, which is at least the toolbar's width.
  EXPECT_GE(window->width(), t.desktop.topBar().width());
  for (int k = 0; k < 9; ++k)
    for (const char* name : {"StyleCaption", "StyleFont", "PicSelectFont", "StyleSize", "StyleCheck", "LaColor"}) {
      const QWidget* w = window->control(QString::fromLatin1(name), k);
      // Skips the font buttons of rows 0 and 1, which are hidden and have no place to keep.
      if (w->isVisibleTo(window)) EXPECT_TRUE(window->rect().contains(w->geometry())) << name << k;
    }
  EXPECT_TRUE(window->rect().contains(window->control(QStringLiteral("FooterOptions"))->geometry()));
  // Each caption, drawn in its style's font, is whole: neither cut at the sides nor at its marks.
  for (int k = 0; k < 9; ++k) {
    QLabel* caption = label(QStringLiteral("StyleCaption"), k);
    EXPECT_TRUE(wholeIn(caption)) << k;
    // Its ink, on the line the label centres, lies inside the label.
    const QFontMetrics m = caption->fontMetrics();
    // This rectangle is measured from the baseline, so its top is negative. In a label 40 high
    // with a line of 30 and an ascent of 22, the baseline is at 27; ink from -20 to 6 then covers
    // 7 to 33 and fits.
    const QRect ink = m.tightBoundingRect(caption->text());
    const int baseline = (caption->height() - m.height()) / 2 + m.ascent();
    EXPECT_GE(baseline + ink.top(), 0) << k;
    EXPECT_LT(baseline + ink.bottom(), caption->height()) << k;
    EXPECT_GE(caption->font().pointSizeF(), 8) << k << ": still readable";
  }
  testing::keepScreenshot(window->grab().toImage(), "settings-fonts");

  // Once installed, the name stands alone.
  fonts.installed.insert(u"Traditional Arabic");
  window->refresh();
  EXPECT_FALSE(standIn(4)->isVisible());
}

TEST_F(SettingsWindowTest, EveryButtonSaysWhatItDoesAndEachPanelsCloseIsWithinReach) {
  for (const char* name : {"ImCloseStyles", "ImShortCuts", "More1", "More2", "Check9"})
    EXPECT_FALSE(window->control(QString::fromLatin1(name))->toolTip().isEmpty()) << name;
  for (int k = 0; k < 9; ++k)
    for (const char* name : {"StyleSize", "StyleCheck", "LaColor"})
      EXPECT_FALSE(window->control(QString::fromLatin1(name), k)->toolTip().isEmpty()) << name << k;
  // Starts at 2 because the first two rows do not show this button.
  for (int k = 2; k < 9; ++k) EXPECT_FALSE(window->control(QStringLiteral("PicSelectFont"), k)->toolTip().isEmpty()) << k;
  // A click on the middle of a panel's close picture reaches the picture, not a label over it.
  for (int k = 1; k <= 3; ++k) {
    QWidget* panel = window->control(QStringLiteral("PicOption"), k);
    QWidget* close = window->control(QStringLiteral("ImClose"), k);
    EXPECT_FALSE(close->toolTip().isEmpty()) << k;
    // childAt() gives the topmost child at the point, so a label lying over the picture would be
    // returned in its place and the click would miss.
    EXPECT_EQ(panel->childAt(close->geometry().center()), close) << k;
  }
  click(window->control(QStringLiteral("ImShortCuts")));
  ASSERT_TRUE(window->control(QStringLiteral("PicOption"), 3)->isVisible());
  click(window->control(QStringLiteral("ImClose"), 3));
  EXPECT_FALSE(window->control(QStringLiteral("PicOption"), 3)->isVisible());
}

TEST_F(SettingsWindowTest, TheFontChooserOffersTheInstalledFamiliesAndFillsTheRow) {
  testing::FakeFontCatalogue fonts{u"Amiri", u"Amiri Quran", u"DejaVu Sans", u"DejaVu Sans Bold", u"Noto Serif ITALIC"};
  t.engine.ports.fonts = &fonts;
  click(window->control(QStringLiteral("PicSelectFont"), 4));
  ChooseFontWindow* chooser = window->fontChooser();
  ASSERT_NE(chooser, nullptr);
  EXPECT_TRUE(chooser->isVisible());
  EXPECT_FALSE(window->isEnabled()) << "the settings window waits for the chooser";
  // Five families are installed but three are offered: names with Bold or Italic are left out, and
  // the capitals in "ITALIC" make no difference.
  EXPECT_EQ(chooser->model().List2, (std::vector<Text>{u"Amiri", u"Amiri Quran", u"DejaVu Sans"}));
  // The row's font is not installed: no entry is selected, and taking writes nothing.
  EXPECT_EQ(chooser->list()->currentItem(), nullptr);
  EXPECT_TRUE(chooser->list()->selectedItems().isEmpty());
  // Taking with nothing selected must neither close the chooser nor overwrite the row with an
  // empty name.
  click(chooser->findChild<QWidget*>(QStringLiteral("Image1")));
  EXPECT_TRUE(chooser->isVisible());
  EXPECT_EQ(t.engine.styles.styleRows[4].StyleFont, u"Traditional Arabic");

  // The search ignores case and looks inside the name: "QURAN" leaves just Amiri Quran.
  type(chooser->searchBox(), QStringLiteral("QURAN"));
  ASSERT_EQ(chooser->list()->count(), 1);
  QListWidgetItem* item = chooser->list()->item(0);
  // List entries are not widgets, so the click goes to the viewport, in whose coordinates
  // visualItemRect() answers.
  QTest::mouseClick(chooser->list()->viewport(), Qt::LeftButton, {}, chooser->list()->visualItemRect(item).center());
  EXPECT_EQ(chooser->preview()->font().family(), QStringLiteral("Amiri Quran"));
  EXPECT_EQ(chooser->preview()->text(), QStringLiteral("رب اغفر لي"));

  click(chooser->findChild<QWidget*>(QStringLiteral("Image1")));
  EXPECT_FALSE(chooser->isVisible());
  EXPECT_TRUE(window->isEnabled());
  EXPECT_EQ(window->box(QStringLiteral("StyleFont"), 4)->text(), QStringLiteral("Amiri Quran"));
  // A font taken from the chooser goes to the style and the file at once, with no Enter in the
  // row's box.
  EXPECT_EQ(styleFont(4, FontProperty::NameBi), FontValue(Text(u"Amiri Quran")));
  EXPECT_EQ(fileLine(file, 4), u"Amiri Quran|12|0|10495|حاشية سفلية");

  // The next opening keeps the list and selects the row's font.
  click(window->control(QStringLiteral("PicSelectFont"), 4));
  // The earlier chooser pointer is still used here: this window is hidden between openings, unlike
  // the colour chooser, which is destroyed after each use.
  EXPECT_EQ(chooser->model().List2.size(), 3u);
  // Counted from zero in the offered list: Amiri is 0, Amiri Quran is 1.
  EXPECT_EQ(chooser->model().selected, 1u);
  click(chooser->findChild<QWidget*>(QStringLiteral("Image2")));
  EXPECT_TRUE(window->isEnabled());
  EXPECT_EQ(t.engine.styles.styleRows[4].StyleFont, u"Amiri Quran");
}

TEST_F(SettingsWindowTest, ItMovesWithTheToolbar) {
  TopBarWindow& bar = t.desktop.topBar();
  const QPoint before = window->pos();
  // Leftwards: the toolbar first opens near the screen's right end, where the window is
  // already as far right as it fits.
  testing::drag(&bar, Qt::LeftButton, QPoint(-40, 25));
  // The window moves by the same offset as the toolbar, which keeps the gap of px(50) that the
  // next line measures.
  EXPECT_EQ(window->pos(), before + QPoint(-40, 25));
  EXPECT_EQ(window->y(), bar.geometry().bottom() + 1 + px(50));
}

TEST_F(SettingsWindowTest, ItFollowsADraggedPreviewJustBelowIt) {
  // The preview shows the current verse, so the state is given one before it is opened.
  t.engine.state.CurrentSorah = u"الفاتحة";
  t.engine.state.CurrentAyah = 1;
  t.desktop.showPreview();
  HintWindow& hint = t.desktop.preview();
  ASSERT_TRUE(hint.isVisible());
  testing::drag(hint.findChild<QWidget*>(QStringLiteral("Title")), Qt::LeftButton, QPoint(-30, 20));
  // After the drag the window lines up with the preview's left edge and stands below it, no longer
  // placed by the toolbar.
  EXPECT_EQ(window->x(), hint.x());
  EXPECT_EQ(window->y(), hint.geometry().bottom() + 1 + px(50));
}

TEST_F(SettingsWindowTest, WideningTheToolbarFromItsTitleHidesIt) {
  TopBarWindow& bar = t.desktop.topBar();
  QTest::mouseDClick(&bar, Qt::LeftButton, {}, QPoint(px(5000), px(300)));  // narrows
  // An ASSERT, because the second double click at px(2000) has to land inside the narrowed
  // toolbar, which is px(2300) wide.
  ASSERT_EQ(bar.width(), px(2300));
  EXPECT_TRUE(window->isVisible()) << "narrowing leaves it";
  QTest::mouseDClick(&bar, Qt::LeftButton, {}, QPoint(px(2000), px(300)));  // widens
  EXPECT_EQ(bar.width(), px(6000));
  EXPECT_FALSE(window->isVisible());
}

TEST_F(SettingsWindowTest, TheToolbarsSettingsButtonAndTheHelpCommandOpenIt) {
  // SetUp has already opened the window, so it is closed first; otherwise the button would seem to
  // work without doing anything.
  click(window->control(QStringLiteral("ImCloseStyles")));
  ASSERT_FALSE(window->isVisible());
  click(t.desktop.topBar().spot("Image5"));
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->control(QStringLiteral("PicOption"), 3)->isVisible());
  t.desktop.showShortcutHelp();
  // Both ways open the same window, but the help command also opens the shortcut panel, which the
  // settings button leaves closed.
  EXPECT_TRUE(window->control(QStringLiteral("PicOption"), 3)->isVisible());
}

}  // namespace
}  // namespace zeloran
