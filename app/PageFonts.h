// The hand-written Mushaf page fonts: the font steps of the start-up checks and the
// installer (QuranFontInstaller) that registers the font files of the HandFonts folder for
// the current login. The Qt installer window shows the count; the tests drive this model.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "core/Text.h"

namespace zeloran {

class Engine;
class FontRegistry;

inline const Text kPageFontFamily = u"QCF_P001";  // one family of the set, as the check uses it
inline const Text kInstallerTitle = u"تثبيت خطوط المصحف اليدوية";
inline const Text kInstallerInitialCount = u"عدد الخطوط";
inline const Text kInstallerRefusedTitle = u"خطأ في تثبيت الخطوط";
inline const Text kInstallerPurpose =
    u"يثبّت خطوط صفحات المصحف المكتوبة باليد (QCF_P001 وأخواتها) لجلستك هذه، "
    u"فيكتب البرنامج الآيات بخط المصحف في المستند.";
inline const Text kInstallerFolderCaption = u"ضع ملفات الخطوط (ttf) في هذا المجلد:";

inline const Text kInstallerSourceCaption = u"تُنزَّل هذه الخطوط من صفحة البرنامج، ثم توضع ملفاتها في المجلد أعلاه.";

// The folder the page fonts are read from. Beside the program (`programFiles`/HandFonts) when
// the program runs from its own folder and the writer can add files there: a build, or the
// per-user Windows install. Otherwise, installed as a package (the program files in
// share/zeloran) or in a folder the writer cannot write, the writer's own `userData`/HandFonts;
// beside the program again when no user folder is known. One folder only, so that the installer
// names every place it reads.
std::filesystem::path pageFontFolder(const std::filesystem::path& programFolder,
                                     const std::filesystem::path& programFiles, bool programFilesWritable,
                                     const std::filesystem::path& userData);

// Whether a file can be made in the folder: made and removed again.
bool canWriteIn(const std::filesystem::path& folder);

// Creates the page-font folder where it is missing. False when it cannot be made.
bool ensurePageFontFolder(const std::filesystem::path& handFonts);

// Opens the program's page for the Mushaf fonts in the browser; where none opens it, the
// writer is given the address.
void openMushafFontsPage(Engine& e);

// What the installer finds in its folder, told in one line: the folder missing, no font
// files in it, or how many files there are and whether the page fonts are usable already.
struct PageFontFolderFinding {
  bool folderFound = false;
  std::size_t fontFiles = 0;
  bool fontsUsable = false;  // the family QCF_P001 is available
  Text told() const;
};
PageFontFolderFinding findPageFonts(Engine& e, const std::filesystem::path& handFonts);

// The font files of a folder matching "*.ttf" (letter case aside), by name.
std::vector<std::filesystem::path> fontFilesOf(const std::filesystem::path& folder);

// The program's own fonts (the program folder's `fonts`), each registered; failures are not
// looked at.
void registerProgramFonts(FontRegistry& registry, const std::filesystem::path& folder);

// The page-font check: HandFontsInstalled is whether the page font folder exists;
// PageFontsLoaded is set when the family is already usable. True when the installer must run.
bool pageFontsMissing(Engine& e, const std::filesystem::path& handFonts);

class PageFontInstaller {
 public:
  // The window's load: PageFontsLoaded is false until the registration ends.
  PageFontInstaller(Engine& e, FontRegistry& registry, std::filesystem::path handFonts);

  enum class Outcome {
    Registered,  // every file was registered
    SomeFailed,  // a file could not be registered: told, PageFontsLoaded stays false
    NoFolder,    // the font folder is missing: the command engine's search ran instead
    WordOpen,    // the word processor has a document: the message was shown, the program ends
  };

  // The install action (Command2).
  Outcome Command2();

  Text Label1 = kInstallerInitialCount;  // the count of files still to register
  std::vector<Text> List2;                // the registered files, full paths, in order

  Engine& engine() const { return e_; }
  const std::filesystem::path& folder() const { return folder_; }

  std::function<void()> show;      // step 4: the window appears
  std::function<void()> progress;  // after each file: the count is drawn, pending events run

 private:
  Engine& e_;
  FontRegistry& registry_;
  std::filesystem::path folder_;
};

}  // namespace zeloran
