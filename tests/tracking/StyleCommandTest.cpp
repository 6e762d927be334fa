// A heading or text-style command typed in the document and copied: the loop deletes the
// command, styles the text before it and leaves the insertion point after that text with
// nothing selected, all as one undo step, so that the writer's next Enter keeps the heading.
#include <gtest/gtest.h>

#include "support/TestEngine.h"
#include "settings/Styles.h"

namespace zeloran {
namespace {

using testing::TestEngine;

struct StyleCommand : TestEngine {
  StyleCommand() {
    withDefaultSettings();
    messageBox.shown.clear();
    engine.main.StartIt();
  }
  // The writer types the command on a line of its own, selects it and copies it.
  void copyInEditor(const Text& command) { EngineOver::copyInEditor(command); }
};

TEST(StyleCommandTest, AHeadingCommandLeavesTheCursorAfterItsTextInOneUndoStepAndEnterKeepsIt) {
  struct Case {
    const char16_t* command;
    int style;
    int outlineLevel;  // what a book's Navigator and table of contents read
  };
  for (const Case& c : {Case{u"تمهيد:رئيس", 6, 1}, Case{u"تمهيد:فرعي", 7, 2}, Case{u"تمهيد:نص", 8, 0}}) {
    StyleCommand t;
    t.doc.typeText(u"سطر قبله\r");
    t.copyInEditor(c.command);
    const int groups = t.doc.undoGroupsClosed();
    t.engine.main.Timer2();
    EXPECT_EQ(t.doc.mainText(), u"سطر قبله\nتمهيد") << toUtf8(c.command);
    EXPECT_EQ(t.doc.undoGroupsClosed(), groups + 1) << toUtf8(c.command) << ": one undo step";
    EXPECT_FALSE(t.engine.main.StyleCommandOpen);

    // Enter, the natural next key, then a word: with the heading or its paragraph mark still
    // selected they would replace it.
    t.doc.typeText(u"\r");
    t.doc.typeText(u"بعده");
    EXPECT_EQ(t.doc.mainText(), u"سطر قبله\nتمهيد\nبعده") << toUtf8(c.command);
    const std::vector<Paragraph>& paragraphs = t.doc.paragraphs();
    ASSERT_EQ(paragraphs.size(), 3u);
    for (const zeloran::Run& r : paragraphs[1].runs) EXPECT_EQ(r.style, documentStyleName(c.style)) << toUtf8(c.command);
    for (const zeloran::Run& r : paragraphs[0].runs) EXPECT_EQ(r.style, u"") << toUtf8(c.command) << ": the line before is not styled";
    EXPECT_EQ(paragraphs[1].outlineLevel, c.outlineLevel) << toUtf8(c.command);
    EXPECT_EQ(paragraphs[2].outlineLevel, 0) << toUtf8(c.command) << ": Enter starts body text";
    EXPECT_EQ(paragraphs[0].outlineLevel, 0) << toUtf8(c.command);
  }
}

// A command with no text before it styles the insertion point and moves nothing.
TEST(StyleCommandTest, ACommandWithNoTextBeforeItStylesWhatIsTypedNext) {
  StyleCommand t;
  t.doc.typeText(u"سطر قبله\r");
  t.copyInEditor(u":رئيس");
  t.engine.main.Timer2();
  t.doc.typeText(u"عنوان");
  EXPECT_EQ(t.doc.mainText(), u"سطر قبله\nعنوان");
  for (const zeloran::Run& r : t.doc.paragraphs().at(1).runs) EXPECT_EQ(r.style, documentStyleName(6));
  EXPECT_TRUE(t.engine.main.StyleTextSelected);
}

// A new document's first heading, with none of the program's styles yet: they are made and
// the heading is styled like any other, nothing left selected, all in the command's one undo
// step.
TEST(StyleCommandTest, TheFirstHeadingOfADocumentWithoutTheStylesIsStyledInOneUndoStep) {
  StyleCommand t;
  for (int k = 0; k < 9; ++k) t.doc.deleteStyle(documentStyleName(k));
  t.copyInEditor(u"تمهيد:رئيس");
  const int groups = t.doc.undoGroupsClosed();
  t.engine.main.Timer2();
  EXPECT_EQ(t.doc.mainText(), u"تمهيد");
  ASSERT_NE(t.doc.style(documentStyleName(6)), nullptr);
  for (const zeloran::Run& r : t.doc.paragraphs().at(0).runs) EXPECT_EQ(r.style, documentStyleName(6));
  EXPECT_FALSE(t.engine.main.StyleCommandOpen);
  EXPECT_EQ(t.doc.undoGroupsClosed(), groups + 1) << "one undo step";
  t.doc.typeText(u"\r");
  t.doc.typeText(u"بعده");
  EXPECT_EQ(t.doc.mainText(), u"تمهيد\nبعده") << "nothing was left selected: Enter keeps the heading";
}

}  // namespace
}  // namespace zeloran
