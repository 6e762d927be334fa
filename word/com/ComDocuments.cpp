// Word's documents over COM: a new document, one from a template, an opened file, the recent
// files and the application's window. Each way to a document starts a Word of its own, as
// CreateObject("Word.Application") does, so that it never lands in a Word the writer is
// using for something else.
#include <objbase.h>
#include <windows.h>

#include "word/com/ComWordSession.h"

namespace zeloran::com {
namespace {

constexpr long kDoNotSaveChanges = 0;  // wdDoNotSaveChanges

// Quits a Word started by the session; a Word that is gone already is no failure here.
void quit(const Dispatch& word) {
  try {
    word.call(L"Quit", {Variant::i4(kDoNotSaveChanges)});
  } catch (const WordError&) {
  }
}

Variant pathValue(const std::filesystem::path& file) { return Variant::text(file.u16string()); }

}  // namespace

Dispatch ComWordSession::startWord(bool visible) {
  checkThread();
  if (!start_) throw WordError(kWordGone, "no Word can be started");
  Dispatch word = start_();
  if (visible) {
    try {
      word.put(L"Visible", Variant::boolean(true));
    } catch (const WordError&) {
      quit(word);
      throw;
    }
  }
  return word;
}

void ComWordSession::adoptAfter(Dispatch started, const std::function<void(const Dispatch&)>& step) {
  try {
    step(started);
  } catch (const WordError&) {
    // A visible Word without the document asked for would be left for the writer to close.
    quit(started);
    throw;
  }
  application_ = std::move(started);
}

void ComWordSession::newDocument() {
  adoptAfter(startWord(true), [](const Dispatch& word) { word.object(L"Documents").call(L"Add"); });
}

void ComWordSession::newDocumentFromTemplate(const std::filesystem::path& file) {
  // Based on the template (NewTemplate false), of the blank-document type (0).
  adoptAfter(startWord(true), [&](const Dispatch& word) {
    word.object(L"Documents").call(L"Add", {pathValue(file), Variant::boolean(false), Variant::i4(0)});
  });
  // A book template opens with its table of contents: the writer starts after it, not in
  // its title.
  endKey(MoveUnit::Story, false);
}

void ComWordSession::openDocument(const std::filesystem::path& file) {
  adoptAfter(startWord(true), [&](const Dispatch& word) { word.object(L"Documents").call(L"Open", {pathValue(file)}); });
}

std::vector<RecentFile> ComWordSession::recentFiles() {
  const Dispatch word = startWord(false);
  std::vector<RecentFile> files;
  try {
    const Dispatch list = word.object(L"RecentFiles");
    const long count = list.get(L"Count").asLong();
    for (long i = 1; i <= count; ++i) {
      const Dispatch entry = list.object(L"Item", {Variant::i4(i)});
      const Text folder = entry.get(L"Path").asText();
      Text name = entry.get(L"Name").asText();
      // The entry's folder, a backslash, its name.
      const Text full = folder + u"\\" + name;
      files.push_back(RecentFile{std::filesystem::path(full), std::move(name)});
    }
  } catch (const WordError&) {
    quit(word);
    throw;
  }
  quit(word);
  return files;
}

void ComWordSession::showApplication() { application().put(L"Visible", Variant::boolean(true)); }

}  // namespace zeloran::com
