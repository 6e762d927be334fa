// The four book templates made at build time: Writer opens each as a new untitled document
// with the book's page size, the program's nine styles and a table of contents, the writer's
// typing going after the contents.
#include <filesystem>

#include "office/OfficeTestSupport.h"
#include "settings/Styles.h"

namespace zeloran::testing {
namespace {

namespace fs = std::filesystem;

struct BookCase {
  const char* file;
  int widthMm100, heightMm100;  // 1/100 mm
};

TEST(TemplatesTest, EachTemplateOpensAsANewDocumentOfItsPageSizeWithTheNineStyles) {
  ZELORAN_REQUIRE_OFFICE(writer);
  const fs::path data = fs::path(ZELORAN_DB_PATH).parent_path();
  for (const BookCase& book : {BookCase{"A4.dotx", 21000, 29700}, BookCase{"Book13x19.5.dotx", 13000, 19500},
                               BookCase{"Book9x14.dotx", 9000, 14000}, BookCase{"Book6x9.7.dotx", 6000, 9700}}) {
    SCOPED_TRACE(book.file);
    writer->newDocumentFromTemplate(data / book.file);
    EXPECT_TRUE(writer->documentFile().empty());  // untitled: saving never overwrites the template
    const auto [width, height] = writer->pageSize();
    // Twips and 1/100 mm round apart by a few hundredths of a millimetre.
    EXPECT_NEAR(width, book.widthMm100, 3);
    EXPECT_NEAR(height, book.heightMm100, 3);
    for (int k = 0; k < static_cast<int>(kStyleNames.size()); ++k)
      EXPECT_TRUE(writer->hasStyle(documentStyleName(k))) << toUtf8(documentStyleName(k));
    writer->typeText(u"بسم الله");  // a document written into, not a read-only template
    writer->homeKey(MoveUnit::Line, true);
    EXPECT_EQ(writer->selectionText(), u"بسم الله") << "a paragraph of its own, not the contents' title";
    const std::vector<WriterSession::IndexLook> indexes = writer->updateIndexes();
    ASSERT_EQ(indexes.size(), 1u);
    EXPECT_EQ(indexes[0].service, "com.sun.star.text.ContentIndex");
    EXPECT_TRUE(indexes[0].text.starts_with(u"الفهرس")) << toUtf8(indexes[0].text);
    writer->wholeStory();
    EXPECT_TRUE(writer->selectionText().starts_with(indexes[0].text)) << "the contents open the book";
    EXPECT_TRUE(writer->selectionText().ends_with(u"بسم الله"));
    writer->closeDocument();
  }
}

}  // namespace
}  // namespace zeloran::testing
