// The session's autostart entry: written where the freedesktop.org rules put it, with an Exec
// line that starts this very program whatever its path holds, and removed again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/linux/XdgAutostart.h"
#include "support/FakePorts.h"

namespace fs = std::filesystem;

namespace zeloran {
namespace {

std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Sets an environment variable for one scope, and puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class XdgAutostartTest : public ::testing::Test {
 protected:
  testing::TempFolder home;
  fs::path entry = home.path() / ".config" / "autostart" / "zeloran.desktop";
};

TEST_F(XdgAutostartTest, OnWritesAStartableEntryInAFolderMadeForItAndOffRemovesIt) {
  XdgAutostart start(entry, "/usr/bin/zeloran");
  EXPECT_FALSE(start.enabled());  // off until chosen
  ASSERT_TRUE(start.setEnabled(true));
  EXPECT_TRUE(start.enabled());
  const std::string text = fileText(entry);
  EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u);
  for (const char* line : {"\nType=Application\n", "\nExec=\"/usr/bin/zeloran\"\n", "\nName=Zeloran\n",
                           "\nName[ar]=زيلوران\n", "\nIcon=zeloran\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  EXPECT_FALSE(fs::exists(entry.string() + ".part"));
  EXPECT_EQ(start.place(), entry.u16string());

  ASSERT_TRUE(start.setEnabled(false));
  EXPECT_FALSE(start.enabled());
  EXPECT_FALSE(fs::exists(entry));
  EXPECT_TRUE(fs::is_directory(entry.parent_path()));  // the user's folder stays
  EXPECT_TRUE(start.setEnabled(false));                 // already off: nothing to do
}

TEST_F(XdgAutostartTest, AFolderThatCannotBeMadeIsAFailureThatLeavesNothing) {
  std::ofstream(home.path() / ".config") << "a file where the folder should be";
  XdgAutostart start(entry, "/usr/bin/zeloran");
  EXPECT_FALSE(start.setEnabled(true));
  EXPECT_FALSE(start.enabled());
  XdgAutostart nowhere({}, "/usr/bin/zeloran");  // no user folder at all
  EXPECT_FALSE(nowhere.setEnabled(true));
  EXPECT_FALSE(nowhere.enabled());
}

TEST_F(XdgAutostartTest, APathNoExecLineCanHoldIsRefused) {
  XdgAutostart start(entry, "/opt/bad\nname/zeloran");
  EXPECT_FALSE(start.setEnabled(true));
  EXPECT_FALSE(fs::exists(entry));
}

TEST(DesktopExecWordTest, ThePathIsQuotedAndItsReservedCharactersEscaped) {
  const struct {
    const char* path;
    const char* word;
  } cases[] = {
      {"/usr/bin/zeloran", R"("/usr/bin/zeloran")"},
      {"/home/writer/my build/zeloran", R"("/home/writer/my build/zeloran")"},
      {"/home/كاتب/zeloran", R"("/home/كاتب/zeloran")"},
      {"/a\"b/zeloran", R"("/a\\"b/zeloran")"},   // Exec's \" with the string's backslash doubled
      {"/a$b`c/zeloran", R"("/a\\$b\\`c/zeloran")"},
      {"/a\\b/zeloran", R"("/a\\\\b/zeloran")"},  // Exec's \\, each doubled again
      {"/100%/zeloran", R"("/100%%/zeloran")"},    // not a field code
      {"/a\nb/zeloran", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(desktopExecWord(c.path), c.word) << c.path;
}

TEST(XdgAutostartPlaceTest, TheUsersConfigFolderAsTheBaseDirectoryRulesSay) {
  ScopedEnv home("HOME", "/home/writer");
  {
    ScopedEnv config("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(XdgAutostart::defaultEntry(), fs::path("/home/writer/.config/autostart/zeloran.desktop"));
  }
  {
    ScopedEnv config("XDG_CONFIG_HOME", "/srv/config");
    EXPECT_EQ(XdgAutostart::defaultEntry(), fs::path("/srv/config/autostart/zeloran.desktop"));
  }
  {
    ScopedEnv config("XDG_CONFIG_HOME", "relative/config");  // to be ignored
    EXPECT_EQ(XdgAutostart::defaultEntry(), fs::path("/home/writer/.config/autostart/zeloran.desktop"));
  }
  ScopedEnv config("XDG_CONFIG_HOME", nullptr);
  ScopedEnv noHome("HOME", nullptr);
  EXPECT_EQ(XdgAutostart::defaultEntry(), fs::path());
}

}  // namespace
}  // namespace zeloran
