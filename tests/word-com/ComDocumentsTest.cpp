// Word's documents over the scripted Word: each way to a document starts a Word of its own,
// makes it visible and then adds or opens the document, and the session writes into that Word
// afterwards; a Word started for a document that failed is quit; the recent files come from a
// hidden Word that is quit once they are read.
#include <gtest/gtest.h>

#include <memory>

#include "app/StartWindow.h"
#include "support/EngineOver.h"
#include "word-com/ScriptedWord.h"
#include "word/com/ComWordSession.h"
#include "settings/Styles.h"
#include "word/WordSession.h"

namespace zeloran::testing {
namespace {

using Calls = std::vector<std::string>;
namespace fs = std::filesystem;

// Recorded lines are compared whole, so the VARIANT type and the value of an argument are part of
// what is expected: a quit with another argument, or with none, would not match.
const std::string kQuit = "call Application.Quit(I4 0)";
const std::string kVisible = "put Application.Visible = BOOL true";

// The order of the members matters. The session's starter uses started and prepare, and the
// session is built from app, so all of these are declared before it; members are destroyed in
// reverse, so the session goes while the scripted Words still exist. The destructor gives back
// only the reference that application() added for the fixture.
struct Documents : ::testing::Test {
  std::vector<std::unique_ptr<ScriptedWord>> started;  // each Word the session started
  // Runs before the new Word is handed to the session, so values and errors scripted here already
  // hold at its first call. A test must set it before the operation that starts the Word.
  std::function<void(ScriptedWord&)> prepare = [](ScriptedWord&) {};  // each Word as it starts
  ScriptedWord running;  // the Word the session was attached to before
  IDispatch* app = running.application();
  com::ComWordSession session{app, [this] {
                                started.push_back(std::make_unique<ScriptedWord>());
                                prepare(*started.back());
                                return com::Dispatch(started.back()->application());
                              }};
  ~Documents() override { app->Release(); }

  // The Word error number an operation ends with, or 0 if it throws nothing. Other exceptions pass
  // through and fail the test.
  int errorOf(const std::function<void()>& operation) {
    try {
      operation();
    } catch (const WordError& e) {
      return e.number();
    }
    return 0;
  }
};

struct WayCase {
  const char* name;
  std::function<void(WordSession&)> way;
  std::string documentCall;
  std::string after = {};  // the call that follows it, if any
};

// Found by GoogleTest through the argument's namespace; failure messages then show the way's name
// instead of the bytes of the struct.
void PrintTo(const WayCase& c, std::ostream* os) { *os << c.name; }

class EachWay : public Documents, public ::testing::WithParamInterface<WayCase> {};

const fs::path kTemplate = L"C:\\Zeloran\\data\\\u0643\u062A\u0627\u0628.dotx";  // كتاب.dotx
const fs::path kFile = L"D:\\\u0628\u062D\u0648\u062B\\\u0641\u0635\u0644 1.docx";  // بحوث\فصل 1.docx

// The paths in the expected calls are UTF-8 bytes, as the record keeps them: U+0643, the first
// letter of the template's name, is D9 83. A way without a following call leaves that field empty.
std::vector<WayCase> wayCases() {
  return {
      {"NewBlankDocument", [](WordSession& w) { w.newDocument(); }, "call Application.Documents.Add"},
      {"FromTemplateNotAsANewTemplate", [](WordSession& w) { w.newDocumentFromTemplate(kTemplate); },
       "call Application.Documents.Add(BSTR \"C:\\Zeloran\\data\\\xD9\x83\xD8\xAA\xD8\xA7\xD8\xA8.dotx\", BOOL "
       "false, I4 0)",
       // past the template's table of contents, to the end of the story (wdStory)
       "call Application.ActiveWindow.Selection.EndKey(I4 6, I4 0)"},
      {"OpenAFile", [](WordSession& w) { w.openDocument(kFile); },
       "call Application.Documents.Open(BSTR \"D:\\\xD8\xA8\xD8\xAD\xD9\x88\xD8\xAB\\\xD9\x81\xD8\xB5\xD9\x84 "
       "1.docx\")"},
  };
}

TEST_P(EachWay, StartsAVisibleWordAddsTheDocumentThereAndWritesIntoItAfterwards) {
  GetParam().way(session);
  ASSERT_EQ(started.size(), 1u);
  // The whole record is compared, in order: three calls for a blank or an opened document, six for
  // the template, whose last three reach the selection and move it. A document added before the
  // Word is visible would fail here.
  Calls expected{kVisible, "get Application.Documents", GetParam().documentCall};
  if (!GetParam().after.empty()) {
    expected.push_back("get Application.ActiveWindow");
    expected.push_back("get Application.ActiveWindow.Selection");
    expected.push_back(GetParam().after);
  }
  // Taking the calls also empties the record, so the check after typing sees only what the typing
  // caused.
  EXPECT_EQ(started[0]->takeCalls(), expected);
  session.typeText(u"x");
  EXPECT_FALSE(started[0]->takeCalls().empty()) << "the text did not go to the Word with the new document";
  EXPECT_TRUE(running.calls.empty()) << "the Word attached before was used";
}

TEST_P(EachWay, AWordStartedForADocumentThatFailedIsQuitAndTheSessionKeepsItsWord) {
  prepare = [](ScriptedWord& w) {
    // Both calls are scripted to fail because a way uses just one of them: Add gives 5151 and Open
    // 5174. The code Word raises for 5151 is 0x800A141F, and the session's error carries the plain
    // number again.
    w.raises = {{"Application.Documents.Add", wordErrorCode(5151)}, {"Application.Documents.Open", wordErrorCode(5174)}};
  };
  const int number = errorOf([&] { GetParam().way(session); });
  EXPECT_TRUE(number == 5151 || number == 5174) << number;
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0]->calls.back(), kQuit);
  started[0]->takeCalls();
  session.typeText(u"x");
  EXPECT_TRUE(started[0]->calls.empty());
  EXPECT_FALSE(running.calls.empty());
}

