// Reading and writing the settings file as bytes, for the settings tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/Text.h"
#include "support/TestEngine.h"
#include "settings/Styles.h"

namespace zeloran::testing {

// The 26 lines a missing file is replaced by, typed out independently of the program.
std::vector<Text> defaultSettingsLines();

std::string readBytes(const std::filesystem::path& file);
// The lines, each followed by CR LF, in Windows-1256.
std::string settingsBytes(const std::vector<Text>& lines);
void writeSettings(const std::filesystem::path& file, const std::vector<Text>& lines);
// The file's lines (split at CR LF), decoded from Windows-1256.
std::vector<Text> readSettingsLines(const std::filesystem::path& file);

// Everything the settings window shows, for comparing two loads.
struct StylesSnapshot {
  std::vector<StyleRow> styleRows;
  int Check8, Check9;
  std::optional<int> Option1, Option2;
  Text OpenItOth, CloseItOth, Footer1, Footer2, Footer3, AyahMethod;
  std::vector<ShortcutRow> shortcutRows;
  std::array<Text, 21> shortcutTable;
  bool operator==(const StylesSnapshot&) const = default;
};
StylesSnapshot snapshot(const Engine& engine);

}  // namespace zeloran::testing
