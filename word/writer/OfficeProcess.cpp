#include "word/writer/OfficeProcess.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace zeloran::office {

namespace fs = std::filesystem;

std::string programDir() { return ZELORAN_OFFICE_PROGRAM_DIR; }

std::string acceptString(const std::string& pipeName) {
  return "pipe,name=" + pipeName + ";urp;StarOffice.ComponentContext";
}

std::string userPipeName() {
  std::string user;
  if (const passwd* pw = getpwuid(getuid())) user = pw->pw_name;
  if (user.empty()) user = std::to_string(getuid());
  // One pipe a display: the same user's office on another screen is another session's.
  std::string display;
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* x11 = std::getenv("DISPLAY");
  for (const char* c = wayland && *wayland ? wayland : (x11 ? x11 : ""); *c; ++c)
    display += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return "zeloran_" + user + (display.empty() ? "" : "_" + display);
}

pid_t spawn(const std::vector<std::string>& argv, const std::string& output) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("cannot start " + argv[0]);
  return pid;
}

bool waitForExit(pid_t pid, std::chrono::milliseconds limit) {
  auto until = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int status = 0;
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid || (r < 0 && errno == ECHILD)) return true;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool processAlive(pid_t pid) {
  if (pid <= 0) return false;
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) == pid) return false;  // our child, ended now
  return kill(pid, 0) == 0;
}

void endProcess(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  if (!waitForExit(pid, std::chrono::seconds(10))) {
    kill(pid, SIGKILL);
    waitForExit(pid, std::chrono::seconds(5));
  }
}

namespace {

// The office's default profile lives in its home: an office started with another HOME (by a
// tool or a test) keeps another profile, and asking it to listen would reach the wrong one.
// The profile named in the environment, if any: a private one that is this writer's all the same.
std::string namedProfile() {
  const char* named = std::getenv("ZELORAN_OFFICE_PROFILE");
  return named && *named ? fs::absolute(named).lexically_normal().string() : std::string();
}

std::string installationArgument(const std::string& folder) { return "-env:UserInstallation=file://" + folder; }

// The same HOME (so the same default profile) and the same display: an office of this user
// on another screen or in another login is not the writer's in front of us.
bool sameSession(const fs::path& process) {
  std::ifstream variables(process / "environ", std::ios::binary);
  std::string entry;
  std::optional<std::string> home, display, wayland;
  while (std::getline(variables, entry, '\0')) {
    if (entry.rfind("HOME=", 0) == 0) home = entry.substr(5);
    else if (entry.rfind("DISPLAY=", 0) == 0) display = entry.substr(8);
    else if (entry.rfind("WAYLAND_DISPLAY=", 0) == 0) wayland = entry.substr(16);
  }
  auto same = [](const std::optional<std::string>& theirs, const char* name) {
    const char* ours = std::getenv(name);
    if (!ours || !*ours) return !theirs || theirs->empty();
    return theirs && *theirs == ours;
  };
  const char* ourHome = std::getenv("HOME");
  if (ourHome && home && *home != ourHome) return false;
  return same(display, "DISPLAY") && same(wayland, "WAYLAND_DISPLAY");
}

}  // namespace

std::optional<pid_t> writersRunningOffice() {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    struct stat st {};
    if (stat(entry.path().c_str(), &st) != 0 || st.st_uid != getuid()) continue;
    std::ifstream comm(entry.path() / "comm");
    std::string command;
    std::getline(comm, command);
    if (command != "soffice.bin") continue;
    std::ifstream cmdline(entry.path() / "cmdline", std::ios::binary);
    std::string args((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
    // Another profile than the writer's is another's office (a test's, a tool's).
    const std::string named = namedProfile();
    if (named.empty() ? args.find("-env:UserInstallation") != std::string::npos
                      : args.find(installationArgument(named) + '\0') == std::string::npos)
      continue;
    if (!sameSession(entry.path())) continue;  // another home or display: not this session's office
    return static_cast<pid_t>(std::stol(name));
  }
  return std::nullopt;
}

bool askRunningOfficeToAccept(const std::string& pipeName) {
  std::vector<std::string> argv = {programDir() + "/soffice", "--accept=" + acceptString(pipeName), "--norestore"};
  // Without it the request would go to the default profile's office, or start one.
  if (std::string named = namedProfile(); !named.empty()) argv.push_back(installationArgument(named));
  pid_t pid = spawn(argv);
  if (waitForExit(pid, std::chrono::seconds(10))) return true;
  kill(pid, SIGTERM);  // a request that hangs is given up; the office itself is not ours
  waitForExit(pid, std::chrono::seconds(2));
  return false;
}

std::string userInstallation() {
  if (std::string named = namedProfile(); !named.empty()) return named;
  // The office's default: $XDG_CONFIG_HOME/libreoffice/4, ~/.config when it is not set.
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  const fs::path base = config && *config ? fs::path(config) : fs::path(home ? home : "") / ".config";
  return (base / "libreoffice" / "4").string();
}

pid_t startWriterOffice(const std::string& pipeName) {
  // Started only to take up a document the program loads at once: with no blank document of
  // its own, which would come and be closed again under any other client that had taken it up
  // (an office that closes a document while another client reads it can go down).
  std::vector<std::string> argv = {programDir() + "/soffice", "--nodefault", "--accept=" + acceptString(pipeName),
                                   "--norestore", "--nologo"};
  if (std::string named = namedProfile(); !named.empty()) argv.push_back(installationArgument(named));
  return spawn(argv);
}

pid_t startPrivateOffice(const std::string& pipeName, const std::string& profileDir) {
  return spawn({programDir() + "/soffice.bin", "--headless", "--invisible", "--norestore", "--nologo", "--nodefault",
                "--nofirststartwizard", "--accept=" + acceptString(pipeName),
                "-env:UserInstallation=file://" + profileDir});
}

PrivateOffice::PrivateOffice(std::string pipeName) : pipe_(std::move(pipeName)) {
  std::string folder = (fs::temp_directory_path() / "zeloran-office-XXXXXX").string();
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a profile folder");
  profile_ = folder;
  if (pipe_.empty()) pipe_ = "zeloran_test_" + std::to_string(getpid()) + "_" + fs::path(folder).filename().string().substr(15);
  pid_ = startPrivateOffice(pipe_, profile_);
}

PrivateOffice::~PrivateOffice() { end(); }

bool PrivateOffice::running() {
  if (pid_ <= 0) return false;
  int status = 0;
  pid_t r = waitpid(pid_, &status, WNOHANG);
  if (r == 0) return true;
  constexpr int kRestartRequested = 81;
  if (r == pid_ && WIFEXITED(status) && WEXITSTATUS(status) == kRestartRequested && restarts_++ < 3) {
    pid_ = startPrivateOffice(pipe_, profile_);
    return true;
  }
  pid_ = 0;
  return false;
}

void PrivateOffice::end() {
  if (pid_ > 0) endProcess(pid_);
  pid_ = 0;
  std::error_code ec;
  if (!profile_.empty()) fs::remove_all(profile_, ec);
  profile_.clear();
}

}  // namespace zeloran::office
