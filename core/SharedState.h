// Process-wide values that the program's parts share; empty, zero or false at start unless
// said otherwise.
#pragma once

#include <array>
#include <cstdint>

#include "core/Text.h"

namespace zeloran {

enum class MessageAnswer { None, Ok, Cancel, Yes, No };

struct SharedState {
  Text SettingsFolder;          // per-user data folder, ends with the path separator
  Text CurrentSorah;            // sura of the verse to fetch, write or show
  int32_t CurrentAyah = 0;
  Text CommandSorah;            // sura part of the last command
  float CommandAyah = 0;        // verse number of the last command
  bool WordReady = false;
  int WordFailure = 0;  // the word processor's error number when the last Word check failed
  bool VerseNotFound = false;
  bool HandFontsInstalled = false;
  bool PageFontsLoaded = false;
  bool FetchOnly = false;       // the verse fetch reads the row but types nothing
  uint8_t TrackingState = 2;    // 2 paused; 0 and 1 the two phases of an active loop
  std::array<Text, 21> ShortcutTable{};
  uint8_t StyleToApply = 0;
  bool SettingsLoading = false;
  Text LastSearchText;
  MessageAnswer messageAnswer = MessageAnswer::None;  // MessageAnswer
  Text PendingUrl;
  double SelectedRowIndex = 0;
  bool PartUsesTypedText = true;  // true: printed script; false: hand-written script
};

}  // namespace zeloran
