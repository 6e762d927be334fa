// The in-memory word processor's documents: new, from a template, opened, the recent files
// and the application's window.
#include <algorithm>

#include "word/memory/MemoryDocument.h"

namespace zeloran {

namespace {
// openDocument cuts the list to this length; setRecentFiles stores what it is given.
constexpr std::size_t kRecentFilesKept = 50;
}

// What belongs to the application and its open file, not to the content, so undo groups do not
// restore it.
struct MemoryDocument::Application {
  std::vector<RecentFile> recent;
  std::filesystem::path documentFile, templateFile;
  PageSetup page;
  bool visible = false;
  std::optional<TableOfContents> contents;
};

std::shared_ptr<MemoryDocument::Application> MemoryDocument::newApplication() {
  return std::make_shared<Application>();
}

// The content goes first, with its undo state. Then the file names, page setup and table of
// contents return to their defaults, while the recent files and the window's visibility carry
// over.
void MemoryDocument::newDocument() {
  checkApplication();
  replaceContent();
  *app_ = Application{std::move(app_->recent), {}, {}, {}, app_->visible};
}

void MemoryDocument::newDocumentFromTemplate(const std::filesystem::path& file) {
  checkApplication();
  std::error_code error;
  // Checked before newDocument, so a missing template leaves the current document as it was.
  if (!std::filesystem::is_regular_file(file, error))
    throw WordError(kWordOtherFailure, "The template cannot be found: " + toUtf8(file.u16string()));
  // Must come before the path is stored, because it clears both file names.
  newDocument();
  app_->templateFile = file;
}

// Opening records the path and starts from empty content. A missing file throws before anything is
// replaced.
void MemoryDocument::openDocument(const std::filesystem::path& file) {
  checkApplication();
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error))
    throw WordError(kWordOtherFailure, "The file cannot be found: " + toUtf8(file.u16string()));
  newDocument();
  app_->documentFile = file;
  std::vector<RecentFile>& recent = app_->recent;
  // Removing an equal path first moves a reopened file to the front instead of listing it twice.
  std::erase_if(recent, [&](const RecentFile& r) { return r.path == file; });
  recent.insert(recent.begin(), RecentFile{file, file.filename().u16string()});
  if (recent.size() > kRecentFilesKept) recent.resize(kRecentFilesKept);
}

// Returns a copy, so the caller's list does not change when files are opened later.
std::vector<RecentFile> MemoryDocument::recentFiles() {
  checkApplication();
  return app_->recent;
}

void MemoryDocument::showApplication() {
  checkApplication();
  app_->visible = true;
}

// Like the other plain setters here it skips checkApplication, so it works on a closed application
// and is not counted.
void MemoryDocument::setRecentFiles(std::vector<RecentFile> files) { app_->recent = std::move(files); }
void MemoryDocument::setPageSetup(const PageSetup& page) { app_->page = page; }
const PageSetup& MemoryDocument::pageSetup() const { return app_->page; }
void MemoryDocument::setTableOfContents(const TableOfContents& contents) { app_->contents = contents; }
const std::optional<TableOfContents>& MemoryDocument::tableOfContents() const { return app_->contents; }
const std::filesystem::path& MemoryDocument::documentFile() const { return app_->documentFile; }
const std::filesystem::path& MemoryDocument::templateFile() const { return app_->templateFile; }
bool MemoryDocument::applicationVisible() const { return app_->visible; }

}  // namespace zeloran
