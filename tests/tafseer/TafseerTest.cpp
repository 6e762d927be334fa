// The exegesis viewer over a small book that the tests build with zeloran-book: the first
// page of sura 1, verse 1, paging to both ends, a missing, damaged or empty book told, and
// the selected words of a verse written through the part-of-verse writer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/TafseerModel.h"
#include "support/TestEngine.h"

namespace zeloran::testing {
namespace {

namespace fs = std::filesystem;

// Runs zeloran-book on the lines; its exit status.
int buildBook(const fs::path& folder, const std::string& lines, const fs::path& book) {
  const fs::path input = folder / "exegesis.txt";
  std::ofstream(input, std::ios::binary) << lines;
  const std::string command = std::string("'") + ZELORAN_BOOK_PATH + "' '" + input.string() + "' '" + book.string() +
                              "' >/dev/null 2>&1";
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

const std::string kBook =
    "1|1|الصفحة الأولى: بسم الله الرحمن الرحيم\n"
    "2|255|تفسير آية الكرسي\n"
    "1|1|الصفحة الثانية | وفيها خط عمودي\r\n"
    "\n"
    "1|2|تفسير الحمد لله\n"
    "1|1|الصفحة الثالثة\n";

struct Viewer : TestEngine {
  TafseerModel tafseer{engine};
  Viewer() { withDefaultSettings(); }
  fs::path book() const { return tafseer.bookFile(); }
  Text told() const { return messageBox.shown.empty() ? Text() : messageBox.shown.back().text; }
  Text imla(const Text& sura, int verse) {
    VerseConnection db;
    db.open(verseDatabasePath());
    return db.verseRows(sura, verse).front().Imla;
  }
};

TEST(TafseerTest, TheBookOpensAtTheFirstPageOfTheFirstVerseAndPagesThroughTheWholeBook) {
  Viewer v;
  ASSERT_EQ(buildBook(v.settingsFolder.path(), kBook, v.book()), 0);
  v.engine.state.CurrentSorah = u"البقرة";  // whatever verse is current
  v.engine.state.CurrentAyah = 255;
  v.tafseer.TafseerSearch();
  EXPECT_EQ(v.tafseer.Text1, u"الصفحة الأولى: بسم الله الرحمن الرحيم");
  EXPECT_EQ(v.tafseer.Page, u"1");
  EXPECT_EQ(v.tafseer.Sora, u"1");
  EXPECT_EQ(v.tafseer.Aya, u"1");

  v.tafseer.Command3();  // before the first page
  EXPECT_EQ(v.told(), u"هذه أول صفحة");
  EXPECT_EQ(v.tafseer.Page, u"1");

  // Every page of the book in its order, whatever verse each explains.
  struct Page {
    const char16_t* text;
    const char16_t* page;
    const char16_t* sora;
    const char16_t* aya;
  };
  for (const Page& p : {Page{u"تفسير آية الكرسي", u"2", u"2", u"255"},
                        Page{u"الصفحة الثانية | وفيها خط عمودي", u"3", u"1", u"1"},
                        Page{u"تفسير الحمد لله", u"4", u"1", u"2"}, Page{u"الصفحة الثالثة", u"5", u"1", u"1"}}) {
    const std::size_t toldBefore = v.messageBox.shown.size();
    v.tafseer.Command2();
    EXPECT_EQ(v.messageBox.shown.size(), toldBefore) << toUtf8(p.page);
    EXPECT_EQ(v.tafseer.Text1, p.text);
    EXPECT_EQ(v.tafseer.Page, p.page);
    EXPECT_EQ(v.tafseer.Sora, p.sora);
    EXPECT_EQ(v.tafseer.Aya, p.aya);
  }
  const std::size_t toldBefore = v.messageBox.shown.size();
  v.tafseer.Command2();  // past the last page
  EXPECT_EQ(v.messageBox.shown.size(), toldBefore + 1);
  EXPECT_EQ(v.told(), u"هذه آخر صفحة");
  EXPECT_EQ(v.tafseer.Text1, u"الصفحة الثالثة");
  v.tafseer.Command3();
  EXPECT_EQ(v.tafseer.Page, u"4");
}

// A three-page book whose first page is not the only page: "next page" goes on.
TEST(TafseerTest, AThreePageBookPagesFromTheFirstPageToTheThird) {
  Viewer v;
  ASSERT_EQ(buildBook(v.settingsFolder.path(), "1|1|أولى\n1|2|ثانية\n1|3|ثالثة\n", v.book()), 0);
  v.tafseer.TafseerSearch();
  for (const char16_t* page : {u"2", u"3"}) {
    v.tafseer.Command2();
    EXPECT_EQ(v.tafseer.Page, page);
  }
  EXPECT_TRUE(v.messageBox.shown.empty());
}

TEST(TafseerTest, AMissingDamagedOrEmptyBookIsToldAndNothingIsShownOrWritten) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&, const fs::path&)> make;  // folder, book
    const char16_t* toldStart;
  };
  for (const Case& c : {
           Case{"missing", [](const fs::path&, const fs::path&) {}, u"لم أجد كتاب التفسير"},
           Case{"not a database",
                [](const fs::path&, const fs::path& book) { std::ofstream(book) << "not an exegesis book"; },
                u"تعذرت قراءة كتاب التفسير"},
           Case{"no such table",
                [](const fs::path& folder, const fs::path& book) {
                  // A database of another kind: the verse database itself.
                  fs::copy_file(verseDatabasePath(), book);
                },
                u"تعذرت قراءة كتاب التفسير"},
           Case{"no page of the first verse",
                [](const fs::path& folder, const fs::path& book) { buildBook(folder, "2|255|آية الكرسي\n", book); },
                u"لا توجد في كتاب التفسير صفحات"},
       }) {
    Viewer v;
    c.make(v.settingsFolder.path(), v.book());
    v.tafseer.TafseerSearch();
    EXPECT_EQ(v.told().rfind(c.toldStart, 0), 0u) << c.name << ": " << toUtf8(v.told());
    EXPECT_FALSE(v.tafseer.bookOpen()) << c.name;
    EXPECT_TRUE(v.tafseer.Text1.empty()) << c.name;
    v.tafseer.Command2();
    EXPECT_EQ(v.told(), u"افتح الكتاب أولًا بزر البحث") << c.name;
    v.tafseer.Command1(u"الحمد لله");
    EXPECT_EQ(v.doc.mainText(), u"") << c.name;
  }
}

