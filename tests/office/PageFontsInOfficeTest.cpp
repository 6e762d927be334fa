// A page font registered for the login reaches an office started afterwards: the office
// lists the family among its fonts and Writer draws text in it; after the first start in a
// later login it does neither.
// The office is one of the test's own; the user's folders are temporary ones.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <com/sun/star/awt/FontDescriptor.hpp>
#include <com/sun/star/awt/XDevice.hpp>
#include <com/sun/star/awt/XToolkit.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/util/XCloseable.hpp>

#include "office/OfficeTestSupport.h"
#include "platform/linux/LoginFonts.h"
#include "support/FontFiles.h"
#include "word/writer/OfficeConnection.h"
#include "word/writer/OfficeProcess.h"

namespace zeloran {
namespace {

using namespace ::zeloran::unohelp;

struct OfficeFonts {
  std::vector<Text> families;  // the families the office offers
  std::string pdfFonts;        // what pdffonts says of a page with a line typed in QCF_P001
};

// Writer types a line in QCF_P001 and saves the page as PDF: the fonts the page embeds.
std::string pageWithTheFamily(const Reference<frame::XDesktop2>& desktop, const std::filesystem::path& pdf) {
  Reference<frame::XComponentLoader> loader(desktop, UNO_QUERY_THROW);
  Sequence<beans::PropertyValue> hidden(1);
  hidden[0].Name = ascii("Hidden");
  hidden[0].Value <<= true;
  Reference<lang::XComponent> doc = loader->loadComponentFromURL(ascii("private:factory/swriter"), ascii("_blank"), 0, hidden);
  Reference<text::XTextDocument> text(doc, UNO_QUERY_THROW);
  Reference<text::XTextCursor> cursor = text->getText()->createTextCursor();
  Reference<beans::XPropertySet> props(cursor, UNO_QUERY_THROW);
  props->setPropertyValue(ascii("CharFontName"), Any(ascii("QCF_P001")));
  text->getText()->insertString(cursor.get(), ascii("Page font sample"), false);
  Sequence<beans::PropertyValue> filter(1);
  filter[0].Name = ascii("FilterName");
  filter[0].Value <<= ascii("writer_pdf_Export");
  Reference<frame::XStorable>(doc, UNO_QUERY_THROW)->storeToURL(ou(fromUtf8("file://" + pdf.string())), filter);
  Reference<util::XCloseable>(doc, UNO_QUERY_THROW)->close(true);
  return testing::outputOf({"pdffonts", pdf.string()});
}

// The font families an office started now offers, and a page it writes in QCF_P001; nothing
// when it did not answer.
std::optional<OfficeFonts> officeFonts(const std::filesystem::path& pdf) {
  office::PrivateOffice process;
  office::OfficeConnection connection(office::ConnectionOptions{process.pipeName(), false, false});
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (std::chrono::steady_clock::now() < until && process.running()) {
    try {
      Reference<XComponentContext> context = connection.context();
      if (!context.is()) throw WordError(kWordGone, "no context");
      Reference<awt::XToolkit> toolkit(
          context->getServiceManager()->createInstanceWithContext(ascii("com.sun.star.awt.Toolkit"), context),
          UNO_QUERY_THROW);
      Reference<awt::XDevice> device = toolkit->createScreenCompatibleDevice(64, 64);
      OfficeFonts fonts;
      for (const awt::FontDescriptor& font : device->getFontDescriptors()) fonts.families.push_back(toText(font.Name));
      fonts.pdfFonts = pageWithTheFamily(connection.desktop(), pdf);
      connection.drop();
      return fonts;
    } catch (const WordError&) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
    } catch (const Exception&) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
  }
  return std::nullopt;
}

bool lists(const std::vector<Text>& families, const Text& family) {
  return std::find(families.begin(), families.end(), family) != families.end();
}

TEST(PageFontsInOfficeTest, AnOfficeStartedAfterTheRegistrationListsTheFamilyUntilALaterLogin) {
  testing::PrivateFontHome home;
  testing::TempFolder program;
  const std::filesystem::path pageFont = program.path() / "HandFonts" / "QCF_P001.ttf";
  ASSERT_TRUE(testing::makeFontNamed("QCF_P001", pageFont));

  LoginFonts fonts("login-1");
  ASSERT_TRUE(fonts.registerFile(pageFont));
  fonts.publish();
  std::optional<OfficeFonts> office = officeFonts(program.path() / "page.pdf");
  if (!office) {
    if (testing::inCi()) FAIL() << "the office did not start";
    GTEST_SKIP() << "the office did not start";
  }
  EXPECT_TRUE(lists(office->families, u"QCF_P001"));
  EXPECT_TRUE(lists(office->families, u"DejaVu Sans")) << "the office lists the machine's fonts as well";
  // Writer draws the text in that very font: the page embeds it under its name.
  EXPECT_NE(office->pdfFonts.find("QCF_P001"), std::string::npos) << office->pdfFonts;

  ASSERT_TRUE(LoginFonts("login-2").forgetEarlierLogins());
  office = officeFonts(program.path() / "later.pdf");
  ASSERT_TRUE(office);
  EXPECT_FALSE(lists(office->families, u"QCF_P001"));
  EXPECT_EQ(office->pdfFonts.find("QCF_P001"), std::string::npos) << office->pdfFonts;
}

}  // namespace
}  // namespace zeloran
