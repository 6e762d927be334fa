// The per-user data folder (SettingsFolder): the settings file, the temporary font folder
// and the exegesis book live there.
#pragma once

#include <filesystem>

#include "core/Text.h"

namespace zeloran {

// The sub-folder that the font chooser uses for its temporary font resource file.
inline const Text kHafsFontsTempFolder = u"HafsFontsTemp";

// The user's Documents folder + "زيلوران الثاني": under USERPROFILE on Windows, HOME
// elsewhere. Empty when the environment names no user folder.
std::filesystem::path defaultSettingsFolder();

// The per-user folder for the program's data that is not a document of the writer's:
// $XDG_DATA_HOME/zeloran ($HOME/.local/share/zeloran when it is unset or not absolute, as the
// XDG rules say) elsewhere than Windows, %LOCALAPPDATA%\Zeloran on Windows (beside the per-user
// install's Programs\Zeloran). Empty when the environment names no such folder.
std::filesystem::path userDataFolder();
// The rule above over given values of XDG_DATA_HOME and HOME (null when unset).
std::filesystem::path xdgUserDataFolder(const char* xdgDataHome, const char* home);

// Creates the folder (with any missing parents) and its HafsFontsTemp sub-folder where
// they are missing. Returns false when either cannot be created; nothing is shown then.
bool ensureSettingsFolder(const std::filesystem::path& folder);

// The folder as SettingsFolder holds it: ending with the path separator.
Text settingsFolderText(const std::filesystem::path& folder);

}  // namespace zeloran
