// The document operations on a live Writer: a new document, an opened file and the office's
// own recent-files list, a missing file.
#include <filesystem>

#include "office/OfficeTestSupport.h"

namespace zeloran::testing {
namespace {

namespace fs = std::filesystem;

// A Writer file of its own with the text, saved and closed as the writer would.
fs::path savedFile(WriterSession& writer, const fs::path& file, const Text& text) {
  writer.newDocument();
  writer.typeText(text);
  writer.saveAs(file, "writer8");
  writer.closeDocument();
  return file;
}

TEST(DocumentsTest, ANewDocumentIsUntitledAndTakesTyping) {
  ZELORAN_REQUIRE_OFFICE(writer);
  EXPECT_TRUE(writer->documentFile().empty());
  writer->typeText(u"نص");
  writer->wholeStory();
  EXPECT_EQ(writer->selectionText(), u"نص");
}

TEST(DocumentsTest, AnOpenedFileIsTheDocumentWrittenIntoAndComesFirstInTheRecentFiles) {
  ZELORAN_REQUIRE_OFFICE(writer);
  TempFolder folder;
  const fs::path first = savedFile(*writer, folder.path() / "أول.odt", u"الأول");
  const fs::path second = savedFile(*writer, folder.path() / "second.odt", u"الثاني");

  writer->openDocument(first);
  EXPECT_EQ(writer->documentFile(), first);
  writer->wholeStory();
  EXPECT_EQ(writer->selectionText(), u"الأول");
  writer->closeDocument();
  writer->openDocument(second);
  writer->closeDocument();

  // The office's own list, newest first: the second file, then the first (Arabic name kept).
  const std::vector<RecentFile> recent = writer->recentFiles();
  ASSERT_GE(recent.size(), 2u);
  EXPECT_EQ(recent[0].path, second);
  EXPECT_EQ(recent[0].name, u"second.odt");
  EXPECT_EQ(recent[1].path, first);
  EXPECT_EQ(recent[1].name, u"أول.odt");
}

TEST(DocumentsTest, AMissingFileFailsAndTheDocumentInFrontStays) {
  ZELORAN_REQUIRE_OFFICE(writer);
  writer->typeText(u"باق");
  TempFolder folder;
  for (const fs::path& missing : {folder.path() / "gone.odt", folder.path()}) {
    try {
      writer->openDocument(missing);
      ADD_FAILURE() << "opened " << missing;
    } catch (const WordError& e) {
      EXPECT_EQ(e.number(), kWordOtherFailure) << missing;
    }
    EXPECT_THROW(writer->newDocumentFromTemplate(missing), WordError);
  }
  writer->wholeStory();
  EXPECT_EQ(writer->selectionText(), u"باق");
}

TEST(DocumentsTest, ShowingTheApplicationNeedsADocument) {
  ZELORAN_REQUIRE_OFFICE(writer);
  EXPECT_NO_THROW(writer->showApplication());
  closeEveryDocument(*writer);
  EXPECT_THROW(writer->showApplication(), WordError);
}

}  // namespace
}  // namespace zeloran::testing