// The name becomes the end of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Ways, EachWay, ::testing::ValuesIn(wayCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Documents, RecentFilesComeInWordsOrderAsFolderBackslashNameFromAHiddenWordThatIsQuit) {
  // Items count from 1, and each has its own values because the scripted Word keeps the item's
  // number in the object's path.
  prepare = [](ScriptedWord& w) {
    w.setValue("Application.RecentFiles.Count", 2);
    w.setValue("Application.RecentFiles.Item(1).Path", u"D:\\بحوث");
    w.setValue("Application.RecentFiles.Item(1).Name", u"فصل 1.docx");
    w.setValue("Application.RecentFiles.Item(2).Path", u"C:\\Users\\m");
    w.setValue("Application.RecentFiles.Item(2).Name", u"report.doc");
  };
  const std::vector<RecentFile> files = session.recentFiles();
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].path, kFile);
  EXPECT_EQ(files[0].name, u"فصل 1.docx");
  EXPECT_EQ(files[1].path, fs::path(L"C:\\Users\\m\\report.doc"));
  ASSERT_EQ(started.size(), 1u);
  const Calls calls = started[0]->calls;
  EXPECT_EQ(std::count(calls.begin(), calls.end(), kVisible), 0) << "the Word for the list is shown";
  // The list is fetched once, then its count, then the items by number. The record shows the
  // argument's type, Item(I4 1), while the scripted values use Item(1).
  EXPECT_EQ(calls.front(), "get Application.RecentFiles");
  EXPECT_EQ(calls[1], "get Application.RecentFiles.Count");
  EXPECT_EQ(calls[2], "get Application.RecentFiles.Item(I4 1)");
  EXPECT_EQ(calls.back(), kQuit);
  session.typeText(u"x");
  EXPECT_FALSE(running.calls.empty()) << "the session's Word changed to the one that was quit";

  // Each reading of the list starts another Word, so the quit is looked for in the last one
  // started. An empty list must quit its Word too.
  prepare = [](ScriptedWord& w) { w.setValue("Application.RecentFiles.Count", 0); };
  EXPECT_TRUE(session.recentFiles().empty());
  EXPECT_EQ(started.back()->calls.back(), kQuit);
}

TEST_F(Documents, ARecentFilesListThatCannotBeReadStillQuitsItsWord) {
  // The count must be above zero, or no item would be read and the error never raised.
  prepare = [](ScriptedWord& w) { w.raises = {{"Application.RecentFiles.Item(1).Name", wordErrorCode(4198)}}; w.setValue("Application.RecentFiles.Count", 3); };
  EXPECT_EQ(errorOf([&] { session.recentFiles(); }), 4198);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0]->calls.back(), kQuit);
}

TEST_F(Documents, ShowingTheApplicationMakesTheSessionsWordVisible) {
  session.showApplication();
  EXPECT_EQ(running.takeCalls(), Calls{kVisible});
}

TEST(DocumentsWithoutWord, NoWordCanBeStartedForADocumentOrTheList) {
  // Word is not installed under wine.
  com::ComWordSession session;
  for (const auto& way : std::vector<std::function<void()>>{[&] { session.newDocument(); },
                                                            [&] { session.openDocument(kFile); },
                                                            [&] { (void)session.recentFiles(); }}) {
    try {
      way();
      FAIL() << "a document without Word";
    } catch (const WordError& e) {
      EXPECT_EQ(e.number(), kWordGone);
    }
  }
}

// The start window's new-document way, whole, over Word: a Word is started, shown, given a
// blank document, right-to-left, brought to the front and given the program's styles.
TEST(StartWindowOverWord, ANewDocumentIsMadeInAStartedWordWithTheProgramsStyles) {
  std::vector<std::unique_ptr<ScriptedWord>> started;
  // No Word is attached at first, so the Word check fails until the new document starts one.
  com::ComWordSession session{nullptr, [&] {
                                started.push_back(std::make_unique<ScriptedWord>());
                                return com::Dispatch(started.back()->application());
                              }};
  EngineOver over{session};
  over.engine.styles.LoadIt();
  StartWindow start{over.engine, fs::path(ZELORAN_DB_PATH).parent_path()};
  int works = 0;
  start.startWork = [&] { ++works; };
  start.show();
  EXPECT_FALSE(over.engine.CheckWordReady()) << "no Word runs";
  start.offerWays();
  start.newDocument();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(works, 1);
  EXPECT_TRUE(over.messageBox.shown.empty());
  const Calls calls = started[0]->calls;
  // A line that was never recorded gives the number of calls, one past the last index. The chain
  // of comparisons ends below that number, so it proves that all four calls were made as well as
  // their order.
  auto at = [&](const std::string& line) { return std::find(calls.begin(), calls.end(), line) - calls.begin(); };
  const auto add = at("call Application.Documents.Add");
  const auto rtl = at("call Application.ActiveWindow.Selection.RtlPara");
  const auto caption = at("get Application.ActiveWindow.Caption");
  EXPECT_LT(at(kVisible), add);
  EXPECT_LT(add, rtl);
  EXPECT_LT(rtl, caption);
  EXPECT_LT(caption, static_cast<std::ptrdiff_t>(calls.size()));
  EXPECT_EQ(started[0]->styles.size(), 9u);
}

}  // namespace
}  // namespace zeloran::testing
