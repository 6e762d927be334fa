// Starting the program with the writer's desktop session, the freedesktop.org way: an entry
// zeloran.desktop in the user's autostart folder ($XDG_CONFIG_HOME/autostart, by default
// ~/.config/autostart). Its presence is the whole setting.
#pragma once

#include <filesystem>
#include <string>

#include "core/Ports.h"

namespace zeloran {

class XdgAutostart : public SessionStart {
 public:
  // `entry`: the autostart file; `program`: what the session starts (this program's path).
  XdgAutostart(std::filesystem::path entry, std::filesystem::path program);

  // The user's autostart entry for the program; empty when the environment names no folder.
  static std::filesystem::path defaultEntry();

  bool enabled() const override;
  bool setEnabled(bool on) override;
  Text place() const override;

 private:
  std::filesystem::path entry_, program_;
};

// The program's path as the one word of a desktop entry's Exec key: quoted, with the
// characters the key reserves escaped. Empty for a path that no Exec key can hold (a line
// break in it).
std::string desktopExecWord(const std::filesystem::path& program);

}  // namespace zeloran
