// SettingsFolder: where it is by default, and its creation with HafsFontsTemp.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "core/SettingsFolder.h"
#include "support/FakePorts.h"

namespace zeloran::testing {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
constexpr const char* kHome = "USERPROFILE";
void setVariable(const char* value) { _putenv_s(kHome, value ? value : ""); }  // empty removes it
#else
constexpr const char* kHome = "HOME";
// A null value removes the variable; the last argument of 1 makes setenv replace a value that is
// already there.
void setVariable(const char* value) { value ? ::setenv(kHome, value, 1) : ::unsetenv(kHome); }
#endif

// Sets the user's home folder variable for one test and puts the old value back.
class HomeVariable {
 public:
  explicit HomeVariable(const char* value) {
    // The old value is copied into a string before setVariable runs, because the pointer from
    // getenv may no longer hold once the environment changes.
    if (const char* old = std::getenv(kHome)) old_ = old;
    setVariable(value);
  }
  // An empty old_ means the variable was not set before, so it is removed again rather than left
  // as an empty text.
  ~HomeVariable() { setVariable(old_ ? old_->c_str() : nullptr); }

 private:
  std::optional<std::string> old_;
};

TEST(SettingsFolderTest, TheDefaultIsTheDocumentsFolderOfTheUser) {
  TempFolder home;
  {
    // The inner block ends this change before the next one begins, so the two restore the variable
    // in turn.
    HomeVariable set(home.path().string().c_str());
    EXPECT_EQ(defaultSettingsFolder(), home.path() / "Documents" / fs::path(u"زيلوران الثاني"));
  }
  HomeVariable unset(nullptr);
  // With no home folder the result is an empty path, which ensureSettingsFolder refuses in the
  // next test.
  EXPECT_TRUE(defaultSettingsFolder().empty());
}

TEST(SettingsFolderTest, AFirstStartCreatesTheFolderAndItsFontSubFolder) {
  TempFolder home;
  const fs::path folder = home.path() / "Documents" / fs::path(u"زيلوران الثاني");
  ASSERT_TRUE(ensureSettingsFolder(folder));
  EXPECT_TRUE(fs::is_directory(folder / "HafsFontsTemp"));

  fs::remove(folder / "HafsFontsTemp");  // an existing folder that lost its sub-folder
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // second call, which must leave it in place.
  std::ofstream(folder / "OpFile.c") << "kept";
  ASSERT_TRUE(ensureSettingsFolder(folder));
  EXPECT_TRUE(fs::is_directory(folder / "HafsFontsTemp"));
  EXPECT_TRUE(fs::exists(folder / "OpFile.c"));

  std::ofstream(home.path() / "plain-file") << "x";
  // A plain file stands where a parent folder is needed, so creation must fail and return false.
  EXPECT_FALSE(ensureSettingsFolder(home.path() / "plain-file" / "sub"));
  EXPECT_FALSE(ensureSettingsFolder(fs::path()));
}

TEST(SettingsFolderTest, TheFolderTextEndsWithOneSeparator) {
  EXPECT_EQ(settingsFolderText(fs::path(u"/home/u/Documents/زيلوران الثاني")),
            u"/home/u/Documents/زيلوران الثاني" + Text(1, fs::path::preferred_separator));
  // A path that already ends in a separator gets no second one: "/tmp/x/" stays as it is.
  EXPECT_EQ(settingsFolderText(fs::path("/tmp/x/")), u"/tmp/x/");
}

}  // namespace
}  // namespace zeloran::testing
