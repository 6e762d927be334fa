#include "app/StartWindow.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "core/Engine.h"
#include "app/PageFonts.h"
#include "word/Writer.h"
#include "settings/Styles.h"
#include "word/WordSession.h"

namespace zeloran {
namespace {

// Marks a way under way for as long as it runs.
class Busy {
 public:
  explicit Busy(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~Busy() { flag_ = was_; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  bool& flag_;
  bool was_;
};

// Runs a step whose failure is skipped: the remaining steps run.
template <class Step>
void skippingFailure(Step&& step) {
  try {
    step();
  } catch (const WordError&) {
  }
}

const Text kPathTitle = u"خطأ في مسار الملف";

}  // namespace

Text recentFileCaption(Text name) {
  // Only the last extension goes: dots inside the name are the writer's own.
  const std::size_t dot = name.rfind(u'.');
  if (dot != Text::npos && dot > 0) name.erase(dot);
  return name;
}

namespace {

// Indices of the entries of `texts` that at least one other entry equals, by equal text.
std::map<Text, std::vector<std::size_t>> clashes(const std::vector<Text>& texts, const std::vector<std::size_t>& among) {
  std::map<Text, std::vector<std::size_t>> groups;
  for (std::size_t i : among) groups[texts[i]].push_back(i);
  std::erase_if(groups, [](const auto& g) { return g.second.size() < 2; });
  return groups;
}

// The last `depth` folders of the file's folder, the nearest last ("2023/books").
Text folderTail(const std::filesystem::path& file, std::size_t depth) {
  std::vector<std::filesystem::path> folders;
  for (const std::filesystem::path& part : file.parent_path().relative_path()) folders.push_back(part);
  std::filesystem::path tail;
  for (std::size_t i = folders.size() > depth ? folders.size() - depth : 0; i < folders.size(); ++i) tail /= folders[i];
  return tail.u16string();
}

std::size_t folderDepth(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path().relative_path();
  return static_cast<std::size_t>(std::distance(folder.begin(), folder.end()));
}

}  // namespace

std::vector<Text> recentFileCaptions(const std::vector<RecentFile>& files) {
  std::vector<Text> captions;
  for (const RecentFile& f : files) captions.push_back(recentFileCaption(f.name));
  std::vector<std::size_t> all(files.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  for (const auto& [caption, group] : clashes(captions, all))
    for (std::size_t i : group) captions[i] = files[i].name;
  for (const auto& [name, group] : clashes(captions, all)) {
    // The fewest folders that tell the group apart; the whole folder when nothing does (the
    // same file listed twice).
    std::size_t deepest = 0;
    for (std::size_t i : group) deepest = std::max(deepest, folderDepth(files[i].path));
    std::vector<Text> tails(files.size());
    for (std::size_t depth = 1; depth <= std::max<std::size_t>(deepest, 1); ++depth) {
      for (std::size_t i : group) tails[i] = folderTail(files[i].path, depth);
      if (clashes(tails, group).empty()) break;
    }
    for (std::size_t i : group)
      if (!tails[i].empty()) captions[i] = name + u" (" + tails[i] + u")";
  }
  return captions;
}

StartWindow::StartWindow(Engine& engine, std::filesystem::path dataFolder, WordSession* documents)
    : e_(engine), data_(std::move(dataFolder)), documents_(documents ? documents : engine.ports.word) {}

void StartWindow::notify() {
  if (changed) changed();
}

void StartWindow::show() {
  e_.MakeTopmost(WindowName::RecentFiles);
  visible = true;
  startUpPicture = true;
  notify();
}

void StartWindow::offerWays() {
  startUpPicture = false;
  notify();
}

void StartWindow::hide() {
  visible = false;
  notify();
}

void StartWindow::documentAppeared() {
  if (!visible || busy_ || waitShown || chooserWaitShown) return;
  if (!e_.CheckWordReady()) return;
  goOnWithOpenDocument();
}

void StartWindow::showWait(bool shown) {
  waitShown = shown;
  notify();
}

// Every way that makes or opens a document asks the word processor first: the answer is
// the one of the moment of the click. A document the writer opened meanwhile is offered
// for work, so that the start window is never a dead end.
bool StartWindow::refuseWhenADocumentIsOpen(bool clearReady) {
  if (!e_.CheckWordReady()) return false;
  e_.ShowMessageBox(kDocumentOpenTitle, kDocumentOpenQuestion, 2, 0);
  if (e_.state.messageAnswer == MessageAnswer::Ok) {
    goOnWithOpenDocument();
    return true;
  }
  if (clearReady) e_.state.WordReady = false;
  return true;
}

void StartWindow::goOnWithOpenDocument() {
  visible = false;
  enabled = true;
  chooserShown = false;
  chooserWaitShown = false;
  waitShown = false;
  notify();
  if (startWork) startWork();
}

// A way that made no document: the user is told and the start window is offered again.
void StartWindow::failed(const Text& title, const Text& text) {
  waitShown = false;
  chooserWaitShown = false;
  visible = true;
  enabled = true;
  notify();
  e_.ShowMessageBox(title, text, 1, 0);
}

void StartWindow::newDocument() {
  Busy busy(busy_);
  if (refuseWhenADocumentIsOpen(true)) return;
  visible = false;
  showWait(true);
  WordSession& word = *documents_;
  try {
    word.newDocument();
    word.showApplication();
  } catch (const WordError&) {
    failed(u"تنبيه", u"تعذر إنشاء مستند جديد في معالج النصوص\r\n");
    return;
  }
  skippingFailure([&] { word.rtlPara(); });
  skippingFailure([&] { word.activate(); });
  e_.styles.StyleCreat();
  // The writer starts typing Arabic in the program's body style, not the office's defaults.
  skippingFailure([&] { word.arabicPara(writer::kBodyStyle); });
  waitShown = false;
  visible = false;
  notify();
  if (startWork) startWork();
}

void StartWindow::chooseTemplate() {
  Busy busy(busy_);
  if (refuseWhenADocumentIsOpen(true)) return;
  e_.MakeTopmost(WindowName::BookTemp);
  enabled = false;
  chooserShown = true;
  chooserWaitShown = false;
  notify();
}

void StartWindow::makeTemplateDocument(int picture) {
  Busy busy(busy_);
  if (picture < 0 || picture >= static_cast<int>(kBookTemplates.size())) return;
  chosenTemplate = data_ / kBookTemplates[picture];
  chooserWaitShown = true;
  notify();
  WordSession& word = *documents_;
  try {
    word.newDocumentFromTemplate(chosenTemplate);
  } catch (const WordError&) {
    // Without the document the later steps have nothing to work on: say so and stay.
    chooserShown = false;
    failed(kPathTitle, u"لم أتمكن من فتح القالب\r\n" + chosenTemplate.filename().u16string());
    return;
  }
  skippingFailure([&] { word.showApplication(); });
  skippingFailure([&] { word.activate(); });
  // The insertion point goes to the end of the template's text.
  skippingFailure([&] { word.wholeStory(); });
  skippingFailure([&] { word.moveDown(MoveUnit::Line, 1); });
  skippingFailure([&] { word.switchKeyboardToArabic(); });
  visible = false;
  e_.styles.StyleCreat();
  if (startWork) startWork();
  closeChooser();
}

void StartWindow::closeChooser() {
  chooserShown = false;
  chooserWaitShown = false;
  enabled = true;
  notify();
}

void StartWindow::listRecentFiles() {
  Busy busy(busy_);
  if (height > 1900) return;  // the list is shown already
  if (refuseWhenADocumentIsOpen(false)) return;
  std::vector<RecentFile> files;
  try {
    files = e_.word().recentFiles();
  } catch (const WordError&) {
    e_.ShowMessageBox(u"تنبيه", u"لم أصل إلى معالج النصوص لأقرأ قائمة ملفاته السابقة\r\n", 1, 0);
    return;
  }
  if (files.empty()) {
    e_.ShowMessageBox(u"تنبيه", u"لا توجد ملفات سابقة في معالج النصوص\r\n", 1, 0);
    return;
  }
  if (files.size() > static_cast<std::size_t>(kMaxRows)) files.resize(kMaxRows);
  // Names are told apart among the rows shown, not against files left out of the list.
  const std::vector<Text> captions = recentFileCaptions(files);
  rows.clear();
  rowTops.clear();
  List1.clear();
  for (std::size_t i = 0; i < files.size(); ++i) {
    List1.push_back(files[i].path);
    rows.push_back(captions[i]);
    rowTops.push_back(rowTops.empty() ? kRowTop : rowTops.back() + kRowHeight + kRowGap);
    height = rowTops.back() + kRowHeight + 150;
    notify();
    if (e_.ports.windows) e_.ports.windows->processEvents();  // the rows show one by one
  }
  height = rowTops.back() + kRowHeight + 150;
  if (height < 4000) height = 4380;
  notify();
}

void StartWindow::openRecentFile(int row) {
  Busy busy(busy_);
  if (row < 0 || row >= static_cast<int>(List1.size())) return;
  if (refuseWhenADocumentIsOpen(false)) return;
  visible = false;
  enabled = false;
  showWait(true);
  WordSession& word = *documents_;
  try {
    word.openDocument(List1[row]);
    word.showApplication();
  } catch (const WordError&) {
    failed(kPathTitle, u"لم أتمكن من إيجاد الملف\r\n");
    return;
  }
  skippingFailure([&] { word.activate(); });
  showWait(false);
  if (startWork) startWork();
}

void StartWindow::openWebPage() { openMushafFontsPage(e_); }

}  // namespace zeloran
