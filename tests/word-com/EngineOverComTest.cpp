// The engine writing through the Word back end into the scripted Word: a copied command
// becomes one undo step of Word's calls; a document without the program's styles gets all
// nine and the write is tried again; a Word that has gone is reported, and without any Word
// the Word check says not ready.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/EngineOver.h"
#include "support/TestEngine.h"
#include "word-com/ScriptedWord.h"
#include "word/com/ComWordSession.h"
#include "settings/Styles.h"
#include "word/WordSession.h"

namespace zeloran::testing {
namespace {

const std::string kSel = "Application.ActiveWindow.Selection";

struct EngineOverCom : ::testing::Test {
  ScriptedWord word;
  IDispatch* app = word.application();
  com::ComWordSession session{app};
  EngineOver over{session};
  EngineOverCom() { over.engine.styles.LoadIt(); }
  ~EngineOverCom() override { app->Release(); }

  // Copy a command with Word in front and let the loop tick once, as the copy's notice does.
  void copy(const Text& command) {
    over.engine.main.StartIt();
    word.setValue(kSel + ".Text", command);  // the writer selected the command, then copied it
    over.clipboard.copy(command);
    over.engine.main.Timer2();
  }
  size_t indexOf(const std::vector<std::string>& calls, const std::string& prefix, size_t from = 0) {
    for (size_t i = from; i < calls.size(); ++i)
      if (calls[i].rfind(prefix, 0) == 0) return i;
    return std::string::npos;
  }
};

TEST_F(EngineOverCom, ACopiedVerseIsOneUndoRecordWithTheTextTheStylesAndTheFootnote) {
  over.engine.styles.StyleCreat();  // the document has its styles
  word.takeCalls();
  copy(u"الفاتحة:2");
  EXPECT_EQ(over.engine.main.CommandsHandled, 1u) << "the command was not handled";
  const auto calls = word.takeCalls();
  const size_t start = indexOf(calls, "call Application.UndoRecord.StartCustomRecord(BSTR");
  const std::string text = toUtf8(printedVerse(u"الفاتحة", 2));
  const size_t verse = indexOf(calls, "call " + kSel + ".TypeText(BSTR \"" + text + "\")", start);
  const size_t note = indexOf(calls, "call " + kSel + ".Footnotes.Add(DISPATCH " + kSel + ".Range, BSTR \"\")", verse);
  const size_t seek = indexOf(calls, "put Application.ActiveWindow.View.SeekView = I4 0", note);
  const size_t end = indexOf(calls, "call Application.UndoRecord.EndCustomRecord", seek);
  ASSERT_NE(start, std::string::npos);
  EXPECT_NE(verse, std::string::npos) << "the verse text was not typed";
  EXPECT_NE(note, std::string::npos) << "no footnote after the verse";
  EXPECT_NE(seek, std::string::npos) << "the note was not left";
  EXPECT_NE(end, std::string::npos) << "the undo record was not ended";
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const std::string& c) { return c.find("StartCustomRecord") != std::string::npos; }),
            1);
}

TEST_F(EngineOverCom, WithoutTheProgramsStylesWordRaises5941AndAllNineAreCreatedBeforeTheRetry) {
  ASSERT_TRUE(word.styles.empty());
  copy(u"الفاتحة:2");
  EXPECT_EQ(word.styles.size(), 9u);
  const auto calls = word.calls;
  const size_t added = indexOf(calls, "call Application.ActiveDocument.Styles.Add(BSTR");
  const size_t cancelled = indexOf(calls, "call Application.ActiveDocument.Undo(I4 1)");
  ASSERT_NE(added, std::string::npos);
  ASSERT_NE(cancelled, std::string::npos);
  EXPECT_LT(cancelled, added) << "the failed try is taken back before the styles are made";
  EXPECT_NE(indexOf(calls, "call Application.UndoRecord.EndCustomRecord", added), std::string::npos);
  EXPECT_EQ(over.engine.main.CommandsHandled, 1u);
}

TEST_F(EngineOverCom, AWordThatWentAwayIsReportedAndNotReady) {
  word.gone = static_cast<HRESULT>(0x800706BA);
  copy(u"الفاتحة:2");
  EXPECT_FALSE(over.engine.state.WordReady);
  ASSERT_FALSE(over.messageBox.shown.empty());
  EXPECT_EQ(over.messageBox.shown.back().title, u"برنامج الوورد مغلق");
}

TEST(WordCheckWithoutWord, NotReadyAndNoWordRunning) {
  // Word is not installed under wine: nothing to attach to.
  EXPECT_FALSE(com::ComWordSession::wordIsRunning());
  com::ComWordSession session;
  EngineOver over{session};
  over.engine.state.WordReady = true;
  EXPECT_FALSE(over.engine.CheckWordReady());
  EXPECT_FALSE(over.engine.state.WordReady);
  try {
    session.typeText(u"x");
    FAIL() << "typed without Word";
  } catch (const WordError& e) {
    EXPECT_EQ(e.number(), kWordGone);
  }
}

}  // namespace
}  // namespace zeloran::testing
