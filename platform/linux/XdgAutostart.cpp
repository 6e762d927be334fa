#include "platform/linux/XdgAutostart.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace zeloran {

XdgAutostart::XdgAutostart(fs::path entry, fs::path program) : entry_(std::move(entry)), program_(std::move(program)) {}

fs::path XdgAutostart::defaultEntry() {
  // The XDG base directory rules: a relative $XDG_CONFIG_HOME is to be ignored.
  const char* config = std::getenv("XDG_CONFIG_HOME");
  fs::path folder;
  if (config && fs::path(config).is_absolute()) {
    folder = config;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    folder = fs::path(home) / ".config";
  }
  return folder / "autostart" / "zeloran.desktop";
}

bool XdgAutostart::enabled() const {
  std::error_code ec;
  return !entry_.empty() && fs::exists(entry_, ec);
}

Text XdgAutostart::place() const { return entry_.u16string(); }

std::string desktopExecWord(const fs::path& program) {
  const std::string path = program.string();
  std::string word = "\"";
  for (char c : path) {
    if (c == '\n' || c == '\r') return {};
    // Inside quotes the Exec key reserves these; the key's own string escapes then double
    // each backslash.
    if (c == '"' || c == '`' || c == '$') word += "\\\\";
    if (c == '\\') word += "\\\\\\";
    if (c == '%') word += '%';  // a field code otherwise
    word += c;
  }
  return word + "\"";
}

bool XdgAutostart::setEnabled(bool on) {
  if (entry_.empty()) return false;
  std::error_code ec;
  if (!on) {
    fs::remove(entry_, ec);
    return !ec;
  }
  const std::string exec = desktopExecWord(program_);
  if (exec.empty()) return false;
  fs::create_directories(entry_.parent_path(), ec);
  if (ec) return false;
  // Written beside it and renamed into place: a session never reads half an entry.
  const fs::path part = entry_.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Zeloran\n"
           "Name[ar]=زيلوران\n"
           "Comment=Writes Quran verses into the document you are editing\n"
           "Comment[ar]=يكتب الآيات القرآنية في المستند الذي تحرره\n"
           "Exec="
        << exec
        << "\n"
           "Icon=zeloran\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
    out.close();
    if (!out) {
      fs::remove(part, ec);
      return false;
    }
  }
  fs::rename(part, entry_, ec);
  if (ec) fs::remove(part, ec);
  return enabled();
}

}  // namespace zeloran
