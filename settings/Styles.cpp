// The settings window's controls and their handlers.
#include "settings/Styles.h"

#include <system_error>

#include "core/Cp1256.h"
#include "core/Engine.h"
#include "core/SettingsFolder.h"

namespace zeloran {

const std::vector<Text> kStyleNames = {
    u"آية:نصي", u"آية:يدوي", u"أقواس", u"توثيق مع النص", u"حاشية سفلية",
    u"رقم التوثيق", u"رئيس", u"فرعي", u"نص",
};

const std::vector<Text> kShortcutExamplePrefixes = {
    u"غافر", u"غافر ", u"محمد رسول الله:", u"الفاتحة:", u"الفاتحة:", u"الفاتحة:", u"...:", u"...:", u"...:",
};

Styles::Styles(Engine& engine) : styleRows(1), shortcutRows(1), e_(engine) {}

void Styles::notifyChanged() {
  if (changed) changed();
}

std::optional<char16_t> unstorableInSettings(TextView text) {
  for (char16_t c : text)
    if (c != u'?' && cp1256::encode(c) == '?') return c;
  return std::nullopt;
}

Text unstorableMessage(char16_t c) {
  return Text(u"لا يمكن حفظ الحرف ") + u"\u00AB" + Text(1, c) + u"\u00BB" + u" في ملف الإعدادات" + u"\r\n" +
         u"فضلا استعمل حرفا آخر";
}

bool Styles::refusesForFile(const Text& text) {
  std::optional<char16_t> c = unstorableInSettings(text);
  // "|" parts the fields of a line: a text holding it would come back cut in two.
  if (!c && contains(text, kSettingsFieldSeparator)) c = kSettingsFieldSeparator[0];
  if (!c) return false;
  e_.ShowMessageBox(kUnstorableTitle, unstorableMessage(*c), 1, 0);
  notifyChanged();  // the box shows the text it held before
  return true;
}

bool Styles::setStyleFont(int row, const Text& text) {
  if (row < 0 || static_cast<size_t>(row) >= styleRows.size()) return false;
  if (styleRows[row].StyleFont == text) return true;
  if (refusesForFile(text)) return false;
  styleRows[row].StyleFont = text;
  if (e_.state.SettingsLoading) return true;
  const Text& font = styleRows[row].StyleFont;
  // A pasted line break is taken out; writing the text back raises this change again.
  if (contains(font, u"\r")) return setStyleFont(row, removeAll(font, u"\r"));
  if (font.empty()) return true;
  const bool refused = fontProbe && !fontProbe(font);
  styleRows[row].fontRefused = refused;
  if (refused) {
    notifyChanged();
    return true;
  }
  e_.state.SelectedRowIndex = row;
  StyleModify();
  return true;
}

void Styles::setStyleSize(int row, const Text& text) {
  if (row >= 0 && static_cast<size_t>(row) < styleRows.size()) styleRows[row].StyleSize = text;
}

void Styles::styleSizeKeyUp(int row) {
  if (e_.state.SettingsLoading || row < 0 || static_cast<size_t>(row) >= styleRows.size()) return;
  e_.state.SelectedRowIndex = row;
  styleRows[row].sizeRejected = false;
  double size = 0;
  if (!readNumber(styleRows[row].StyleSize, size)) {
    e_.ShowMessageBox(u"تنبيه", u"فضلا أدخل رقمًا", 1, 0);
    // The box is modal and other actions may have rebuilt the rows meanwhile.
    if (static_cast<size_t>(row) < styleRows.size()) styleRows[row].sizeRejected = true;
    return notifyChanged();
  }
  StyleModify();
}

void Styles::setStyleCheck(int row, int value) {
  if (row < 0 || static_cast<size_t>(row) >= styleRows.size() || styleRows[row].StyleCheck == value) return;
  styleRows[row].StyleCheck = value;
  // The toggle's click has no guard of its own; the modification checks SettingsLoading.
  e_.state.SelectedRowIndex = row;
  StyleModify();
}

void Styles::setLaColor(int row, int32_t colour) {
  if (row >= 0 && static_cast<size_t>(row) < styleRows.size()) styleRows[row].LaColor = colour;
}

void Styles::clickColourSwatch(int row) { e_.state.SelectedRowIndex = row; }

void Styles::clickFontChooser(int row) {
  e_.state.SelectedRowIndex = row;
  // The chooser writes a fresh font resource file there; an old one must not answer for it.
  std::error_code ec;
  std::filesystem::remove(std::filesystem::path(e_.state.SettingsFolder) / std::filesystem::path(kHafsFontsTempFolder) /
                              "temp.fot",
                          ec);
}

void Styles::setCheck8(int value) {
  if (Check8 == value) return;
  Check8 = value;
  SaveIt();
}

void Styles::setCheck9(int value) {
  if (Check9 == value) return;
  Check9 = value;
  SaveIt();
}

bool Styles::sessionStartOffered() const { return e_.ports.sessionStart != nullptr; }

bool Styles::startsWithSession() const { return e_.ports.sessionStart && e_.ports.sessionStart->enabled(); }

void Styles::setStartsWithSession(bool on) {
  SessionStart* start = e_.ports.sessionStart;
  if (!start || start->enabled() == on) return;
  if (!start->setEnabled(on)) {
    e_.ShowMessageBox(u"تنبيه",
                      Text(on ? u"تعذر إعداد تشغيل البرنامج مع بدء الجلسة" : u"تعذر إلغاء تشغيل البرنامج مع بدء الجلسة") +
                          u"\r\n" + start->place() + u"\r\n",
                      1, 0);
  }
  notifyChanged();
}

void Styles::selectOption1(int index) {
  if (index < 0 || index > 3 || Option1 == index) return;
  Option1 = index;
  SaveIt();
}

void Styles::selectOption2(int index) {
  if (index < 0 || index > 3 || Option2 == index) return;
  Option2 = index;
  SaveIt();
}

// Brackets and reference texts are saved when they are made, as the other edits are: the
// next load (closing the window, creating the styles) would otherwise drop them.
bool Styles::setBracket(int which, const Text& text) {
  if (which != 1 && which != 2) return false;
  Text& bracket = which == 1 ? OpenItOth : CloseItOth;
  if (bracket == text) return true;
  if (refusesForFile(text)) return false;
  bracket = text;
  SaveIt();  // nothing while a load runs
  return true;
}

bool Styles::setFooter(int which, const Text& text) {
  Text* footers[] = {&Footer1, &Footer2, &Footer3};
  if (which < 1 || which > 3) return false;
  if (*footers[which - 1] == text) return true;
  if (refusesForFile(text)) return false;
  *footers[which - 1] = text;
  AyahMethod = Footer1 + Footer2 + Footer3;
  SaveIt();
  return true;
}

bool Styles::setShortCut(int row, const Text& text) {
  if (row < 0 || static_cast<size_t>(row) >= shortcutRows.size()) return false;
  if (shortcutRows[row].ShortCut == text) return true;
  if (refusesForFile(text)) return false;
  if (!e_.state.SettingsLoading && refusesTakenShortcut(row, text)) return false;
  shortcutRows[row].ShortCut = text;
  if (e_.state.SettingsLoading || static_cast<size_t>(row) >= kShortcutExamplePrefixes.size()) return true;
  shortcutRows[row].Exa = kShortcutExamplePrefixes[row] + u" " + text;
  return true;
}

// A shortcut another command already uses would make the command text mean two things.
bool Styles::refusesTakenShortcut(int row, const Text& text) {
  if (trimBlanks(text).empty()) return false;  // a box emptied to type anew
  for (size_t j = 0; j < shortcutRows.size(); ++j) {
    if (static_cast<int>(j) == row || trimBlanks(shortcutRows[j].ShortCut) != trimBlanks(text)) continue;
    e_.ShowMessageBox(kUnstorableTitle, u"الاختصار \u00AB" + text + u"\u00BB مستعمل من قبل لـ: " + shortcutRows[j].Job +
                                            u"\r\nفضلا اختر اختصارا آخر",
                      1, 0);
    notifyChanged();  // the box shows the text it held before
    return true;
  }
  return false;
}

void Styles::clickMore(int panel) {
  if (panel != kPanelBrackets && panel != kPanelReference) return;
  panelShown[0] = panelShown[kPanelBrackets] = panelShown[kPanelReference] = false;
  panelShown[panel] = true;
  notifyChanged();
}

void Styles::closePanel(int panel) {
  if (panel < 0 || panel > 3) return;
  panelShown[panel] = false;
  notifyChanged();
  if (panel != kPanelShortcuts) return;
  for (size_t j = 0; j < shortcutRows.size() && j < e_.state.ShortcutTable.size(); ++j)
    e_.state.ShortcutTable[j] = shortcutRows[j].ShortCut;
  SaveIt();
}

void Styles::Command2() {
  panelShown[kPanelShortcuts] = true;
  // Only the heading shortcuts (rows 6-8) may be changed; the others are the command forms.
  for (size_t j = 0; j < shortcutRows.size(); ++j) shortcutRows[j].editable = j > 5;
  EXAMPLE = u"بعد كتابة الاختصار في برنامج " + e_.processorName() + u" " + u" ظلل ثم انسخ" + u"\r\n";
  notifyChanged();
}

}  // namespace zeloran
