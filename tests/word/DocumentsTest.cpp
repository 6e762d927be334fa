// The memory document's documents: new, from a template, opened; the recent files; a closed
// application; a template saved as .dotx.
#include <gtest/gtest.h>


#include "support/FakePorts.h"
#include "word/DocumentTestSupport.h"

namespace zeloran::testing {
namespace {

namespace fs = std::filesystem;

// Adds real packages to a temporary folder. The name's bytes go through a u8string so that
// fs::path reads them as UTF-8 and not in the platform's narrow encoding, which matters for the
// Arabic file name below.
struct Folder : TempFolder {
  fs::path file(const std::string& name) const {  // name in UTF-8
    const fs::path file = path() / fs::path(std::u8string(name.begin(), name.end()));
    MemoryDocument().saveDocx(file);
    return file;
  }
};

TEST(DocumentsTest, ANewDocumentReplacesTheContentAndEndsTheMissingDocumentState) {
  MemoryDocument doc;
  addWriterStyles(doc);
  doc.typeText(u"قديم");
  doc.setHasDocument(false);
  // Checked before newDocument() so that the later EXPECT_NO_THROW proves a change of state.
  EXPECT_THROW(doc.requireActiveDocument(), WordError);
  doc.newDocument();
  EXPECT_NO_THROW(doc.requireActiveDocument());
  EXPECT_EQ(doc.mainText(), u"");
  EXPECT_TRUE(doc.styles().empty());
  EXPECT_TRUE(doc.documentFile().empty());
}

TEST(DocumentsTest, OpenedFilesComeFirstInTheRecentListOnceEach) {
  Folder folder;
  MemoryDocument doc;
  const fs::path a = folder.file("a.docx"), b = folder.file("تقرير.docx");
  doc.openDocument(a);
  doc.openDocument(b);
  // Opening a second time moves the file to the front instead of adding an entry: a, b, a gives
  // the two entries a, b.
  doc.openDocument(a);
  EXPECT_EQ(doc.documentFile(), a);
  const std::vector<RecentFile> recent = doc.recentFiles();
  ASSERT_EQ(recent.size(), 2u);
  EXPECT_EQ(recent[0].path, a);
  EXPECT_EQ(recent[1].path, b);
  EXPECT_EQ(recent[1].name, u"تقرير.docx");
}

TEST(DocumentsTest, MissingFilesFailAndLeaveTheDocument) {
  Folder folder;
  MemoryDocument doc;
  doc.typeText(u"باق");
  // The second path is the folder itself: it exists but is no document, so an existence check
  // alone would not be enough to refuse it.
  for (const fs::path& missing : {folder.path() / "gone.docx", folder.path()}) {
    EXPECT_THROW(doc.openDocument(missing), WordError);
    EXPECT_THROW(doc.newDocumentFromTemplate(missing), WordError);
  }
  EXPECT_EQ(doc.mainText(), u"باق");
  // A failed open must not reach the recent list either.
  EXPECT_TRUE(doc.recentFiles().empty());
}

TEST(DocumentsTest, ATemplateGivesANewUntitledDocument) {
  Folder folder;
  MemoryDocument doc;
  const fs::path dotx = folder.file("Book.dotx");
  doc.newDocumentFromTemplate(dotx);
  EXPECT_EQ(doc.templateFile(), dotx);
  // The template's path is kept in templateFile() alone; with documentFile() empty the new
  // document is not tied to the .dotx.
  EXPECT_TRUE(doc.documentFile().empty());
  EXPECT_TRUE(doc.recentFiles().empty());
}

TEST(DocumentsTest, AClosedApplicationFailsEveryDocumentOperationWith462) {
  Folder folder;
  MemoryDocument doc;
  // Made while nothing is closed and by another MemoryDocument, so the calls below fail because of
  // the closed state and not for want of a file.
  const fs::path file = folder.file("a.docx");
  doc.setClosed(true);
  // Each call has its own try, so one that wrongly succeeds is reported and the rest still run.
  for (auto& call : std::vector<std::function<void()>>{
           [&] { doc.newDocument(); }, [&] { doc.openDocument(file); },
           [&] { doc.newDocumentFromTemplate(file); }, [&] { doc.recentFiles(); },
           [&] { doc.showApplication(); }}) {
    try {
      call();
      ADD_FAILURE() << "a closed application answered";
    } catch (const WordError& e) {
      EXPECT_EQ(e.number(), kWordGone);
    }
  }
  EXPECT_FALSE(doc.applicationVisible());
}

TEST(DocumentsTest, ADotxIsSavedAsATemplateWithItsPage) {
  Folder folder;
  MemoryDocument doc;
  // The four margins 1000, 700, 900 and 1100 all differ, so two of them swapped in the output
  // would break the match below.
  doc.setPageSetup(PageSetup{7371, 11055, 1000, 700, 900, 1100, 400, 400, 0, true});
  doc.saveDocx(folder.path() / "t.dotx");
  doc.saveDocx(folder.path() / "d.docx");
  // One document is saved under both extensions; the content type has to follow the extension.
  EXPECT_NE(readPackage(folder.path() / "t.dotx")["[Content_Types].xml"].find("template.main+xml"), std::string::npos);
  EXPECT_NE(readPackage(folder.path() / "d.docx")["[Content_Types].xml"].find("document.main+xml"), std::string::npos);
  const std::string body = readPackage(folder.path() / "t.dotx")["word/document.xml"];
  EXPECT_NE(body.find(R"(<w:pgSz w:w="7371" w:h="11055"/>)"), std::string::npos) << body;
  EXPECT_NE(body.find(R"(w:top="1000" w:right="700" w:bottom="900" w:left="1100")"), std::string::npos);
  EXPECT_NE(readPackage(folder.path() / "t.dotx")["word/settings.xml"].find("<w:mirrorMargins/>"), std::string::npos);
}

// The table of contents is Word's own building block around a TOC field, before the writer's
// text, which begins on the next page; the title and entries are right to left.
TEST(DocumentsTest, ATableOfContentsOpensTheBodyAndTheTextFollowsOnANewPage) {
  Folder folder;
  for (const bool withContents : {false, true}) {
    SCOPED_TRACE(withContents ? "with contents" : "without");
    MemoryDocument doc;
    if (withContents) doc.setTableOfContents({u"الفهرس", u"حدِّث الفهرس", 2});
    doc.typeText(u"نص الكاتب");
    doc.saveDocx(folder.path() / "t.dotx");
    auto package = readPackage(folder.path() / "t.dotx");
    const std::string body = package["word/document.xml"];
    const std::size_t contents = body.find(R"(<w:docPartGallery w:val="Table of Contents"/>)");
    // The "1-2" in the field comes from the 2 given to setTableOfContents.
    const std::size_t field = body.find(R"(<w:instrText xml:space="preserve"> TOC \o "1-2" \h \z \u </w:instrText>)");
    const std::size_t text = body.find("نص الكاتب");
    const std::size_t newPage = body.find("<w:pageBreakBefore/>");
    ASSERT_NE(text, std::string::npos) << body;
    if (!withContents) {
      EXPECT_EQ(contents, std::string::npos) << body;
      EXPECT_EQ(newPage, std::string::npos) << body;
      continue;
    }
    ASSERT_NE(contents, std::string::npos) << body;
    // The placeholder also contains the title's word, but find() returns the first occurrence,
    // which is the title. The checks chain the order: gallery, title, field, placeholder.
    EXPECT_LT(contents, body.find("الفهرس"));
    EXPECT_LT(body.find("الفهرس"), field);
    EXPECT_LT(field, body.find("حدِّث الفهرس"));
    // The page break has to lie outside the contents block, on the writer's own paragraph.
    EXPECT_LT(body.find("</w:sdt>"), newPage);
    EXPECT_LT(newPage, text) << "the writer's paragraph begins a page";
    const std::string styles = package["word/styles.xml"];
    for (const char* entry : {R"(w:styleId="TOC1"><w:name w:val="toc 1"/>)", R"(w:styleId="TOC2"><w:name w:val="toc 2"/>)"}) {
      const std::size_t at = styles.find(entry);
      ASSERT_NE(at, std::string::npos) << entry;
      // Both searches start at the entry and the bidi mark must come before that style's closing
      // tag; one belonging to a later style does not count.
      EXPECT_LT(styles.find("<w:bidi/>", at), styles.find("</w:style>", at)) << entry << " is right to left";
    }
  }
}

}  // namespace
}  // namespace zeloran::testing
