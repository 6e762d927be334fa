// One desktop program per writer's session (the same user on the same display): the first
// holds a lock and listens on a socket in the user's own runtime folder; a later start finds
// the lock taken, asks the first to bring its windows to the front, and ends. The lock goes
// with the process that holds it, however that process ends, so a crashed program never
// keeps the next one out.
#pragma once

#include <filesystem>
#include <string>

namespace zeloran {

class SingleInstance {
 public:
  enum class Claim {
    First,        // this program holds the session
    Other,        // another program holds it and was asked to come to the front
    Unavailable,  // no safe place for the lock: the program runs unguarded
  };

  // `folder`: where the lock and the socket live (made 0700 when missing; refused when it is
  // not this user's own); `session`: the session's name (the display).
  SingleInstance(std::filesystem::path folder, std::string session);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  Claim claim();
  // For the first program, polled: true when a later start of this user asked it to come
  // to the front since the last call. Requests from other users are ignored.
  bool raiseRequested();

  // $XDG_RUNTIME_DIR, or a folder of this user's own under the system's temporary folder.
  static std::filesystem::path defaultFolder();
  // The display this program shows on ($WAYLAND_DISPLAY, else $DISPLAY).
  static std::string defaultSession();

 private:
  std::filesystem::path folder_;
  std::string session_;
  int lock_ = -1, listener_ = -1;
};

}  // namespace zeloran
