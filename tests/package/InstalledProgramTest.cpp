// The installed package end to end, as a writer meets it: a visible Writer on its GTK 3
// interface under a private X server, the program started by its menu entry's command line,
// a verse copied in the document and written there. Run by scripts/package.sh once the
// package is installed, as a user who is not root, with a HOME of its own: the program then
// finds the office on that user's own pipe, with no option given.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "support/Shell.h"
#include "support/WindowNames.h"
#include "word/writer/OfficeProcess.h"
#include "word/writer/WriterSession.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace zeloran {
namespace {

const fs::path kMenuEntry = "/usr/share/applications/zeloran.desktop";

using testing::runCommand;
using testing::shownTitle;
using testing::waitFor;

std::string run(const std::string& command) { return runCommand(command); }

// The Exec line of a desktop entry (its [Desktop Entry] group holds one).
std::string execLine(const fs::path& entry) {
  std::ifstream in(entry);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("Exec=", 0) == 0) return line.substr(5);
  return {};
}

// The text of paragraphs in a document JSON, a line each.
std::string paragraphText(const nlohmann::json& paragraphs) {
  std::string text;
  for (const auto& paragraph : paragraphs) {
    for (const auto& r : paragraph["runs"]) text += r["text"].get<std::string>();
    text += "\n";
  }
  return text;
}

void screenshot(const std::string& name) {
  const char* folder = std::getenv("ZELORAN_SCREENSHOTS");
  if (!folder || !*folder) return;
  std::this_thread::sleep_for(700ms);  // the windows drawn
  run("import -window root '" + (fs::path(folder) / (name + ".png")).string() + "'");
}

// Everything this test starts, ended by its process id.
class Processes {
 public:
  ~Processes() {
    for (auto it = pids_.rbegin(); it != pids_.rend(); ++it) office::endProcess(*it);
  }
  pid_t add(pid_t pid) {
    pids_.push_back(pid);
    return pid;
  }
  void replace(pid_t old, pid_t now) {
    for (pid_t& p : pids_)
      if (p == old) p = now;
  }

 private:
  std::vector<pid_t> pids_;
};

TEST(InstalledProgramTest, TheMenuEntryStartsTheProgramAndACopiedCommandBecomesTheVerse) {
  ASSERT_NE(geteuid(), 0u) << "run as a user who is not root: the program refuses root";
  for (const char* tool : {"/usr/bin/Xvfb", "/usr/bin/openbox", "/usr/bin/xdotool", "/usr/bin/zeloran-cli"})
    ASSERT_TRUE(fs::exists(tool)) << tool << " is missing";
  const std::string exec = execLine(kMenuEntry);
  ASSERT_FALSE(exec.empty()) << "no Exec line in " << kMenuEntry;
  const char* home = std::getenv("HOME");
  ASSERT_TRUE(home && *home);

  // What the installed command line writes for the command: the verse and its reference.
  fs::create_directories(fs::path(home) / "cli-settings");
  const std::string expected = run("zeloran-cli --settings-dir \"$HOME/cli-settings\" --json 'البقرة:255'");
  ASSERT_TRUE(nlohmann::json::accept(expected)) << "zeloran-cli: " << expected;
  const nlohmann::json cli = nlohmann::json::parse(expected);
  std::string verse;
  for (const auto& r : cli["paragraphs"][0]["runs"])
    if (r["style"] == "حفص:آية:نصي") verse += r["text"].get<std::string>();
  ASSERT_GT(verse.size(), 100u) << expected;

  Processes processes;
  int display = 0;
  for (display = 170 + getpid() % 40; display < 260; ++display)
    if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(display)) && !fs::exists("/tmp/.X" + std::to_string(display) + "-lock")) break;
  const std::string screen = ":" + std::to_string(display);
  processes.add(office::spawn({"/usr/bin/Xvfb", screen, "-screen", "0", "1280x800x24", "-nolisten", "tcp"}));
  ASSERT_TRUE(waitFor([&] { return fs::exists("/tmp/.X11-unix/X" + std::to_string(display)); }, 10s));
  setenv("DISPLAY", screen.c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("QT_QPA_PLATFORM");
  // Writer on GTK 3, as on a writer's desktop; ZELORAN_TEST_VCLPLUGIN=gen runs it on plain X11.
  const char* plugin = std::getenv("ZELORAN_TEST_VCLPLUGIN");
  if (plugin && *plugin) setenv("SAL_USE_VCLPLUGIN", plugin, 1);
  else unsetenv("SAL_USE_VCLPLUGIN");
  unsetenv("ZELORAN_ALLOW_ROOT");
  processes.add(office::spawn({"/usr/bin/openbox"}));

  // A visible Writer with the profile of this HOME, listening on the user's own pipe: the one
  // the program looks for when started with no option.
  const std::string pipe = office::userPipeName();
  auto startOffice = [&] {
    return office::spawn({office::programDir() + "/soffice.bin", "--norestore", "--nologo", "--writer",
                          "--accept=" + office::acceptString(pipe)});
  };
  pid_t soffice = processes.add(startOffice());
  WriterSession writer(WriterOptions{pipe, false, false});
  ASSERT_TRUE(waitFor(
      [&] {
        if (!office::processAlive(soffice)) {  // a new profile's first start asks for a restart
          const pid_t again = startOffice();
          processes.replace(soffice, again);
          soffice = again;
        }
        try {
          writer.requireActiveDocument();
          return true;
        } catch (const std::exception&) {
          return false;
        }
      },
      90s))
      << "no visible Writer on " << pipe;

  // The menu entry's command line, as a launcher runs it.
  processes.add(office::spawn({"/bin/sh", "-c", "exec " + exec}));
  const bool toolbar = waitFor([] { return !run("xdotool search --onlyvisible --name '^" + shownTitle("TopBar") + "$'").empty(); }, 30s);
  screenshot("package-menu-start");
  ASSERT_TRUE(toolbar) << "the program's toolbar did not show";

  writer.wholeStory();
  writer.typeText(u"البقرة:255");
  writer.homeKey(MoveUnit::Line, true);
  run("xdotool windowactivate --sync $(xdotool search --onlyvisible --class libreoffice-writer | head -1) 2>/dev/null");
  run("xdotool key --clearmodifiers ctrl+c");

  std::string body, note;
  waitFor(
      [&] {
        std::this_thread::sleep_for(400ms);  // read seldom: a reading holds the office's lock
        const nlohmann::json doc = nlohmann::json::parse(writer.toJson());
        body = paragraphText(doc["paragraphs"]);
        note = doc["footnotes"].empty() ? std::string() : paragraphText(doc["footnotes"][0]["paragraphs"]);
        // The note is read whole: it is written in steps, its number before its reference.
        return body.find(verse) != std::string::npos && note.find("سورة البقرة:255]") != std::string::npos;
      },
      30s);
  screenshot("package-verse-written");
  EXPECT_NE(body.find(verse), std::string::npos) << body;
  EXPECT_EQ(body.find("البقرة:255"), std::string::npos) << "the command was not replaced: " << body;
  EXPECT_NE(note.find("سورة البقرة:255"), std::string::npos) << note;
  // The settings folder the program made for this user, which removing the package keeps.
  EXPECT_TRUE(fs::exists(fs::path(home) / "Documents" / "زيلوران الثاني" / "OpFile.c"));
}

}  // namespace
}  // namespace zeloran
