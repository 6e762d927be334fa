// One program per session: a second claim of the same session finds the first, which hears
// the request to come to the front; another session, or a first program gone, leaves the way
// free; a folder that is not the user's own is never used.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>

#include "platform/linux/SingleInstance.h"
#include "support/FakePorts.h"

namespace zeloran::testing {
namespace {

namespace fs = std::filesystem;

TEST(SingleInstance, ASecondClaimOfTheSessionAsksTheFirstToComeToTheFront) {
  TempFolder folder;
  const fs::path runtime = folder.path() / "runtime";
  auto first = std::make_unique<SingleInstance>(runtime, ":5");
  ASSERT_EQ(first->claim(), SingleInstance::Claim::First);
  EXPECT_FALSE(first->raiseRequested()) << "no one asked yet";
  struct stat st {};
  ASSERT_EQ(stat(runtime.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u) << "the folder is made for this user alone";

  SingleInstance second(runtime, ":5");
  EXPECT_EQ(second.claim(), SingleInstance::Claim::Other);
  EXPECT_TRUE(first->raiseRequested());
  EXPECT_FALSE(first->raiseRequested()) << "one request, heard once";

  SingleInstance elsewhere(runtime, ":6");
  EXPECT_EQ(elsewhere.claim(), SingleInstance::Claim::First) << "another display is another session";

  first.reset();  // the first program ends (however it ends, its lock goes with it)
  SingleInstance next(runtime, ":5");
  EXPECT_EQ(next.claim(), SingleInstance::Claim::First);
}

TEST(SingleInstance, AFolderOthersMayEnterIsNotUsed) {
  TempFolder folder;
  const fs::path shared = folder.path() / "shared";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all);
  SingleInstance instance(shared, ":5");
  EXPECT_EQ(instance.claim(), SingleInstance::Claim::Unavailable);
  EXPECT_FALSE(fs::exists(shared / "zeloran-_5.lock"));
}

}  // namespace
}  // namespace zeloran::testing
