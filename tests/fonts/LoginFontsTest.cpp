// Font files registered for the login with a real font: fontconfig lists the family for
// programs started afterwards, this process sees it at once, a later login finds it gone,
// and the user's own fonts stay as they were. The user's folders are temporary ones.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/linux/LoginFonts.h"
#include "support/FontFiles.h"

namespace zeloran {
namespace {

namespace fs = std::filesystem;

class LoginFontsTest : public ::testing::Test {
 protected:
  testing::PrivateFontHome home;
  testing::TempFolder program;
  fs::path pageFont = program.path() / "HandFonts" / "QCF_P001.ttf";

  void SetUp() override { ASSERT_TRUE(testing::makeFontNamed("QCF_P001", pageFont)) << "fontTools could not write it"; }
};

TEST_F(LoginFontsTest, ReadsTheFamilyOfAFontFile) {
  EXPECT_EQ(fontFileFamily(pageFont), std::optional<Text>(u"QCF_P001"));
  const fs::path notAFont = program.path() / "notes.ttf";
  std::ofstream(notAFont) << "not a font";
  EXPECT_EQ(fontFileFamily(notAFont), std::nullopt);
  EXPECT_EQ(fontFileFamily(program.path() / "missing.ttf"), std::nullopt);
}

TEST_F(LoginFontsTest, ARegisteredFileIsListedForTheLoginAndGoneInTheNext) {
  EXPECT_EQ(LoginFonts::folder(), home.userFonts() / "zeloran-login");
  // A font the user installed himself, beside the program's folder.
  const fs::path own = home.userFonts() / "own" / "Mine.ttf";
  ASSERT_TRUE(testing::makeFontNamed("UserOwnFace", own));
  EXPECT_EQ(testing::fcList("QCF_P001"), "");

  std::vector<fs::path> seen;
  {
    LoginFonts fonts("login-1");
    fonts.onRegistered = [&](const fs::path& f) { seen.push_back(f); };
    EXPECT_TRUE(fonts.registerFile(pageFont));
    EXPECT_FALSE(fonts.registerFile(program.path() / "missing.ttf"));
    fonts.publish();
  }
  EXPECT_EQ(seen, std::vector<fs::path>{LoginFonts::folder() / "QCF_P001.ttf"});
  EXPECT_EQ(testing::fcList("QCF_P001"), "QCF_P001\n") << "a program started now lists it";
  // This process too, through fontconfig's current configuration.
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("QCF_P001"));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, static_cast<char*>(nullptr));
  FcFontSet* listed = FcFontList(FcConfigGetCurrent(), pattern, objects);
  EXPECT_TRUE(listed && listed->nfont > 0);
  if (listed) FcFontSetDestroy(listed);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);

  // Another start in the same login keeps it; the first start of a later login removes it.
  EXPECT_FALSE(LoginFonts("login-1").forgetEarlierLogins());
  EXPECT_EQ(testing::fcList("QCF_P001"), "QCF_P001\n");
  EXPECT_TRUE(LoginFonts("login-2").forgetEarlierLogins());
  EXPECT_EQ(testing::fcList("QCF_P001"), "");
  EXPECT_FALSE(fs::exists(LoginFonts::folder()));
  EXPECT_TRUE(fs::exists(own));
  EXPECT_EQ(testing::fcList("UserOwnFace"), "UserOwnFace\n");
  EXPECT_TRUE(fs::exists(pageFont)) << "the program's own copy stays";
}

TEST_F(LoginFontsTest, ALinkInPlaceOfTheFolderIsRemovedWithoutFollowingIt) {
  const fs::path elsewhere = home.home() / "elsewhere";
  fs::create_directories(elsewhere);
  std::ofstream(elsewhere / "keep.ttf") << "x";
  fs::create_directories(LoginFonts::folder().parent_path());
  fs::create_directory_symlink(elsewhere, LoginFonts::folder());
  EXPECT_TRUE(LoginFonts("login-3").forgetEarlierLogins());
  EXPECT_TRUE(fs::exists(elsewhere / "keep.ttf"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(LoginFonts::folder())));
}

}  // namespace
}  // namespace zeloran
