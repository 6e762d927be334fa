// The desktop program before it needs a display: as the superuser it refuses at once, unless
// the machine allows it explicitly (a test machine with no other user); its usage and its
// version print without one.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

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

TEST(NoDisplayTest, HelpAndVersionPrintWithoutADisplay) {
  const struct {
    const char* arguments;
    int status;
    std::vector<const char*> shows;
    const char* what;
  } cases[] = {
      {"--help", 0, {"usage: zeloran", "--settings-dir DIR", "--office-pipe NAME", "--db FILE", "--version", "البقرة:255"}, "help"},
      {"-h", 0, {"usage: zeloran", "--help"}, "the short form of help"},
      {"--settings-dir /nowhere --help", 0, {"usage: zeloran"}, "help after another option"},
      {"--version", 0, {"zeloran 2.2.0\n"}, "version"},
      {"--no-such-option --help", 2, {"usage: zeloran [--settings-dir DIR]"}, "a wrong option first: the usage line, failing"},
  };
  for (const auto& c : cases) {
    // The refusal comes first for the superuser: this test is about what follows it.
    const Outcome o = runProgram("ZELORAN_ALLOW_ROOT=1", c.arguments);
    EXPECT_EQ(o.status, c.status) << c.what << ": " << o.output;
    for (const char* text : c.shows) EXPECT_NE(o.output.find(text), std::string::npos) << c.what << ": " << text << "\n" << o.output;
    // Nothing from the toolkit: no application was made.
    EXPECT_EQ(o.output.find("qt."), std::string::npos) << c.what << ": " << o.output;
    EXPECT_EQ(o.output.find("platform plugin"), std::string::npos) << c.what << ": " << o.output;
  }
}

}  // namespace
