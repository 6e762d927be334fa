#include "app/PageFonts.h"

#include <algorithm>
#include <cctype>

#include "app/Engine.h"

namespace fs = std::filesystem;

namespace zeloran {
namespace {

bool isTrueTypeFile(const fs::directory_entry& entry) {
  std::error_code ec;
  if (!entry.is_regular_file(ec)) return false;
  std::string ext = entry.path().extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".ttf";
}

}  // namespace

std::vector<fs::path> fontFilesOf(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (isTrueTypeFile(*it)) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  return files;
}

void registerProgramFonts(FontRegistry& registry, const fs::path& folder) {
  for (const fs::path& file : fontFilesOf(folder)) registry.registerFile(file);
  registry.publish();
}

bool pageFontsMissing(Engine& e, const fs::path& handFonts) {
  std::error_code ec;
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
  if (e_.ports.fonts) {
    std::vector<Text> families = e_.ports.fonts->families();
    if (!families.empty()) countFont = *std::min_element(families.begin(), families.end());
  }
  const std::vector<fs::path> files = fontFilesOf(folder_);
  Label1 = fromUtf8(std::to_string(files.size()));
  for (const fs::path& file : files) {
    registry_.registerFile(file);  // a file that cannot be registered is skipped
    List2.push_back(file.u16string());
    double left = 0;
    readNumber(Label1, left);
    Label1 = fromUtf8(std::to_string(static_cast<long long>(left) - 1));
    if (progress) progress();
  }
  registry_.publish();
  e_.state.PageFontsLoaded = true;
  return Outcome::Registered;
}

}  // namespace zeloran
