// The settings in force, as the settings window holds them. The Qt window displays and
// edits this model; the engine and the tests use it without a toolkit.
//
// The window's controls raise notifications when their values change, whether the user or
// the program changes them, and the window's handlers react to them (save the file, update
// a document style). The setters below raise the same notifications, so the handlers run
// exactly when the window's would; SettingsLoading keeps the load's own assignments from
// saving or touching the document. Readers may read the fields directly.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "core/Text.h"

namespace zeloran {

class Engine;

// One style row of the settings (StyleSpec).
struct StyleRow {
  Text StyleFont = u"Al Vorn Cool";  // applied as the Latin and the Arabic font name
  Text StyleSize = u"12";  // as typed; converted only when a style is applied
  int StyleCheck = 0;      // bold (complex script), 0 or 1
  int32_t LaColor = 0;     // 0x00BBGGRR
  Text StyleCaption = u"-";  // shown only
  bool fontEditable = true;  // rows 0 and 1 come out read-only, without a font chooser, after a load
  bool sizeRejected = false; // the size box shows red: its text was not a number
  bool fontRefused = false;  // the font box shows red: the platform refused the name
  bool operator==(const StyleRow&) const = default;
};

struct ShortcutRow {
  Text Job = u"كنابة الآية بالخط اليدوي";  // description
  Text ShortCut = u"ShortCut";  // the shortcut typed in the document
  Text Exa = u"--";             // example shown beside it, not stored
  bool editable = true;         // the shortcut panel leaves only rows 6-8 editable
  bool operator==(const ShortcutRow&) const = default;
};

// The nine document styles, by index: "حفص:" + name.
inline const Text kStylePrefix = u"حفص:";
extern const std::vector<Text> kStyleNames;  // "آية:نصي", "آية:يدوي", ... "نص"
inline Text documentStyleName(int index) { return kStylePrefix + kStyleNames.at(index); }

// What the example of shortcut row k starts with; rows past the table have no example.
extern const std::vector<Text> kShortcutExamplePrefixes;

// The settings window's panels: 1 brackets, 2 reference format, 3 shortcuts (0 never shows).
enum StylesPanel : int { kPanelBrackets = 1, kPanelReference = 2, kPanelShortcuts = 3 };

class Styles {
 public:
  explicit Styles(Engine& engine);

  std::vector<StyleRow> styleRows;  // row 0 exists from the start, as in the window's design
  int Check8 = 0;   // fold the hamza forms of alef in searches
  int Check9 = 0;   // let the search text match inside longer words
  bool Check11 = false;  // one-shot: the command asked for a part of a verse
  std::optional<int> Option1;  // reference mode for whole verses and ranges: 0-3
  std::optional<int> Option2;  // the same for parts of a verse
  Text OpenItOth = u"[", CloseItOth = u"]";
  Text Footer1 = u"[ سورة ", Footer2 = u":", Footer3 = u"]";
  Text AyahMethod = u"[ سورة الفاتحة:1]";  // sample of the reference format
  std::vector<ShortcutRow> shortcutRows;  // row 0 exists from the start
  std::array<bool, 4> panelShown{};  // PicOption 0-3
  Text EXAMPLE = u"EXAMPLE";         // usage hint of the shortcut panel

  // Tries a font name on the probe box; false when the platform refuses it as a font name.
  // Unset, every name is accepted (names of fonts that are not installed may pass anyway).
  std::function<bool(const Text&)> fontProbe;
  // Raised after the model changed through an action or a handler, for the window to redraw.
  std::function<void()> changed;

  // Actions of the settings window. Those that write into the document, from StyleCreat to
  // Numbering, are defined with the document writer (word/DocumentStyles.cpp).
  void LoadIt();       // load the settings file into this model and ShortcutTable
  void SaveIt();       // write this model to the settings file, then the saved notice
  void StyleCreat();   // create the missing document styles, update all nine
  void StyleModify();  // update the style of row SelectedRowIndex, then save
  void WriteStyle();   // apply style StyleToApply to the selection
  void Command1();     // numbered list
  void Numbering();    // numbered paragraph
  void Command2();     // open the shortcut panel

  // Controls changed by code or by the user; each raises its control's notification.
  // The text boxes whose text goes into the settings file refuse, at once and with a
  // message, a text holding a character the file's code page cannot store or the "|" that
  // parts its fields, and a shortcut box refuses a shortcut another row uses; they then
  // return false and nothing changes.
  bool setStyleFont(int row, const Text& text);   // the font box's change handler
  void setStyleSize(int row, const Text& text);   // no notification: the box reacts to keys
  void styleSizeKeyUp(int row);                   // a key released in the size box
  void setStyleCheck(int row, int value);         // a click on the bold toggle when it changes
  void setLaColor(int row, int32_t colour);       // no notification
  void clickColourSwatch(int row);   // before the window shows the colour chooser
  void clickFontChooser(int row);    // before the window shows the font chooser
  void setCheck8(int value);         // a click when it changes: save
  void setCheck9(int value);
  void selectOption1(int index);     // a click on a choice that was not selected: save
  void selectOption2(int index);
  bool setBracket(int which, const Text& text);     // 1 OpenItOth, 2 CloseItOth; saves
  bool setFooter(int which, const Text& text);      // 1-3; refreshes AyahMethod; saves
  bool setShortCut(int row, const Text& text);      // refreshes the row's example
  // The option to start the program with the writer's session (off until chosen): not in
  // the settings file, but the session's own entry. A change that fails is reported and the
  // option stays as it was.
  bool sessionStartOffered() const;
  bool startsWithSession() const;
  void setStartsWithSession(bool on);
  void clickMore(int panel);         // "..." 1 or 2: show that panel
  void closePanel(int panel);        // the panel's close button; 3 also saves the shortcuts

  std::filesystem::path settingsFile() const;  // SettingsFolder + "OpFile.c"
  // True, with the message, when the file cannot hold `text` (a character outside its code
  // page, or the "|" that parts its fields).
  bool refusesForFile(const Text& text);

 private:
  Engine& e_;

  void loadFrom(const std::filesystem::path& file);
  void loadText(Text content);
  bool defaultsApplied_ = false;  // the model has held the default settings once
  void applyStyleRow(int k);  // one step of StyleCreat's loop, each property on its own
  void notifyChanged();
  bool refusesTakenShortcut(int row, const Text& text);  // the message for a shortcut in use
};

// The first character of `text` that the settings file's code page (Windows-1256) cannot
// store, or nothing when it can store them all.
std::optional<char16_t> unstorableInSettings(TextView text);
inline const Text kUnstorableTitle = u"تنبيه";
// What parts the fields of a settings line; no text of the file can hold it.
inline const Text kSettingsFieldSeparator = u"|";
// The message that refuses it: the character, then why.
Text unstorableMessage(char16_t c);

// Writes the 26 default lines of the settings file, creating or replacing it. Returns false
// when the file could not be written (the old content, if any, then stays).
bool WriteDefaultSettings(const std::filesystem::path& file);

}  // namespace zeloran
