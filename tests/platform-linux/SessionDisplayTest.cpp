// The platform for the program's windows: Xwayland in a Wayland session that has an X
// display, the writer's own choice whenever they made one, Qt's choice everywhere else.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/linux/SessionDisplay.h"

namespace zeloran {
namespace {

// A table of environments is handed to qtPlatformFor as plain values, then a second test sets the
// process's own variables and checks that currentSessionEnvironment reports them. In both, a null
// pointer stands for an unset variable, which the table keeps apart from an empty one. An empty
// expected platform means that nothing is imposed on Qt.
struct Case {
  const char* what;
  SessionEnvironment session;
  std::string platform;
};

TEST(SessionDisplay, theToolkitsPlatformFollowsTheSession) {
  const Case cases[] = {
      {"GNOME or Plasma on Wayland with Xwayland", {nullptr, "wayland-0", ":0"}, "xcb"},
      {"the writer's empty QT_QPA_PLATFORM, as Qt reads it", {"", "wayland-0", ":0"}, "xcb"},
      {"the writer chose Wayland", {"wayland", "wayland-0", ":0"}, ""},
      {"the writer chose X11", {"xcb", "wayland-0", ":0"}, ""},
      {"the writer chose a platform with options", {"wayland;xcb", "wayland-0", ":0"}, ""},
      {"a Wayland session without an X server", {nullptr, "wayland-0", nullptr}, ""},
      {"a Wayland session whose DISPLAY is empty", {nullptr, "wayland-0", ""}, ""},
      {"an X11 session", {nullptr, nullptr, ":0"}, ""},
      {"an X11 session whose WAYLAND_DISPLAY is empty", {nullptr, "", ":0"}, ""},
      {"no display at all", {nullptr, nullptr, nullptr}, ""},
      {"no display, the writer chose offscreen", {"offscreen", nullptr, nullptr}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(qtPlatformFor(c.session), c.platform) << c.what;
}

TEST(SessionDisplay, theCurrentEnvironmentIsRead) {
  const char* names[] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"};
  std::string before[3];
  // before alone can't tell an unset variable from an empty one, since both leave an empty string
  // there; had keeps them apart for the restoring below.
  bool had[3];
  for (int i = 0; i < 3; ++i)
    if ((had[i] = std::getenv(names[i]) != nullptr)) before[i] = std::getenv(names[i]);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("WAYLAND_DISPLAY", "wayland-7", 1);
  unsetenv("DISPLAY");
  const SessionEnvironment session = currentSessionEnvironment();
  EXPECT_STREQ(session.qtPlatform, "offscreen");
  EXPECT_STREQ(session.waylandDisplay, "wayland-7");
  EXPECT_EQ(session.display, nullptr);
  // The checks above are EXPECTs, which don't return on failure, so the variables are put back
  // either way and later tests see the environment they started with.
  for (int i = 0; i < 3; ++i) had[i] ? setenv(names[i], before[i].c_str(), 1) : unsetenv(names[i]);
}

}  // namespace
}  // namespace zeloran
