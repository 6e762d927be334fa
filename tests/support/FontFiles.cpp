/*
 * Makes renamed fonts and runs font tools as child processes. Children get this process's
 * environment, so programs started while a PrivateFontHome lives see its folders.
 */
#include "support/FontFiles.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace zeloran::testing {
namespace {

constexpr const char* kSourceFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Runs a program with its arguments as given (no shell); its exit code, or -1.
int run(std::vector<std::string> args) {
  // The pointers lead into args, which is taken by value and so stays alive and writable through
  // the spawn. posix_spawn does not search PATH, so the program needs its full path.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// Old family, full and PostScript names are removed before the new ones are set, so none is left
// to answer to the source font's name.
bool makeFontNamed(const std::string& family, const std::filesystem::path& file) {
  // The system's Python: fontTools comes from Debian's python3-fonttools.
  const std::string script =
      "import sys\n"
      "from fontTools.ttLib import TTFont\n"
      "font = TTFont(sys.argv[1])\n"
      "name = sys.argv[3]\n"
      "table = font['name']\n"
      "for record in list(table.names):\n"
      "    if record.nameID in (1, 3, 4, 6, 16, 17, 21, 22):\n"
      "        table.removeNames(nameID=record.nameID)\n"
      "table.setName(name, 1, 3, 1, 0x409)\n"
      "table.setName('Regular', 2, 3, 1, 0x409)\n"
      "table.setName(name, 4, 3, 1, 0x409)\n"
      "table.setName(name, 6, 3, 1, 0x409)\n"
      "table.setName(name, 1, 1, 0, 0)\n"
      "table.setName(name, 4, 1, 0, 0)\n"
      "font.save(sys.argv[2])\n";
  std::filesystem::create_directories(file.parent_path());
  // After -c, Python's argv[1] is the source font, argv[2] the new file and argv[3] the family,
  // which may hold spaces or quotes since no shell reads it.
  return run({"/usr/bin/python3", "-c", script, kSourceFont, file.string(), family}) == 0 &&
         std::filesystem::exists(file);
}

PrivateFontHome::PrivateFontHome() {
  const std::pair<const char*, std::filesystem::path> vars[] = {
      {"HOME", home()}, {"XDG_DATA_HOME", home() / "data"}, {"XDG_CACHE_HOME", home() / "cache"}};
  for (const auto& [name, value] : vars) {
    const char* old = std::getenv(name);
    saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    std::filesystem::create_directories(value);
    setenv(name, value.c_str(), 1);
  }
}

// Runs before the folder member is destroyed, so the variables point back before their folders go.
// A variable that was unset is unset again, not left empty.
PrivateFontHome::~PrivateFontHome() {
  for (const auto& [name, value] : saved_) {
    if (value) setenv(name.c_str(), value->c_str(), 1);
    else unsetenv(name.c_str());
  }
}

// Unlike run, finds the program through PATH and discards its error output. A program that cannot
// start gives an empty string.
std::string outputOf(std::vector<std::string> args) {
  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const bool started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end has to go before reading, or read would never meet the end of the
  // output.
  close(out[1]);
  std::string text;
  std::array<char, 4096> buffer;
  ssize_t n = 0;
  while ((n = read(out[0], buffer.data(), buffer.size())) > 0) text.append(buffer.data(), static_cast<size_t>(n));
  close(out[0]);
  // Waiting comes after reading, since a child with a full pipe would never exit. Without a child,
  // pid may not name one, so nothing is waited for.
  if (started) waitpid(pid, nullptr, 0);
  return text;
}

}  // namespace zeloran::testing