TEST(TafseerTest, AMissingBooksPathIsToldLeftToRight) {
  Viewer v;
  v.tafseer.TafseerSearch();
  const Text path = v.book().u16string();
  EXPECT_NE(v.told().find(u"\u2066" + path + u"\u2069"), Text::npos) << toUtf8(v.told());
  EXPECT_TRUE(v.tafseer.bookAbsent());
  // The command shown with the explanation runs the tool that builds a book, into the book's file.
  EXPECT_EQ(kBookCommand.rfind(u"zeloran-book ", 0), 0u);
  EXPECT_EQ(kBookCommand.substr(kBookCommand.rfind(u' ') + 1), fromUtf8(kExegesisBookFile));
}

TEST(TafseerTest, TheSearchGoesToTheNextPageHoldingWhatWasTyped) {
  Viewer v;
  ASSERT_EQ(buildBook(v.settingsFolder.path(), kBook, v.book()), 0);
  struct Step {
    const char16_t* typed;
    const char16_t* pageStart;  // the page shown after the search
    bool told;
  };
  const Step steps[] = {
      {u"الكرسي", u"تفسير آية الكرسي", false},     // the book opens at the page that holds it
      {u"الصفحة", u"الصفحة الثانية", false},        // the next page after the one shown
      {u"الصفحة", u"الصفحة الثالثة", false},
      {u"  الصفحة ", u"الصفحة الأولى", false},      // past the end, from the start; blanks trimmed
      {u"لا يوجد هذا", u"الصفحة الأولى", true},     // not found: told, the page stays
      {u"", u"الصفحة الأولى", false},               // nothing typed: the first page of 1:1
  };
  for (const Step& s : steps) {
    const size_t toldBefore = v.messageBox.shown.size();
    v.tafseer.search(s.typed);
    EXPECT_TRUE(v.tafseer.bookOpen()) << toUtf8(s.typed);
    EXPECT_EQ(v.tafseer.Text1.rfind(s.pageStart, 0), 0u) << toUtf8(s.typed) << ": " << toUtf8(v.tafseer.Text1);
    EXPECT_EQ(v.messageBox.shown.size() > toldBefore, s.told) << toUtf8(s.typed);
  }
  EXPECT_EQ(v.told(), u"لم أجد «لا يوجد هذا» في كتاب التفسير");
}

TEST(TafseerTest, SearchingWithoutABookTellsItsAbsence) {
  Viewer v;
  v.tafseer.search(u"الكرسي");
  EXPECT_EQ(v.told().rfind(u"لم أجد كتاب التفسير", 0), 0u);
  EXPECT_FALSE(v.tafseer.bookOpen());
}

