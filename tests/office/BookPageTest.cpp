// A book page as a writer makes one: a document from a book template, a main heading, a
// verse, a sub-heading and another verse written by the program, then the template's table
// of contents brought up to date. The contents must list both headings, in order, with the
// page they stand on: the writer's text begins on the page after the contents. With
// ZELORAN_OFFICE_OUTPUT set the page is kept there as a PDF for a look.
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "office/OfficeTestSupport.h"
#include "platform/linux/FontconfigCatalogue.h"
#include "settings/Styles.h"
#include "word/Writer.h"

namespace zeloran::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kMainHeading = 6, kSubHeading = 7, kBodyText = 8;  // the program's style indexes

// A verse with its footnote in a paragraph of its own, and a new paragraph after it.
void writeVerse(Engine& e, WordSession& w, const Text& sura, int verse) {
  e.state.StyleToApply = kBodyText;
  e.styles.WriteStyle();
  w.typeText(u"قال تعالى: ");
  e.state.CurrentSorah = sura;
  e.state.CurrentAyah = verse;
  e.main.WriteStart();
  w.wholeStory();  // out of the note, to the end of the text
  w.moveRight(MoveUnit::Character, 1, false);
  w.typeText(u"\r");
}

// The lines of a text, empty ones dropped (Writer ends paragraphs with "\n", Word with "\r").
std::vector<Text> lines(const Text& text) {
  std::vector<Text> out;
  Text line;
  for (char16_t c : text + u"\n") {
    if (c != u'\n' && c != u'\r') {
      line += c;
    } else if (!line.empty()) {
      out.push_back(line);
      line.clear();
    }
  }
  return out;
}

TEST(BookPageTest, TheTemplatesContentsListTheHeadingsWrittenWithTheirPage) {
  ZELORAN_REQUIRE_OFFICE(writer);
  const fs::path data = fs::path(ZELORAN_DB_PATH).parent_path();
  writer->newDocumentFromTemplate(data / "Book13x19.5.dotx");
  EngineOver live(*writer);
  Engine& e = live.engine;
  static FontconfigCatalogue fonts;  // the machine's own fonts: the stand-ins a writer here gets
  e.ports.fonts = &fonts;
  e.styles.LoadIt();
  e.styles.Option1 = writer::kFootnote;

  const Text main = u"مقدمة الكتاب", sub = u"فضل الإخلاص";
  writeHeading(e, *writer, main, kMainHeading);
  writeVerse(e, *writer, u"الفاتحة", 2);
  writeHeading(e, *writer, sub, kSubHeading);
  writeVerse(e, *writer, u"الإخلاص", 1);
  ASSERT_TRUE(live.messageBox.shown.empty());

  const std::vector<WriterSession::IndexLook> indexes = writer->updateIndexes();
  ASSERT_EQ(indexes.size(), 1u) << "the template's one table of contents";
  EXPECT_EQ(indexes[0].service, "com.sun.star.text.ContentIndex");
  // The title, then an entry per heading: its text, a tab, the page (the contents are page 1).
  EXPECT_EQ(lines(indexes[0].text), (std::vector<Text>{u"الفهرس", main + u"\t2", sub + u"\t2"}))
      << toUtf8(indexes[0].text);

  if (const char* keep = std::getenv("ZELORAN_OFFICE_OUTPUT")) {
    fs::create_directories(keep);
    writer->saveAs(fs::path(keep) / "book-page.pdf", "writer_pdf_Export");
    EXPECT_GT(fs::file_size(fs::path(keep) / "book-page.pdf"), 0u);
  }
  writer->closeDocument();
}

}  // namespace
}  // namespace zeloran::testing
