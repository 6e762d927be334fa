// The start window, the template chooser and the wait picture as a model over the in-memory
// word processor: each way ends with a document and the start-work action, or says why not.
#include <gtest/gtest.h>

#include "app/StartWindow.h"
#include "core/Urls.h"
#include "settings/Styles.h"
#include "support/TestEngine.h"

namespace zeloran::testing {
namespace {

namespace fs = std::filesystem;

// Gives each test a fresh start window, already shown and offering its ways, with no document open
// in the word processor behind it. A test prepares that word processor through doc, calls one of
// the window's ways, then reads the outcome from the started counter, from the texts kept by
// messageBox and from the window's own fields such as visible, enabled and waitShown. The captions
// of recent files are checked on their own function first and then through the list the window
// fills.
struct StartCase : TestEngine {
  TempFolder files;
  fs::path data = fs::path(ZELORAN_DB_PATH).parent_path();
  // Takes data, so it has to be declared after it; engine comes from the base and is ready before
  // either.
  StartWindow start{engine, data};
  int started = 0;
  StartCase() {
    // The callback captures this, so a StartCase must stay where it was built; the tests keep it
    // as a local and never copy it.
    start.startWork = [this] { ++started; };
    // Cleared before show and offerWays, so the window begins with no document. A test that wants
    // one sets the flag again after construction.
    doc.setHasDocument(false);  // the word processor runs without a document
    start.show();
    start.offerWays();
  }
  // Saves an untouched in-memory document, so that the path returned names a file that really
  // exists on disk.
  fs::path file(const std::string& name) {
    MemoryDocument().saveDocx(files.path() / name);
    return files.path() / name;
  }
  bool hasProgramStyles() {
    for (int k = 0; k < static_cast<int>(kStyleNames.size()); ++k)
      if (!doc.style(documentStyleName(k))) return false;
    return true;
  }
  // Empty when nothing was shown, so a test expecting a message fails on the comparison instead of
  // calling back() on an empty list.
  Text lastMessage() const { return messageBox.shown.empty() ? Text() : messageBox.shown.back().text; }
};

TEST(StartWindowTest, RecentFileCaptionsShowTheNameWithoutItsExtension) {
  struct Case {
    const char16_t* name;
    const char16_t* caption;
  };
  // Only the last extension goes, in either letter case: "report.document.docx" keeps
  // "report.document". A name whose only dot comes first, ".hidden", has nothing before it to keep
  // and stays whole.
  for (const Case& c : {Case{u"report.document.docx", u"report.document"}, Case{u"A.DOCX", u"A"},
                        Case{u"قديم.doc", u"قديم"}, Case{u"x.rtf.docx", u"x.rtf"}, Case{u"book.odt", u"book"},
                        Case{u"doc.docs.rtf", u"doc.docs"}, Case{u"بلا امتداد", u"بلا امتداد"}, Case{u".hidden", u".hidden"}})
    EXPECT_EQ(recentFileCaption(c.name), c.caption) << toUtf8(c.name);
}

// Rows that would read the same are told apart: by their extension, then by their folders.
TEST(StartWindowTest, RecentFilesOfTheSameNameAreToldApart) {
  struct Case {
    const char* what;
    std::vector<const char16_t*> paths;  // the name is the path's last part
    std::vector<const char16_t*> captions;
  };
  // Each step is taken only by the rows that still clash. With two kitab.odt and one kitab.docx,
  // all three get their extension, which already sets the .docx apart, so only the two .odt rows
  // go on to show folders. Two books folders clash again and become 2023/books and 2024/books.
  const Case cases[] = {
      {"unique names stay as they were", {u"/home/a/kitab.odt", u"/home/a/bahth.docx", u"/home/a/خطبة.doc"},
       {u"kitab", u"bahth", u"خطبة"}},
      {"the same name, other extensions", {u"/home/a/kitab.odt", u"/home/a/kitab.docx", u"/home/a/bahth.docx"},
       {u"kitab.odt", u"kitab.docx", u"bahth"}},
      {"three of a name", {u"/d/kitab.odt", u"/d/kitab.docx", u"/d/kitab.rtf"}, {u"kitab.odt", u"kitab.docx", u"kitab.rtf"}},
      {"the same name and extension in two folders", {u"/home/a/books/kitab.odt", u"/home/a/old/kitab.odt"},
       {u"kitab.odt (books)", u"kitab.odt (old)"}},
      {"folders of the same name: the folders above them too",
       {u"/home/a/2023/books/kitab.odt", u"/home/a/2024/books/kitab.odt", u"/home/a/2024/books/kitab.docx"},
       {u"kitab.odt (2023/books)", u"kitab.odt (2024/books)", u"kitab.docx"}},
      {"letter case tells names apart", {u"/d/Kitab.odt", u"/d/kitab.docx"}, {u"Kitab", u"kitab"}},
      {"a name with dots of its own", {u"/d/a.b.odt", u"/d/a.b.docx", u"/d/a.odt"}, {u"a.b.odt", u"a.b.docx", u"a"}},
      {"the same file twice", {u"/d/e/kitab.odt", u"/d/e/kitab.odt"}, {u"kitab.odt (d/e)", u"kitab.odt (d/e)"}},
  };
  for (const Case& c : cases) {
    std::vector<RecentFile> files;
    for (const char16_t* p : c.paths) files.push_back({fs::path(p), fs::path(p).filename().u16string()});
    std::vector<Text> expected;
    // The table writes folders with a slash; make_preferred turns it into the platform's own
    // separator, so the same rows hold where that differs.
    for (const char16_t* caption : c.captions) expected.push_back(fs::path(caption).make_preferred().u16string());
    EXPECT_EQ(recentFileCaptions(files), expected) << c.what;
  }
}

TEST(StartWindowTest, TheListTellsApartOnlyTheNamesItShows) {
  StartCase t;
  std::vector<RecentFile> recent;
  recent.push_back({t.files.path() / "kitab.odt", u"kitab.odt"});
  recent.push_back({t.files.path() / "kitab.docx", u"kitab.docx"});
  // Six files, f0 to f5, which with the two above fill the eight rows.
  for (int i = 0; i < 6; ++i) recent.push_back({t.files.path() / ("f" + std::to_string(i) + ".docx"), u"f" + fromUtf8(std::to_string(i)) + u".docx"});
  recent.push_back({t.files.path() / "f0.odt", u"f0.odt"});  // ninth: not listed, so f0 stays f0
  t.doc.setRecentFiles(recent);
  t.start.listRecentFiles();
  ASSERT_EQ(t.start.rows.size(), 8u);
  EXPECT_EQ(t.start.rows[0], u"kitab.odt");
  EXPECT_EQ(t.start.rows[1], u"kitab.docx");
  // Had all nine files been compared, f0.docx would clash with f0.odt and this row would show its
  // extension.
  EXPECT_EQ(t.start.rows[2], u"f0");
  EXPECT_EQ(t.start.List1[1], recent[1].path);
}

TEST(StartWindowTest, AtMostEightRecentFilesAreListedOneBelowTheOtherAndASecondClickDoesNothing) {
  StartCase t;
  std::vector<RecentFile> recent;
  for (int i = 0; i < 9; ++i) recent.push_back({t.files.path() / ("f" + std::to_string(i) + ".docx"), u"f" + fromUtf8(std::to_string(i)) + u".docx"});
  t.doc.setRecentFiles(recent);
  t.start.listRecentFiles();
  ASSERT_EQ(t.start.rows.size(), 8u);
  EXPECT_EQ(t.start.rows[0], u"f0");
  EXPECT_EQ(t.start.List1[7], recent[7].path);
  EXPECT_EQ(t.start.rowTops[0], 1785);
  // A row is 375 high with 40 between rows, a step of 415. At that step the eighth row starts at
  // 1785 + 7 * 415 = 4690, and the window is 4690 + 375 + 150 = 5215 high.
  EXPECT_EQ(t.start.rowTops[1], 1785 + 375 + 40);
  EXPECT_EQ(t.start.height, t.start.rowTops[7] + 375 + 150);

  // The list behind the window shrinks to one file before the second click; eight rows afterwards
  // show that it was not read again.
  t.doc.setRecentFiles({recent[8]});
  t.start.listRecentFiles();
  EXPECT_EQ(t.start.rows.size(), 8u);
}

TEST(StartWindowTest, AShortListGivesTheTallWindowAndAnEmptyListIsToldNotShownBlank) {
  StartCase one;
  one.doc.setRecentFiles({{one.files.path() / "a.docx", u"a.docx"}});
  one.start.listRecentFiles();
  // The sum used for eight rows would give 1785 + 375 + 150 = 2310 for one, so a short list is not
  // sized by its rows.
  EXPECT_EQ(one.start.height, 4380);

  StartCase none;
  none.start.listRecentFiles();
  EXPECT_TRUE(none.start.rows.empty());
  EXPECT_EQ(none.start.height, StartWindow::kHeight);
  EXPECT_EQ(none.lastMessage(), u"لا توجد ملفات سابقة في معالج النصوص\r\n");
}

TEST(StartWindowTest, AnUnreachableWordProcessorIsToldForTheRecentListAndTheNewDocument) {
  StartCase t;
  // From here the word processor does not answer. The message must differ from the one for an
  // empty list, so the writer can tell "could not read" from "nothing there".
  t.doc.setClosed(true);
  t.start.listRecentFiles();
  EXPECT_EQ(t.lastMessage(), u"لم أصل إلى معالج النصوص لأقرأ قائمة ملفاته السابقة\r\n");
  EXPECT_TRUE(t.start.rows.empty());

  t.start.newDocument();  // nor can a document be made there: told, and the start window is back
  EXPECT_EQ(t.lastMessage(), u"تعذر إنشاء مستند جديد في معالج النصوص\r\n");
  EXPECT_EQ(t.started, 0);
  EXPECT_TRUE(t.start.visible);
  EXPECT_FALSE(t.start.waitShown);
}

TEST(StartWindowTest, ANewDocumentGetsTheStylesAndStartsWork) {
  StartCase t;
  t.start.newDocument();
  EXPECT_EQ(t.started, 1);
  EXPECT_TRUE(t.hasProgramStyles());
  EXPECT_TRUE(t.doc.applicationVisible());
  EXPECT_FALSE(t.start.visible);
  EXPECT_FALSE(t.start.waitShown);
  EXPECT_TRUE(t.doc.paragraphs().front().rightToLeft);
  EXPECT_TRUE(t.messageBox.shown.empty());
}

// A document the writer opened while the start window waited: each way asks, "ok" goes on
// to work with it, "cancel" leaves the start window as it was.
TEST(StartWindowTest, EachWayOffersTheDocumentOpenedMeanwhile) {
  struct Case {
    const char* name;
    std::function<void(StartWindow&)> way;
    // True for the ways that leave engine.state.WordReady false after Cancel; the two recent-file
    // ways leave it true.
    bool clearsReady;
  };
  for (MessageAnswer answer : {MessageAnswer::Cancel, MessageAnswer::Ok}) {
    // The recent way names x.docx, which is not created. Since exactly one message is expected,
    // the question about the open document must come before any look for the file, and after Ok
    // the file must not be looked for at all.
    for (const Case& c : {Case{"new", [](StartWindow& s) { s.newDocument(); }, true},
                          Case{"template", [](StartWindow& s) { s.chooseTemplate(); }, true},
                          Case{"recent", [](StartWindow& s) { s.List1 = {"x.docx"}; s.openRecentFile(0); }, false},
                          Case{"recent list", [](StartWindow& s) { s.listRecentFiles(); }, false}}) {
      StartCase t;
      // Set after construction, which cleared it: this is the document that appeared while the
      // window waited.
      t.doc.setHasDocument(true);
      t.messageBox.answers = {answer};
      c.way(t.start);
      const bool ok = answer == MessageAnswer::Ok;
      ASSERT_EQ(t.messageBox.shown.size(), 1u) << c.name;
      EXPECT_EQ(t.lastMessage(), kDocumentOpenQuestion) << c.name;
      EXPECT_EQ(t.messageBox.shown[0].title, kDocumentOpenTitle) << c.name;
      EXPECT_EQ(t.messageBox.shown[0].buttonSet, 2) << c.name;
      EXPECT_EQ(t.started, ok ? 1 : 0) << c.name;
      EXPECT_EQ(t.start.visible, !ok) << c.name;
      // Checked for Cancel alone, where the start window goes on waiting; after Ok the work has
      // begun.
      if (!ok) EXPECT_EQ(t.engine.state.WordReady, !c.clearsReady) << c.name;
      EXPECT_FALSE(t.start.chooserShown) << c.name;
      EXPECT_TRUE(t.start.rows.empty()) << c.name;
      EXPECT_FALSE(t.start.waitShown) << c.name;
    }
  }
}

TEST(StartWindowTest, ATemplateDocumentComesFromTheChosenBookAndClosesTheChooser) {
  StartCase t;
  t.start.chooseTemplate();
  EXPECT_TRUE(t.start.chooserShown);
  // The start window stays visible behind the chooser but takes no clicks until the chooser
  // closes, which the end of this test checks.
  EXPECT_FALSE(t.start.enabled);
  t.start.makeTemplateDocument(2);
  // The number picks the template by position: 2 is this book, and 0 is A4.dotx, as the next
  // test's message shows.
  EXPECT_EQ(t.doc.templateFile(), t.data / "Book9x14.dotx");
  EXPECT_EQ(t.started, 1);
  EXPECT_TRUE(t.hasProgramStyles());
  EXPECT_FALSE(t.start.chooserShown);
  EXPECT_TRUE(t.start.enabled);
  EXPECT_FALSE(t.start.visible);
}

TEST(StartWindowTest, AMissingTemplateIsToldAndTheStartWindowIsOfferedAgain) {
  StartCase t;
  // A second window on the same engine, so its messages still arrive in t.messageBox. The window's
  // own fields must be read from elsewhere, since t.start takes no part.
  StartWindow elsewhere(t.engine, t.files.path());  // a data folder without the templates
  elsewhere.startWork = [&] { ++t.started; };
  elsewhere.chooseTemplate();
  elsewhere.makeTemplateDocument(0);
  EXPECT_EQ(t.started, 0);
  EXPECT_EQ(t.lastMessage(), u"لم أتمكن من فتح القالب\r\nA4.dotx");
  EXPECT_TRUE(elsewhere.visible);
  EXPECT_TRUE(elsewhere.enabled);
  EXPECT_FALSE(elsewhere.chooserShown);
}

TEST(StartWindowTest, ARecentFileOpensOrIsToldMissingAndTheWindowComesBack) {
  StartCase t;
  // Only kept.docx is written to disk; moved.docx exists just as an entry in the list, like a file
  // moved since it was last opened.
  const fs::path kept = t.file("kept.docx");
  t.doc.setRecentFiles({{t.files.path() / "moved.docx", u"moved.docx"}, {kept, u"kept.docx"}});
  t.start.listRecentFiles();
  t.start.openRecentFile(0);
  EXPECT_EQ(t.lastMessage(), u"لم أتمكن من إيجاد الملف\r\n");
  EXPECT_EQ(t.started, 0);
  EXPECT_TRUE(t.start.visible);
  EXPECT_TRUE(t.start.enabled);
  EXPECT_FALSE(t.start.waitShown);

  // The rows must survive the failed attempt: the second is opened without filling the list again.
  t.start.openRecentFile(1);
  EXPECT_EQ(t.doc.documentFile(), kept);
  EXPECT_EQ(t.started, 1);
  EXPECT_FALSE(t.start.visible);
  EXPECT_FALSE(t.start.waitShown);
}

TEST(StartWindowTest, TheWebButtonOpensTheFontsPageOrSaysWhereToFindIt) {
  for (bool browser : {true, false}) {
    SCOPED_TRACE(browser ? "a browser opens the page" : "no browser opens the page");
    StartCase t;
    // Decides whether the fake reports success. The attempt is recorded either way, so one entry
    // is expected in both rounds.
    t.urls.opens = browser;
    t.start.openWebPage();
    ASSERT_EQ(t.urls.opened.size(), 1u);
    EXPECT_EQ(t.urls.opened[0], kMushafFontsPageUrl);
    if (browser) {
      EXPECT_TRUE(t.messageBox.shown.empty());
      continue;
    }
    // The writer is told, with the address to open another way; the start window stays.
    ASSERT_EQ(t.messageBox.shown.size(), 1u);
    // The address is looked for inside the message, so the words around it can change without
    // breaking the test.
    EXPECT_NE(t.lastMessage().find(kMushafFontsPageUrl), Text::npos);
    EXPECT_TRUE(t.start.visible);
    EXPECT_TRUE(t.start.enabled);
  }
}

}  // namespace
}  // namespace zeloran::testing
