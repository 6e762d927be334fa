// The desktop program as the superuser: it refuses at once, before it needs a display, unless
// the machine allows it explicitly (a test machine with no other user).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

struct Outcome {
  int status = -1;
  std::string output;
};

Outcome runProgram(const std::string& environment, const std::string& arguments) {
  // No display at all: a refusal must not need one. Under the sanitizers, what the toolkit
  // keeps until exit is not this test's concern: leak checking is off for the program here.
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u ZELORAN_ALLOW_ROOT "
                              "ASAN_OPTIONS=detect_leaks=0 " +
                              environment + " '" + ZELORAN_DESKTOP_PATH + "' " + arguments + " 2>&1";
  Outcome o;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) o.output.append(buffer, n);
    const int raw = pclose(pipe);
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  return o;
}

TEST(RootRefusalTest, TheSuperuserIsRefusedUnlessTheMachineAllowsIt) {
  const bool root = geteuid() == 0;
  const struct {
    const char* environment;
    bool refused;
    const char* what;
  } cases[] = {
      {"", root, "no permission given"},
      {"ZELORAN_ALLOW_ROOT=0", root, "a permission other than 1 is none"},
      {"ZELORAN_ALLOW_ROOT=1 QT_QPA_PLATFORM=offscreen", false, "allowed: the program goes on to its options"},
  };
  for (const auto& c : cases) {
    // An unknown option: a program that is not refused stops at its usage line.
    const Outcome o = runProgram(c.environment, "--no-such-option");
    if (c.refused) {
      EXPECT_EQ(o.status, 1) << c.what << ": " << o.output;
      EXPECT_NE(o.output.find("does not run as root"), std::string::npos) << c.what << ": " << o.output;
      EXPECT_NE(o.output.find("without sudo"), std::string::npos) << c.what;
    } else {
      EXPECT_EQ(o.status, 2) << c.what << ": " << o.output;
      EXPECT_NE(o.output.find("usage: zeloran"), std::string::npos) << c.what << ": " << o.output;
      EXPECT_EQ(o.output.find("does not run as root"), std::string::npos) << c.what;
    }
  }
}

}  // namespace
