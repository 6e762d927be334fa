// The program started while Writer shows a document but another window has the focus (as
// when it is started from a menu or a terminal): the writer's document is found, the toolbar
// shows rather than the start window, and a copy in Writer is written.
#include <gtest/gtest.h>

#include "desktop/DesktopHarness.h"

namespace zeloran::testing {
namespace {

TEST(StartUpFocus, theOpenDocumentIsFoundWhileAnotherWindowHasTheFocus) {
  DesktopHarness harness;
  if (!harness.problem().empty() || !harness.startOffice()) {
    const char* ci = std::getenv("CI");
    if (ci && std::string(ci) == "true") FAIL() << harness.problem();
    GTEST_SKIP() << harness.problem();
  }
  DesktopProcess other = harness.startWindow({"/usr/bin/xmessage", "another program"}, "Xmessage");
  ASSERT_TRUE(harness.activate("Xmessage"));
  ASSERT_TRUE(harness.startProgram()) << "the toolbar did not show: the start window took the open document for none";
  EXPECT_TRUE(harness.waitForWindow("RecentFiles", std::chrono::milliseconds(500)).empty())
      << "the start window stayed although Writer has a document";
  harness.typeSelectAndCopy(u"الفاتحة:2");
  std::string doc = harness.waitForDocument(
      [](const std::string& json) { return footnoteText(json, 0) == "(1) [سورة الفاتحة:2]"; });
  EXPECT_EQ(footnoteText(doc, 0), "(1) [سورة الفاتحة:2]");
}

}  // namespace
}  // namespace zeloran::testing
