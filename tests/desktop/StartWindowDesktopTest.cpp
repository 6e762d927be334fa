// The start window on a desktop: with no office running, its recent list is the office's own
// (read from the profile a first office run left), and choosing a document opens it in Writer
// and shows the toolbar; with an office and no document, "new document" gives a right-to-left
// Arabic paragraph in the program's body style. On GTK 3 and on gen, as the office runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "desktop/DesktopHarness.h"
#include "settings/Styles.h"
#include "support/FakePorts.h"
#include "support/Shell.h"

namespace zeloran::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

#define REQUIRE_DESKTOP(ok, harness)                                   \
  if (!(ok)) {                                                         \
    const char* ci = std::getenv("CI");                                \
    if (ci && std::string(ci) == "true") FAIL() << (harness).problem(); \
    GTEST_SKIP() << (harness).problem();                               \
  }

// The program told which office profile is the writer's, for as long as the test runs.
struct ProfileForProgram {
  explicit ProfileForProgram(const std::string& profile) { setenv("ZELORAN_OFFICE_PROFILE", profile.c_str(), 1); }
  ~ProfileForProgram() { unsetenv("ZELORAN_OFFICE_PROFILE"); }
};

// A point of a window designed in twips, in screen pixels.
struct Design {
  DesktopHarness::Rect window;
  int designWidth;
  int x(int twips) const { return window.x + twips * window.width / designWidth; }
  int y(int twips) const { return window.y + twips * window.width / designWidth; }
};

void expectCentred(const DesktopHarness::Rect& r, const char* what) {
  // The window manager's frame may shift it by its border.
  const DesktopHarness::Rect screen = DesktopHarness::screen();
  EXPECT_NEAR(r.x + r.width / 2, screen.width / 2, 12) << what;
  EXPECT_NEAR(r.y + r.height / 2, screen.height / 2, 30) << what;
}

TEST(StartWindowDesktop, TheRecentListWithNoOfficeRunningIsTheOfficesAndOpensTheChosenDocument) {
  DesktopHarness harness;
  REQUIRE_DESKTOP(harness.problem().empty() && harness.startOffice(), harness);
  // A first office run opens and closes two saved documents, the second last, and is ended.
  TempFolder folder;
  const fs::path first = folder.path() / fs::path(u"الفصل الأول.odt");
  const fs::path second = folder.path() / "second chapter.odt";
  // LibreOffice 7.4 on GTK 3 now and then aborts in this quick run of saves and closes (in
  // its clipboard state of a closing view); that office is not what is tested here, so a run
  // it ends is made again with a new one.
  for (int attempt = 1;; ++attempt) {
    try {
      for (const fs::path& file : {first, second}) {
        harness.writer().newDocument();
        harness.writer().typeText(u"نص الفصل");
        harness.writer().saveAs(file, "writer8");
        harness.writer().closeDocument();
        harness.writer().openDocument(file);
        harness.writer().closeDocument();  // the office's list is ordered by the last close
      }
      break;
    } catch (const WordError& error) {
      ASSERT_TRUE(error.number() == kWordGone && attempt < 3) << error.what();
      harness.endOffice();
      REQUIRE_DESKTOP(harness.startOffice(), harness);
    }
  }
  // The office writes its registry a moment after a change, not when it is ended.
  const std::string profile = harness.profile();
  const std::string registry = profile + "/user/registrymodifications.xcu";
  ASSERT_TRUE(waitFor(
      [&] {
        return runCommand("grep -c 'second%20chapter.odt' '" + registry + "'") != "0" &&
               runCommand("grep -c '%D8%A7%D9%84%D9%81%D8%B5%D9%84' '" + registry + "'") != "0";
      },
      30s))
      << "the office left no list of recent documents";
  harness.endOffice(true);

  ProfileForProgram told(profile);
  ASSERT_TRUE(harness.startProgram("RecentFiles")) << "the start window did not show";
  DesktopHarness::Rect start = harness.waitForWindow("RecentFiles");
  expectCentred(start, "the start window");
  const Design design{start, 5515};
  harness.clickAt(design.x(2370 + 352), design.y(390 + 500));  // Image1(2): the recent files
  ASSERT_TRUE(waitFor([&] { return harness.waitForWindow("RecentFiles", 1s).height > start.height; }, 10s))
      << "no recent list with no office running";
  start = harness.waitForWindow("RecentFiles");
  expectCentred(start, "the start window with its list");
  harness.screenshot("start-window-recent-list");

  // The second row is the earlier document: the list keeps the office's order.
  const Design rows{start, 5515};
  harness.clickAt(rows.x(75 + 2655), rows.y(1785 + 375 + 40 + 187));
  ASSERT_TRUE(harness.adoptProgramsOffice()) << "no office with the document on the pipe\n" << harness.stacks();
  EXPECT_TRUE(waitFor(
      [&] {
        try {
          harness.writer().requireActiveDocument();
          return harness.writer().documentFile() == first;
        } catch (const WordError&) {
          return false;
        }
      },
      30s))
      << "the chosen document is not the one open";
  EXPECT_FALSE(harness.waitForWindow("TopBar", 20s).empty()) << "no toolbar after the document opened\n"
                                                              << harness.stacks();
  EXPECT_TRUE(harness.waitForWindow("RecentFiles", 500ms).empty()) << "the start window stayed";
  harness.screenshot("start-window-document-opened");
}

TEST(StartWindowDesktop, ANewDocumentIsRightToLeftArabicInTheBodyStyle) {
  DesktopHarness harness;
  REQUIRE_DESKTOP(harness.problem().empty() && harness.startOffice(), harness);
  harness.writer().closeDocument();  // the office runs with no document, as at a writer's start
  ASSERT_TRUE(harness.startProgram("RecentFiles")) << "the start window did not show";
  const DesktopHarness::Rect start = harness.waitForWindow("RecentFiles");
  expectCentred(start, "the start window");
  harness.screenshot("start-window");
  const Design design{start, 5515};
  harness.clickAt(design.x(1590 + 352), design.y(390 + 500));  // Image1(0): a new document
  ASSERT_FALSE(harness.waitForWindow("TopBar", 30s).empty()) << "no toolbar after the new document";
  WriterSession::ParagraphLook look;
  ASSERT_TRUE(waitFor(
      [&] {
        try {
          harness.writer().requireActiveDocument();
          look = harness.writer().paragraphLook();
          return look.font == harness.writer().characterStyleLook(documentStyleName(8));
        } catch (const WordError&) {
          return false;
        }
      },
      20s))
      << "the paragraph's font: " << toUtf8(look.font.complexFont) << " " << look.font.complexHeight;
  EXPECT_TRUE(look.rightToLeft);
  EXPECT_EQ(look.complexLocale, "ar-SA");
  EXPECT_EQ(look.locale, "ar-SA");
  harness.screenshot("start-window-new-document");
}

}  // namespace
}  // namespace zeloran::testing
