// Where the program finds its data: beside it in a build, in share/zeloran when installed.
#include <gtest/gtest.h>

#include <fstream>

#include "app/ProgramFiles.h"
#include "support/FakePorts.h"

namespace fs = std::filesystem;

namespace zeloran {
namespace {

// Googletest builds a new fixture for each TEST_F, so each test starts with its own empty root.
class ProgramFilesTest : public ::testing::Test {
 protected:
  // A verse database file (its content does not matter here) under `folder`/data.
  void putDatabase(const fs::path& folder) {
    fs::create_directories(folder / "data");
    std::ofstream(folder / "data" / kVerseDatabaseFile) << "x";
  }
  testing::TempFolder root;
  // Must stay below root: members are initialised in declaration order, and both paths are built
  // from root.path().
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
    // Without this wipe a database put there by an earlier layout would still be found and decide
    // the next case.
    fs::remove_all(root.path() / "usr");
    fs::create_directories(bin);
    if (c.besideProgram) putDatabase(bin);
    if (c.inShare) putDatabase(shared);
    EXPECT_EQ(programFilesFolder(bin), c.expectShare ? shared : bin) << c.what;
  }
}

TEST_F(ProgramFilesTest, AFolderNamedLikeTheDatabaseDoesNotCount) {
  // Here create_directories makes a folder under the database's own name, so a lookup that only
  // asked whether the path exists would stop at bin.
  fs::create_directories(bin / "data" / kVerseDatabaseFile);
  putDatabase(shared);
  EXPECT_EQ(programFilesFolder(bin), shared);
}

}  // namespace
}  // namespace zeloran
