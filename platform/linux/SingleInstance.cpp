#include "platform/linux/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace zeloran {

namespace fs = std::filesystem;

namespace {

constexpr char kRaise[] = "raise\n";

// A folder only this user can enter: another user's program could otherwise take the
// writer's lock or listen in the writer's place.
bool ownFolder(const fs::path& folder) {
  mkdir(folder.c_str(), 0700);
  struct stat st {};
  return lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
         (st.st_mode & 077) == 0;
}

bool fits(const fs::path& path) { return path.string().size() < sizeof(sockaddr_un::sun_path); }

sockaddr_un addressOf(const fs::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  return address;
}

// The session's name as a file name.
std::string fileSafe(const std::string& session) {
  std::string name;
  for (char c : session) name += (std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
  return name.empty() ? "none" : name;
}

}  // namespace

SingleInstance::SingleInstance(fs::path folder, std::string session)
    : folder_(std::move(folder)), session_(fileSafe(session)) {}

SingleInstance::~SingleInstance() {
  if (listener_ >= 0) {
    close(listener_);
    unlink((folder_ / ("zeloran-" + session_ + ".socket")).c_str());
  }
  if (lock_ >= 0) close(lock_);  // the lock goes with it
}

fs::path SingleInstance::defaultFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime) return runtime;
  return fs::temp_directory_path() / ("zeloran-" + std::to_string(getuid()));
}

std::string SingleInstance::defaultSession() {
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (wayland && *wayland) return wayland;
  const char* x11 = std::getenv("DISPLAY");
  return x11 ? x11 : "";
}

SingleInstance::Claim SingleInstance::claim() {
  const fs::path socketPath = folder_ / ("zeloran-" + session_ + ".socket");
  if (!ownFolder(folder_) || !fits(socketPath)) return Claim::Unavailable;
  const fs::path lockPath = folder_ / ("zeloran-" + session_ + ".lock");
  lock_ = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lock_ < 0) return Claim::Unavailable;
  if (flock(lock_, LOCK_EX | LOCK_NB) == 0) {
    // First: a socket left by a program that ended without cleaning up is replaced.
    unlink(socketPath.c_str());
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_un address = addressOf(socketPath);
    if (listener_ < 0 || bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(listener_, 4) != 0) {
      if (listener_ >= 0) close(listener_);
      listener_ = -1;  // the session is held all the same; only the raise is lost
    }
    return Claim::First;
  }
  close(lock_);
  lock_ = -1;
  // Another program holds the session. It may be starting still (its socket not yet bound):
  // a short wait for it.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  do {
    int peer = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = addressOf(socketPath);
    if (peer >= 0 && connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
      const bool sent = write(peer, kRaise, sizeof(kRaise) - 1) == static_cast<ssize_t>(sizeof(kRaise) - 1);
      close(peer);
      if (sent) break;
    } else if (peer >= 0) {
      close(peer);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } while (std::chrono::steady_clock::now() < until);
  return Claim::Other;
}

bool SingleInstance::raiseRequested() {
  if (listener_ < 0) return false;
  bool asked = false;
  for (;;) {
    int peer = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (peer < 0) break;
    // Only this user's own programs may ask: the folder keeps others out, and the peer's
    // credentials are checked all the same.
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    char message[sizeof(kRaise)] = {};
    timeval wait{0, 200000};
    setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
    if (getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 && credentials.uid == getuid() &&
        read(peer, message, sizeof(kRaise) - 1) == static_cast<ssize_t>(sizeof(kRaise) - 1) &&
        std::strcmp(message, kRaise) == 0)
      asked = true;
    close(peer);
  }
  return asked;
}

}  // namespace zeloran
