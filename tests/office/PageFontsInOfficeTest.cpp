// A page font registered for the login reaches an office started afterwards: the office
// lists the family among its fonts; after the first start in a later login it does not.
// The office is one of the test's own; the user's folders are temporary ones.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <com/sun/star/awt/FontDescriptor.hpp>
#include <com/sun/star/awt/XDevice.hpp>
#include <com/sun/star/awt/XToolkit.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>

#include "office/OfficeTestSupport.h"
#include "platform/linux/LoginFonts.h"
#include "support/FontFiles.h"
#include "word/writer/OfficeConnection.h"
#include "word/writer/OfficeProcess.h"

namespace zeloran {
namespace {

using namespace ::zeloran::unohelp;

// The font families an office started now offers, or nothing when it did not answer.
std::optional<std::vector<Text>> officeFontFamilies() {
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
      std::vector<Text> families;
      for (const awt::FontDescriptor& font : device->getFontDescriptors()) families.push_back(toText(font.Name));
      connection.drop();
      return families;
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
  std::optional<std::vector<Text>> families = officeFontFamilies();
  if (!families) {
    if (testing::inCi()) FAIL() << "the office did not start";
    GTEST_SKIP() << "the office did not start";
  }
  EXPECT_TRUE(lists(*families, u"QCF_P001"));
  EXPECT_TRUE(lists(*families, u"DejaVu Sans")) << "the office lists the machine's fonts as well";

  ASSERT_TRUE(LoginFonts("login-2").forgetEarlierLogins());
  families = officeFontFamilies();
  ASSERT_TRUE(families);
  EXPECT_FALSE(lists(*families, u"QCF_P001"));
}

}  // namespace
}  // namespace zeloran
