// Where the program finds its data: beside it in a build, in share/zeloran when installed;
// and the page fonts, beside a build and in the writer's own data folder when installed.
#include <gtest/gtest.h>

#include <fstream>

#include "app/PageFonts.h"
#include "app/ProgramFiles.h"
#include "core/SettingsFolder.h"
#include "support/FakePorts.h"

namespace fs = std::filesystem;

namespace zeloran {
namespace {

// Builds small install trees in a temporary folder and checks which folder is named for the
// program's data and which for its page fonts. The fixture holds only paths: bin and shared exist
// on disk once a test creates them, and putDatabase is what makes either one count as a data
// folder. The font cases chain the functions, feeding the answers of programFilesFolder and
// xdgUserDataFolder into pageFontFolder.
class ProgramFilesTest : public ::testing::Test {
 protected:
  // A verse database file (its content does not matter here) under `folder`/data.
  void putDatabase(const fs::path& folder) {
    fs::create_directories(folder / "data");
    std::ofstream(folder / "data" / kVerseDatabaseFile) << "x";
  }
  // Declared before bin and shared because members are initialised in this order and both paths
  // are built from root.path().
  testing::TempFolder root;
  fs::path bin = root.path() / "usr" / "bin";
  fs::path shared = root.path() / "usr" / "share" / "zeloran";
};

TEST_F(ProgramFilesTest, TheFolderForEachLayout) {
  const struct {
    bool besideProgram, inShare;
    bool expectShare;
    const char* what;
  } cases[] = {
      {true, false, false, "a build: data/ beside the program"},
      {false, true, true, "a package: share/zeloran beside the bin folder"},
      {true, true, false, "both: the program's own copy wins (a build inside a prefix)"},
      {false, false, false, "neither: the program's folder, so the message names the build's place"},
  };
  for (const auto& c : cases) {
    // Each row starts from an empty tree. Without this the database the first row puts beside the
    // program would still be there in the second, which expects the share folder.
    fs::remove_all(root.path() / "usr");
    fs::create_directories(bin);
    if (c.besideProgram) putDatabase(bin);
    if (c.inShare) putDatabase(shared);
    EXPECT_EQ(programFilesFolder(bin), c.expectShare ? shared : bin) << c.what;
  }
}

TEST_F(ProgramFilesTest, AFolderNamedLikeTheDatabaseDoesNotCount) {
  // A directory takes the database's name here, so a check for mere existence would pick bin; only
  // a regular file may count.
  fs::create_directories(bin / "data" / kVerseDatabaseFile);
  putDatabase(shared);
  EXPECT_EQ(programFilesFolder(bin), shared);
}

TEST(UserDataFolderTest, TheXdgRules) {
  const struct {
    const char* xdgDataHome;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/srv/data", "/home/hind", "/srv/data/zeloran"},
      {nullptr, "/home/hind", "/home/hind/.local/share/zeloran"},
      {"", "/home/hind", "/home/hind/.local/share/zeloran"},
      {"relative/data", "/home/hind", "/home/hind/.local/share/zeloran"},  // to be ignored
      {"/srv/data", nullptr, "/srv/data/zeloran"},
      {nullptr, nullptr, ""},
  };
  // A null pointer stands for an unset variable. It is replaced by "(unset)" in the failure text
  // because streaming a null char pointer is undefined.
  for (const auto& c : cases)
    EXPECT_EQ(xdgUserDataFolder(c.xdgDataHome, c.home), fs::path(c.expected))
        << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

TEST_F(ProgramFilesTest, ThePageFontFolderForEachLayout) {
  const fs::path userData = xdgUserDataFolder(nullptr, "/home/hind");
  const struct {
    bool packaged, writable;
    fs::path userData;
    fs::path expected;
    const char* what;
  } cases[] = {
      {false, true, userData, bin / "HandFonts", "a build run from its folder: beside it"},
      {true, false, userData, "/home/hind/.local/share/zeloran/HandFonts", "a package: the writer's own folder"},
      {true, true, userData, "/home/hind/.local/share/zeloran/HandFonts", "a package run by root: still not /usr/share"},
      {true, false, xdgUserDataFolder("/srv/data", "/home/hind"), "/srv/data/zeloran/HandFonts", "XDG_DATA_HOME set"},
      {false, false, userData, "/home/hind/.local/share/zeloran/HandFonts", "the program's own folder read-only"},
      {true, false, fs::path(), shared / "HandFonts", "no user folder known: beside the program files"},
  };
  for (const auto& c : cases) {
    fs::remove_all(root.path() / "usr");
    fs::create_directories(bin);
    // The only database goes to one of the two places, so files below becomes shared for a package
    // and bin for a build.
    putDatabase(c.packaged ? shared : bin);
    const fs::path files = programFilesFolder(bin);
    // Whether bin can be written is passed in as a plain value, so the rows for root and for a
    // read-only folder need no change of permissions.
    EXPECT_EQ(pageFontFolder(bin, files, c.writable, c.userData), c.expected) << c.what;
  }
}

TEST_F(ProgramFilesTest, AWriteCheckLeavesNothingBehind) {
  fs::create_directories(bin);
  EXPECT_TRUE(canWriteIn(bin));
  // The check may have to create something to find out; bin must be empty again afterwards, and a
  // missing folder must not come into being through the question.
  EXPECT_TRUE(fs::is_empty(bin));
  EXPECT_FALSE(canWriteIn(bin / "missing"));
  EXPECT_FALSE(fs::exists(bin / "missing"));
}

}  // namespace
}  // namespace zeloran
