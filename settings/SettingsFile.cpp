// The settings file OpFile.c: Windows-1256, CR LF, 26 lines. The load fills the model line
// by line and stops quietly at the first line it cannot use, keeping what it set so far.
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "core/Cp1256.h"
#include "core/Engine.h"
#include "settings/ReplaceFile.h"
#include "settings/Styles.h"

namespace zeloran {
namespace {

const Text kDefaultLines[] = {
    u"KFGQPC Uthmanic Script HAFS|16|0|16711890|آية:نصي",
    u"NoFont|18|0|10495|آية:يدوي",
    u"Al-QuranAlKareemPlus|18|0|9803157|أقواس",
    u"Al-QuranAlKareemPlus|16|0|16711724|توثيق مع النص",
    u"Traditional Arabic|12|0|10495|حاشية سفلية",
    u"Al Vorn Cool|16|0|16711890|رقم التوثيق",
    u"Al OnWan|18|0|0|رئيس",
    u"AL OnWan Far|18|0|0|فرعي",
    u"Al-QuranAlKareemPlus|18|0|0|نص",
    u"*",
    u"1",
    u"0",
    u"2",
    u"2",
    u"{|}",
    u"[سورة |:|]",
    u"8 ",
    u"بحث عن آية|لا يوجد",
    u"كنابة الآية بالخط اليدوي|يدوي",
    u"كتابة كلمة البحث ففط|جزء",
    u"كتابة السورة كاملة|كاملة",
    u"كتابة الآية بالرقم|1",
    u"كتابة عدد من الآيات|1-3",
    u"عنوان رئيس|رئيس",
    u"عنوان فرعي|فرعي",
    u"نص|نص",
};

// Shortcut rows 0-2 always come out so, whatever the file holds for them.
const Text kSearchRowJob = u"بحث عن آية", kSearchRowShortcut = u"لا يوجد";
const Text kHandRowLine = u"كتابة الآية باخط اليدوي|يدوي";
const Text kPartRowLine = u"كتابة كلمة البحث ففط|جزء";
const Text kPartShortcut = u"جزء";

// Where the load stops.
struct LoadStopped {};

// Lines end at CR or CR LF; reading past the last line stops the load.
class LineReader {
 public:
  explicit LineReader(Text text) : text_(std::move(text)) {}
  Text next() {
    if (pos_ >= text_.size()) throw LoadStopped{};
    size_t end = text_.find(u'\r', pos_);
    if (end == Text::npos) end = text_.size();
    Text line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    if (pos_ < text_.size() && text_[pos_] == u'\n') ++pos_;
    return line;
  }

 private:
  Text text_;
  size_t pos_ = 0;
};

const Text& field(const std::vector<Text>& fields, size_t index) {
  if (index >= fields.size()) throw LoadStopped{};
  return fields[index];
}

int wholeNumber(const Text& text) {
  double value = 0;
  int result = 0;
  if (!readNumber(text, value) || !roundHalfEven(value, result)) throw LoadStopped{};
  return result;
}

int checkValue(const Text& text) {
  int value = wholeNumber(text);
  if (value != 0 && value != 1) throw LoadStopped{};
  return value;
}

int optionIndex(const Text& text) {
  int value = wholeNumber(text);
  if (value < 0 || value > 3) throw LoadStopped{};
  return value;
}

enum class ReadResult { Ok, Missing, Failed };

// Only a missing file in an existing folder counts as missing; a missing folder is a fault.
ReadResult readFile(const std::filesystem::path& file, Text& content) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec) && !ec) {
    return std::filesystem::is_directory(file.parent_path(), ec) ? ReadResult::Missing : ReadResult::Failed;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return ReadResult::Failed;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return ReadResult::Failed;
  content = cp1256::decode(bytes);
  return ReadResult::Ok;
}

Text fileText(const std::vector<Text>& lines) {
  Text text;
  for (const Text& line : lines) {
    text += line;
    text += u"\r\n";
  }
  return text;
}

// Lines joined with CR LF after each, in Windows-1256.
std::string fileBytes(const std::vector<Text>& lines) { return cp1256::encode(fileText(lines)); }

// The first text among `texts` holding a character that Windows-1256 lacks: it would be
// saved as "?" and read back as "?".
std::optional<Text> unstorableText(const std::vector<Text>& texts) {
  for (const Text& line : texts)
    for (const Text& text : split(line, u"|"))
      for (char16_t c : text)
        if (c != u'?' && cp1256::encode(c) == '?') return text;
  return std::nullopt;
}

constexpr size_t kDefaultStyleRows = 9, kDefaultShortcutRows = 9;
constexpr size_t kFirstDefaultShortcutLine = 17;

}  // namespace

bool WriteDefaultSettings(const std::filesystem::path& file) {
  return replaceFileContents(file, fileBytes(std::vector<Text>(std::begin(kDefaultLines), std::end(kDefaultLines))));
}

std::filesystem::path Styles::settingsFile() const {
  return std::filesystem::path(e_.state.SettingsFolder) / std::filesystem::path(u"OpFile.c");
}

void Styles::LoadIt() {
  e_.state.SettingsLoading = true;
  loadFrom(settingsFile());
  e_.state.SettingsLoading = false;
  notifyChanged();
}

void Styles::loadFrom(const std::filesystem::path& file) {
  Text content;
  ReadResult read = readFile(file, content);
  if (read == ReadResult::Missing) {
    // Written once; a file that still cannot be read stops the load rather than looping.
    if (!WriteDefaultSettings(file)) return;
    read = readFile(file, content);
  }
  if (read != ReadResult::Ok) return;
  // What a damaged file leaves unread keeps its default, not the window's design values (no
  // shortcuts at all, which every later save would write back).
  if (!defaultsApplied_) {
    defaultsApplied_ = true;
    loadText(fileText(std::vector<Text>(std::begin(kDefaultLines), std::end(kDefaultLines))));
  }
  loadText(std::move(content));
}

