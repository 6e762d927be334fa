#include <gtest/gtest.h>

#include "support/FakePorts.h"
#include "support/TestEngine.h"
#include "verses/VerseDatabase.h"

namespace zeloran {
namespace {

// Folder names a user may well have: the database is opened through a URI, where these
// characters mean something.
TEST(VerseConnectionTest, OpensFilesWhosePathsHoldUriCharacters) {
  testing::TempFolder folder;
  std::vector<Text> names = {u"100% data", u"#1 copy", u"زيلوران الثاني"};
#ifndef _WIN32
  names.push_back(u"what?");  // no file name on Windows
#endif
  for (const Text& name : names) {
    auto dir = folder.path() / std::filesystem::path(name);
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(testing::verseDatabasePath(), dir / "v.db");
    VerseConnection db;
    ASSERT_NO_THROW(db.open(dir / "v.db")) << toUtf8(name);
    EXPECT_EQ(db.verseRows(u"الفاتحة", 1).size(), 1u) << toUtf8(name);
  }
}

// A path may begin with "//" (the same folder as "/" here), and a relative path is opened
// from the working folder: neither may read as a URI's authority.
TEST(VerseConnectionTest, OpensPathsThatBeginWithTwoSlashesOrAreRelative) {
  testing::TempFolder folder;
  const std::filesystem::path copy = folder.path() / "v.db";
  std::filesystem::copy_file(testing::verseDatabasePath(), copy);
  const std::filesystem::path absolute = std::filesystem::absolute(copy);
#ifdef _WIN32
  // The working folder may be on another drive (wine's Z:), from where no relative path
  // leads: work in the folder itself for the test.
  struct WorkIn {
    std::filesystem::path before = std::filesystem::current_path();
    explicit WorkIn(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
    ~WorkIn() { std::filesystem::current_path(before); }
  } workIn(folder.path());
#endif
  std::vector<std::filesystem::path> paths = {std::filesystem::relative(absolute)};
#ifndef _WIN32
  // POSIX paths only: on Windows "/C:\\..." names no file.
  paths.push_back(std::filesystem::path("/" + absolute.string()));
  paths.push_back(std::filesystem::path("//" + absolute.string()));
#endif
  for (const std::filesystem::path& path : paths) {
    VerseConnection db;
    ASSERT_NO_THROW(db.open(path)) << path;
    EXPECT_EQ(db.verseRows(u"الفاتحة", 1).size(), 1u) << path;
  }
}

TEST(VerseConnectionTest, AMissingFileFailsAndIsNotCreated) {
  testing::TempFolder folder;
  VerseConnection db;
  EXPECT_THROW(db.open(folder.path() / "missing.db"), DatabaseError);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing.db"));
  EXPECT_FALSE(db.isOpen());
}

}  // namespace
}  // namespace zeloran