// What the part-of-verse action writes for a phrase of a verse, in a document of its own.
Text partWritten(const Text& sura, int verse, const Text& phrase) {
  TestEngine t;
  t.withDefaultSettings();
  t.engine.state.CurrentSorah = sura;
  t.engine.state.CurrentAyah = verse;
  t.engine.main.Text1 = phrase;
  t.engine.main.PartOfAyah();
  return t.doc.mainText();
}

// The reference written is the verse of the page shown, whatever results row was pointed
// at before (a search, then a style edit that left the shared row index at 4).
TEST(TafseerTest, TheWordsAndTheReferenceComeFromTheVerseOfThePageShown) {
  Viewer v;
  ASSERT_EQ(buildBook(v.settingsFolder.path(), kBook, v.book()), 0);
  v.tafseer.TafseerSearch();
  const Text imla = v.imla(u"الفاتحة", 1);
  const std::vector<Text> words = split(trimBlanks(imla), u" ");
  ASSERT_GE(words.size(), 4u);
  v.engine.main.LSorah = {u"البقرة^255^" + v.imla(u"البقرة", 255), u"الفاتحة^2^" + v.imla(u"الفاتحة", 2),
                          u"البقرة^1^" + v.imla(u"البقرة", 1), u"النمل^30^" + v.imla(u"النمل", 30)};
  v.engine.state.SelectedRowIndex = 4;
  const Text two = words[2] + u" " + words[3];  // "الرحمن الرحيم"
  v.tafseer.Command1(two);
  EXPECT_EQ(v.engine.state.CurrentSorah, u"الفاتحة");
  EXPECT_EQ(v.engine.state.CurrentAyah, 1);
  const Text expected = partWritten(u"الفاتحة", 1, two);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(v.doc.mainText(), expected);
  EXPECT_EQ(toUtf8(expected).find("النمل"), std::string::npos);
}

TEST(TafseerTest, ASelectionThatIsNotInTheVerseWritesNothingAndIsTold) {
  Viewer v;
  ASSERT_EQ(buildBook(v.settingsFolder.path(), kBook, v.book()), 0);
  v.tafseer.TafseerSearch();
  for (const char16_t* selection : {u"الصفحة الأولى", u"الحمد لله"}) {  // the page's words; another verse's
    const std::size_t toldBefore = v.messageBox.shown.size();
    v.tafseer.Command1(selection);
    EXPECT_EQ(v.messageBox.shown.size(), toldBefore + 1) << toUtf8(selection);
    EXPECT_EQ(v.told().rfind(u"الكلمات المحددة ليست من نص الآية الفاتحة:1", 0), 0u) << toUtf8(v.told());
    EXPECT_EQ(v.doc.mainText(), u"") << toUtf8(selection);
  }
}

TEST(TafseerTest, WithoutAResultsRowTheWordsComeFromTheVerseOfThePageShown) {
  Viewer v;
  ASSERT_EQ(buildBook(v.settingsFolder.path(), kBook, v.book()), 0);
  v.tafseer.TafseerSearch();
  const std::vector<Text> words = split(trimBlanks(v.imla(u"الفاتحة", 1)), u" ");
  ASSERT_GE(words.size(), 3u);
  const Text two = words[1] + u" " + words[2];
  v.tafseer.Command1(u" " + two + u" ");
  EXPECT_EQ(v.doc.mainText(), partWritten(u"الفاتحة", 1, two));
}

TEST(TafseerTest, NothingSelectedIsToldAndNothingWritten) {
  Viewer v;
  ASSERT_EQ(buildBook(v.settingsFolder.path(), kBook, v.book()), 0);
  v.tafseer.TafseerSearch();
  v.tafseer.Command1(u"  ");
  EXPECT_EQ(v.told(), u"حدد في نص التفسير كلمات الآية التي تريد كتابتها");
  EXPECT_EQ(v.doc.mainText(), u"");
}

TEST(TafseerTest, TheBookToolRefusesALineOutOfFormAndWritesNoBook) {
  TempFolder folder;
  for (const char* lines : {"1|1|نص\nسطر بلا أرقام\n", "115|1|نص\n", "1|x|نص\n", "1|1\n", "\n\n"}) {
    const fs::path book = folder.path() / "out.bok";
    EXPECT_NE(buildBook(folder.path(), lines, book), 0) << lines;
    EXPECT_FALSE(fs::exists(book)) << lines;
    EXPECT_FALSE(fs::exists(book.string() + ".partial")) << lines;
  }
}

}  // namespace
}  // namespace zeloran::testing
