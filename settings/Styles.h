// The settings in force, as the settings window holds them. The Qt window displays and
// edits this model; the engine and the tests use it without a toolkit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "app/Text.h"

namespace zeloran {

class Engine;

// One style row of the settings (StyleSpec).
struct StyleRow {
  Text StyleFont;      // applied as the Latin and the Arabic font name
  Text StyleSize;      // as typed; converted only when a style is applied
  int StyleCheck = 0;  // bold (complex script), 0 or 1
  int32_t LaColor = 0; // 0x00BBGGRR
  Text StyleCaption;   // shown only
  bool fontEditable = true;  // rows 0 and 1 come out read-only after a load
};

struct ShortcutRow {
  Text Job;       // description
  Text ShortCut;  // the shortcut typed in the document
  Text Exa;       // example shown beside it, not stored
};

// The nine document styles, by index: "حفص:" + name.
inline const Text kStylePrefix = u"حفص:";
extern const std::vector<Text> kStyleNames;  // "آية:نصي", "آية:يدوي", ... "نص"
inline Text documentStyleName(int index) { return kStylePrefix + kStyleNames.at(index); }

class Styles {
 public:
  explicit Styles(Engine& engine);

  std::vector<StyleRow> styleRows;
  int Check8 = 1;   // fold the hamza forms of alef in searches
  int Check9 = 0;   // let the search text match inside longer words
  bool Check11 = false;  // one-shot: the command asked for a part of a verse
  std::optional<int> Option1;  // reference mode for whole verses and ranges: 0-3
  std::optional<int> Option2;  // the same for parts of a verse
  Text OpenItOth = u"{", CloseItOth = u"}";
  Text Footer1 = u"[سورة ", Footer2 = u":", Footer3 = u"]";
  std::vector<ShortcutRow> shortcutRows;

  // Actions of the settings window.
  void LoadIt();       // load the settings file into this model and ShortcutTable
  void SaveIt();       // write this model to the settings file, then the saved notice
  void StyleCreat();   // create the missing document styles, update all nine
  void StyleModify();  // update the style of row SelectedRowIndex, then save
  void WriteStyle();   // apply style StyleToApply to the selection
  void Command1();     // numbered list
  void Numbering();    // numbered paragraph

  std::filesystem::path settingsFile() const;  // SettingsFolder + "OpFile.c"

 private:
  Engine& e_;
};

// Writes the 26 default lines of the settings file, creating or replacing it.
void WriteDefaultSettings(const std::filesystem::path& file);

}  // namespace zeloran
