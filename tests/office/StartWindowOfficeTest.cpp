// The start window's ways on a live Writer with no document open: a new document, a book
// template, a recent file (one opened earlier appears in the list); each ends with a document
// written into and the start-work action.
#include <filesystem>

#include "app/StartWindow.h"
#include "office/OfficeTestSupport.h"
#include "settings/Styles.h"
#include "word/writer/WriterSession.h"

namespace zeloran::testing {
namespace {

namespace fs = std::filesystem;

struct StartOnWriter {
  WriterSession& writer;
  EngineOver env{writer};
  StartWindow start{env.engine, fs::path(ZELORAN_DB_PATH).parent_path()};
  int started = 0;
  explicit StartOnWriter(WriterSession& w) : writer(w) {
    closeEveryDocument(writer);
    env.engine.styles.LoadIt();
    start.startWork = [this] {
      env.engine.CheckWordReady();
      env.engine.main.StartIt();
      ++started;
    };
    start.show();
    EXPECT_FALSE(env.engine.CheckWordReady());
    start.offerWays();
  }
  // The way ended with a document written into, work started, and the program's styles in a
  // new document (an opened file gets them when a style is first applied).
  void expectWorkStarted(bool newDocument = true) {
    EXPECT_EQ(started, 1);
    EXPECT_EQ(env.engine.state.TrackingState, 0);
    EXPECT_TRUE(env.engine.state.WordReady);
    EXPECT_TRUE(env.messageBox.shown.empty());
    for (int k = 0; k < static_cast<int>(kStyleNames.size()); ++k)
      EXPECT_EQ(writer.hasStyle(documentStyleName(k)), newDocument) << toUtf8(documentStyleName(k));
    writer.typeText(u"نص");
  }
};

TEST(StartWindowOfficeTest, ANewDocument) {
  ZELORAN_REQUIRE_OFFICE(writer);
  StartOnWriter t(*writer);
  t.start.newDocument();
  // What the writer types first is right-to-left Arabic in the program's body style.
  const WriterSession::ParagraphLook look = writer->paragraphLook();
  EXPECT_TRUE(look.rightToLeft);
  EXPECT_EQ(look.complexLocale, "ar-SA");
  EXPECT_EQ(look.locale, "ar-SA");
  // Writer keeps no character style on an empty paragraph: the paragraph has the body
  // style's Arabic font and size.
  const WriterSession::FontLook body = writer->characterStyleLook(documentStyleName(8));
  EXPECT_FALSE(body.complexFont.empty());
  EXPECT_EQ(look.font, body) << toUtf8(look.font.complexFont) << " " << look.font.complexHeight;
  t.expectWorkStarted();
  EXPECT_TRUE(writer->documentFile().empty());
}

TEST(StartWindowOfficeTest, ADocumentFromEachBookTemplate) {
  ZELORAN_REQUIRE_OFFICE(writer);
  const int heights[] = {29700, 19500, 14000, 9700};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(kBookTemplates[i]);
    StartOnWriter t(*writer);
    t.start.chooseTemplate();
    t.start.makeTemplateDocument(i);
    t.expectWorkStarted();
    EXPECT_FALSE(t.start.chooserShown);
    EXPECT_TRUE(writer->documentFile().empty());
    EXPECT_NEAR(writer->pageSize().second, heights[i], 3);
  }
}

TEST(StartWindowOfficeTest, AFileOpenedEarlierIsListedAndOpens) {
  ZELORAN_REQUIRE_OFFICE(writer);
  TempFolder folder;
  const fs::path file = folder.path() / "فصل أول.odt";
  writer->typeText(u"الفصل الأول");
  writer->saveAs(file, "writer8");
  writer->closeDocument();
  writer->openDocument(file);  // opened once: the office lists it

  StartOnWriter t(*writer);
  t.start.listRecentFiles();
  ASSERT_FALSE(t.start.rows.empty());
  EXPECT_EQ(t.start.rows[0], u"فصل أول");  // the name without its extension
  EXPECT_EQ(t.start.List1[0], file);
  EXPECT_GE(t.start.height, 4380);
  t.start.openRecentFile(0);
  EXPECT_EQ(writer->documentFile(), file);
  t.expectWorkStarted(false);
}

}  // namespace
}  // namespace zeloran::testing
