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
  for (const char* name : {"100% data", "what?", "#1 copy", "زيلوران الثاني"}) {
    auto dir = folder.path() / name;
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(testing::verseDatabasePath(), dir / "v.db");
    VerseConnection db;
    ASSERT_NO_THROW(db.open(dir / "v.db")) << name;
    EXPECT_EQ(db.verseRows(u"الفاتحة", 1).size(), 1u) << name;
  }
}

// A path may begin with "//" (the same folder as "/" here), and a relative path is opened
// from the working folder: neither may read as a URI's authority.
TEST(VerseConnectionTest, OpensPathsThatBeginWithTwoSlashesOrAreRelative) {
  testing::TempFolder folder;
  const std::filesystem::path copy = folder.path() / "v.db";
  std::filesystem::copy_file(testing::verseDatabasePath(), copy);
  const std::filesystem::path absolute = std::filesystem::absolute(copy);
  for (const std::filesystem::path& path : {std::filesystem::path("/" + absolute.string()),
                                            std::filesystem::path("//" + absolute.string()),
                                            std::filesystem::relative(absolute)}) {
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
