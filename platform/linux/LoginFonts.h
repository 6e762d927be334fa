// Font files registered for the current login on Linux. Each file is linked into a folder
// of the program's own inside the user's font folder ($XDG_DATA_HOME/fonts, which
// fontconfig reads), so every program started afterwards, the office included, finds its
// family; this process sees it at once. The folder carries the login it was made in: the
// first start of the program in a later login empties it. Nothing else under the user's
// font folder is ever touched.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/Ports.h"

namespace zeloran {

class LoginFonts : public FontRegistry {
 public:
  // `login` names the current login; empty: this boot and this desktop session.
  explicit LoginFonts(std::string login = {});

  // The program's folder: $XDG_DATA_HOME/fonts/zeloran-login ($HOME/.local/share when
  // XDG_DATA_HOME is unset); empty when neither is known.
  static std::filesystem::path folder();
  static std::string currentLogin();

  // At start: the registrations of an earlier login are removed. True when some were.
  bool forgetEarlierLogins();

  bool registerFile(const std::filesystem::path& file) override;
  void publish() override;  // refreshes fontconfig's cache of the program's folder

  // Run for every file registered, for the toolkit's own font list.
  std::function<void(const std::filesystem::path&)> onRegistered;

 private:
  std::string login_;
  bool stamped_ = false;
};

// The family name of a font file, as fontconfig reads it; nothing when the file is not a
// font fontconfig can read.
std::optional<Text> fontFileFamily(const std::filesystem::path& file);

}  // namespace zeloran
