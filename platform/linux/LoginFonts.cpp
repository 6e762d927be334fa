#include "platform/linux/LoginFonts.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
// After fontconfig.h, which it needs.
#include <fontconfig/fcfreetype.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace zeloran {
namespace {

constexpr const char* kStampName = ".login";

std::string readFirstLine(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

// fc-cache on one folder, its arguments passed as they are (no shell); its output dropped.
void refreshCache(const fs::path& dir) {
  const std::string program = "fc-cache";
  std::vector<std::string> args = {program, dir.string()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
}

}  // namespace

LoginFonts::LoginFonts(std::string login) : login_(login.empty() ? currentLogin() : std::move(login)) {}

fs::path LoginFonts::folder() {
  fs::path data;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') data = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home == '/') data = fs::path(home) / ".local" / "share";
  if (data.empty()) return {};
  return data / "fonts" / "zeloran-login";
}

std::string LoginFonts::currentLogin() {
  // A login ends at the latest when the machine stops; the desktop session names it within.
  std::string login = readFirstLine("/proc/sys/kernel/random/boot_id");
  if (const char* session = std::getenv("XDG_SESSION_ID")) login += std::string(":") + session;
  return login;
}

bool LoginFonts::forgetEarlierLogins() {
  const fs::path dir = folder();
  std::error_code ec;
  // Only a real folder of ours: a link in its place is removed as a link, never followed.
  if (dir.empty() || !fs::exists(fs::symlink_status(dir, ec))) return false;
  if (fs::is_directory(fs::symlink_status(dir, ec)) && readFirstLine(dir / kStampName) == login_) return false;
  fs::remove_all(dir, ec);
  return true;
}

bool LoginFonts::registerFile(const fs::path& file) {
  const fs::path dir = folder();
  std::error_code ec;
  if (dir.empty() || !fs::is_regular_file(file, ec)) return false;
  if (!stamped_) {
    forgetEarlierLogins();
    fs::create_directories(dir, ec);
    if (readFirstLine(dir / kStampName) != login_) std::ofstream(dir / kStampName) << login_ << '\n';
    stamped_ = true;
  }
  const fs::path target = dir / file.filename();
  const fs::path source = fs::absolute(file, ec);
  const bool linked = fs::is_symlink(target, ec) && fs::read_symlink(target, ec) == source;
  if (!linked) {
    fs::remove(target, ec);
    // A link: the page fonts stay where the program keeps them; a copy where links fail.
    ec.clear();
    fs::create_symlink(source, target, ec);
    if (ec) {
      ec.clear();
      fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
      if (ec) return false;
    }
  }
  // This process: fontconfig's current configuration knows the file from now on.
  FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(target.c_str()));
  if (onRegistered) onRegistered(target);
  return true;
}

void LoginFonts::publish() {
  const fs::path dir = folder();
  std::error_code ec;
  if (!dir.empty() && fs::is_directory(dir, ec)) refreshCache(dir);
}

std::optional<Text> fontFileFamily(const fs::path& file) {
  // The file's first face, read on its own: no configuration to build and tear down.
  int faces = 0;
  FcPattern* face = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), 0, nullptr, &faces);
  if (!face) return std::nullopt;
  std::optional<Text> family;
  FcChar8* name = nullptr;
  if (FcPatternGetString(face, FC_FAMILY, 0, &name) == FcResultMatch) family = fromUtf8(reinterpret_cast<const char*>(name));
  FcPatternDestroy(face);
  return family;
}

}  // namespace zeloran