void Styles::loadText(Text content) {
  LineReader lines(std::move(content));
  try {
    styleRows.resize(1);
    styleRows[0].fontEditable = true;
    size_t k = 0;
    for (Text line = lines.next(); line != u"*"; line = lines.next()) {
      std::vector<Text> f = split(line, u"|");
      setStyleFont(static_cast<int>(k), field(f, 0));
      setStyleSize(static_cast<int>(k), field(f, 1));
      setStyleCheck(static_cast<int>(k), checkValue(field(f, 2)));
      setLaColor(static_cast<int>(k), wholeNumber(field(f, 3)));
      styleRows[k].StyleCaption = field(f, 4);
      styleRows.push_back(styleRows[0]);  // a new row starts as a copy of row 0
      ++k;
    }
    if (k == 0) throw LoadStopped{};  // row 0 is part of the window and cannot go
    styleRows.pop_back();               // the row that received no line
    if (styleRows.size() < 2) throw LoadStopped{};
    styleRows[0].fontEditable = styleRows[1].fontEditable = false;

    setCheck8(checkValue(lines.next()));
    setCheck9(checkValue(lines.next()));
    selectOption1(optionIndex(lines.next()));
    selectOption2(optionIndex(lines.next()));

    std::vector<Text> brackets = split(lines.next(), u"|");
    OpenItOth = field(brackets, 0);
    CloseItOth = field(brackets, 1);
    std::vector<Text> reference = split(lines.next(), u"|");
    for (int i = 0; i < 3; ++i) setFooter(i + 1, field(reference, i));

    shortcutRows.resize(1);
    Text countLine = lines.next();
    shortcutRows[0].Job = kSearchRowJob;
    setShortCut(0, kSearchRowShortcut);
    shortcutRows[0].Exa = kShortcutExamplePrefixes[0];
    lines.next();  // row 0's own line is never used
    double count = 0;
    if (!readNumber(countLine, count)) throw LoadStopped{};
    for (int j = 0; j <= count - 1; ++j) {
      Text line = lines.next();
      if (j == 0) line = kHandRowLine;
      if (j == 1) line = kPartRowLine;
      std::vector<Text> f = split(line, u"|");
      const size_t row = j + 1;
      shortcutRows.push_back(shortcutRows[0]);
      shortcutRows[row].Job = field(f, 0);
      setShortCut(static_cast<int>(row), field(f, 1));
      if (row >= e_.state.ShortcutTable.size()) throw LoadStopped{};
      e_.state.ShortcutTable[row] = f[1];
      if (row >= kShortcutExamplePrefixes.size()) throw LoadStopped{};
      shortcutRows[row].Exa = kShortcutExamplePrefixes[row] + u" " + f[1];
    }
  } catch (const LoadStopped&) {
    // The load ends where it is; what it set stays.
  }
}

void Styles::SaveIt() {
  if (e_.state.SettingsLoading) return;
  std::vector<Text> lines;
  for (const StyleRow& r : styleRows)
    lines.push_back(join({r.StyleFont, r.StyleSize, decimal(r.StyleCheck), decimal(r.LaColor), r.StyleCaption}, u"|"));
  lines.push_back(u"*");
  lines.push_back(decimal(Check8));
  lines.push_back(decimal(Check9));
  lines.push_back(decimal(Option1.value_or(0)));
  lines.push_back(decimal(Option2.value_or(0)));
  lines.push_back(OpenItOth + u"|" + CloseItOth);
  lines.push_back(join({Footer1, Footer2, Footer3}, u"|"));
  if (shortcutRows.size() > 2) setShortCut(2, kPartShortcut);
  std::vector<Text> shortcutLines;
  for (const ShortcutRow& r : shortcutRows) shortcutLines.push_back(r.Job + u"|" + r.ShortCut);
  if (defaultsApplied_) {
    // A loaded window that a damaged file left short of rows still saves a whole file: the
    // rows it lacks are saved with their defaults.
    for (size_t k = styleRows.size(); k < kDefaultStyleRows; ++k)
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(k), kDefaultLines[k]);
    for (size_t k = shortcutLines.size(); k < kDefaultShortcutRows; ++k)
      shortcutLines.push_back(kDefaultLines[kFirstDefaultShortcutLine + k]);
  }
  lines.push_back(u" " + decimal(static_cast<long long>(shortcutLines.size()) - 1) + u" ");
  lines.insert(lines.end(), shortcutLines.begin(), shortcutLines.end());

  // The file stays in Windows-1256, which other programs read: a text it cannot hold keeps
  // the old file, and the user is told which text it is.
  if (std::optional<Text> text = unstorableText(lines)) {
    notifyChanged();
    e_.ShowMessageBox(u"تنبيه", u"لم تحفظ التغييرات: النص \"" + *text +
                                    u"\" فيه حرف لا يحفظه ملف الإعدادات", 1, 1);
    return;
  }
  const bool saved = replaceFileContents(settingsFile(), fileBytes(lines));
  notifyChanged();
  if (saved)
    e_.ShowMessageBox(u"تنبيه", u"تم حفظ التغييرات", 4, 0);
  else  // never report a save that did not happen; the old file is still whole
    e_.ShowMessageBox(u"تنبيه", u"تعذر حفظ التغييرات", 1, 1);
}

}  // namespace zeloran
