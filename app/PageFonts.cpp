/*
 * Chooses, fills and checks the folder of page fonts, and registers its files with a FontRegistry.
 * The start-up check asks the catalogue for one family, which stands for the whole set, and
 * reports whether the installer is needed. The installer then registers file by file, publishes
 * once at the end, and sets PageFontsLoaded only when no file failed. Folder errors go into error
 * codes and count as a missing folder or an empty list.
 */
#include "app/PageFonts.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "core/Engine.h"
#include "core/Urls.h"

namespace fs = std::filesystem;

namespace zeloran {
namespace {

// An entry whose type can't be read is skipped. The extension is lowered through unsigned char,
// since tolower is undefined for negative values.
bool isTrueTypeFile(const fs::directory_entry& entry) {
  std::error_code ec;
  if (!entry.is_regular_file(ec)) return false;
  std::string ext = entry.path().extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".ttf";
}

}  // namespace

fs::path pageFontFolder(const fs::path& programFolder, const fs::path& programFiles, bool programFilesWritable,
                        const fs::path& userData) {
  // Paths are compared as written, so two spellings of one folder count as different. With the
  // program in /opt/z/bin and its files in /opt/z/share/zeloran, the user's folder is taken, or
  // the program files' own when userData is empty.
  const bool besideTheProgram = programFiles == programFolder && programFilesWritable;
  if (besideTheProgram || userData.empty()) return programFiles / "HandFonts";
  return userData / "HandFonts";
}

bool canWriteIn(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  const fs::path probe = folder / ".zeloran-write-check";
  // The temporary stream closes at the end of this statement, before the probe is removed.
  const bool made = static_cast<bool>(std::ofstream(probe, std::ios::binary));
  fs::remove(probe, ec);
  return made;
}

bool ensurePageFontFolder(const fs::path& handFonts) {
  std::error_code ec;
  fs::create_directories(handFonts, ec);
  // The folder's presence decides, not the result of create_directories, which is also false when
  // the folder already existed.
  return fs::is_directory(handFonts, ec);
}

void openMushafFontsPage(Engine& e) {
  // Must be set before GoToStite, which opens whatever PendingUrl holds.
  e.state.PendingUrl = kMushafFontsPageUrl;
  if (!e.GoToStite())
    e.ShowMessageBox(u"تعذر فتح صفحة البرنامج",
                     u"لم يفتح أي متصفح صفحة البرنامج.\r\nافتح هذا العنوان في متصفحك:\r\n" + kMushafFontsPageUrl + u"\r\n", 1, 0);
}

std::vector<fs::path> fontFilesOf(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  // Subfolders are not entered. A folder that can't be opened gives an empty list, and an error
  // midway keeps the files found so far. Sorting follows because directory order is unspecified.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (isTrueTypeFile(*it)) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  return files;
}

void registerProgramFonts(FontRegistry& registry, const fs::path& folder) {
  for (const fs::path& file : fontFilesOf(folder)) registry.registerFile(file);
  registry.publish();
}

PageFontFolderFinding findPageFonts(Engine& e, const fs::path& handFonts) {
  PageFontFolderFinding f;
  std::error_code ec;
  f.folderFound = fs::is_directory(handFonts, ec);
  if (f.folderFound) f.fontFiles = fontFilesOf(handFonts).size();
  f.fontsUsable = !e.ports.fonts || e.ports.fonts->isInstalled(kPageFontFamily);  // no catalogue: usable
  return f;
}

Text PageFontFolderFinding::told() const {
  const Text usable = fontsUsable ? u"، والخطوط مثبتة يراها البرنامج" : u"، والخطوط لم تثبت بعد";
  if (!folderFound) return u"لم أجد هذا المجلد" + usable + u".";
  if (fontFiles == 0) return u"لم أجد في المجلد ملف خط ttf" + usable + u".";
  return u"وجدت في المجلد " + fromUtf8(std::to_string(fontFiles)) + u" من ملفات الخطوط" + usable + u".";
}

bool pageFontsMissing(Engine& e, const fs::path& handFonts) {
  std::error_code ec;
  // Without the folder there is nothing to install from, so the answer is false and
  // PageFontsLoaded keeps its value.
  e.state.HandFontsInstalled = fs::is_directory(handFonts, ec);
  if (!e.state.HandFontsInstalled) return false;
  // Without a font catalogue every family counts as usable.
  if (!e.ports.fonts || e.ports.fonts->isInstalled(kPageFontFamily)) {
    e.state.PageFontsLoaded = true;
    return false;
  }
  return true;
}

PageFontInstaller::PageFontInstaller(Engine& e, FontRegistry& registry, fs::path handFonts)
    : e_(e), registry_(registry), folder_(std::move(handFonts)) {
  e_.state.PageFontsLoaded = false;
}

PageFontInstaller::Outcome PageFontInstaller::Command2() {
  // Refreshes WordReady, which is tested below once the folder is known to exist.
  e_.CheckWordReady();
  std::error_code ec;
  if (!fs::is_directory(folder_, ec)) {
    e_.main.Command1();
    return Outcome::NoFolder;
  }
  if (e_.state.WordReady) {
    // A running word processor reads the fonts when it starts: it would not see these.
    e_.ShowMessageBox(kInstallerRefusedTitle,
                      Text(u"لن تظهر خطوط المصحف اليدوية إذا تم تثبيتها ") + u"وبرنامج الوورد يعمل" + u"\r\n" +
                          u"فضلا، أغلق برنامج الوورد ثم أعد تشغيل البرنامج" + u"\r\n",
                      1, 0);
    return Outcome::WordOpen;
  }
  if (show) show();
  // The count is drawn in the window's own font: the screen's first family by name may have
  // no digits at all.
  const std::vector<fs::path> files = fontFilesOf(folder_);
  Label1 = fromUtf8(std::to_string(files.size()));
  std::vector<fs::path> failed;
  for (const fs::path& file : files) {
    if (registry_.registerFile(file))
      List2.push_back(file.u16string());
    else
      failed.push_back(file);
    // The label itself holds the count, so it is read back and lowered after each file, failed
    // ones included: three files show 3, 2, 1, 0.
    double left = 0;
    readNumber(Label1, left);
    Label1 = fromUtf8(std::to_string(static_cast<long long>(left) - 1));
    if (progress) progress();
  }
  // Runs even after failures, so the files that did register are still published.
  registry_.publish();
  if (!failed.empty()) {
    // The verses of a page whose font is missing would come out as unreadable glyph codes:
    // the fonts are not taken as loaded, and the writer is told which file failed.
    e_.ShowMessageBox(kInstallerRefusedTitle,
                      u"تعذر تثبيت " + fromUtf8(std::to_string(failed.size())) + u" من ملفات خطوط المصحف اليدوية، أولها:" +
                          u"\r\n" + failed.front().filename().u16string() + u"\r\n" +
                          u"لن تكتب الآيات بالخط اليدوي حتى تثبت كلها" + u"\r\n",
                      1, 1);
    return Outcome::SomeFailed;
  }
  e_.state.PageFontsLoaded = true;
  return Outcome::Registered;
}

}  // namespace zeloran
