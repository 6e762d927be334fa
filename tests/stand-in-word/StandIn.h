// The stand-in Word's state behind its automation objects: the in-memory document that the
// calls are carried out on, the undo record in progress, the document's read-back file and
// what its window shows.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "word/memory/MemoryDocument.h"

struct IDispatch;

namespace zeloran::standin {

class Object;

class StandIn {
 public:
  // `documentJson` empty: no read-back file.
  explicit StandIn(std::filesystem::path documentJson);
  // Writes the read-back file for the first time: a reader may take its presence to mean
  // that the stand-in is up.
  void publish();

  MemoryDocument& document() { return document_; }

  // Word's UndoRecord. An ended record stays open to Document.Undo until the document
  // changes again or another record starts: the memory document takes a group back only
  // while it is open, and the calls that reach Document.Undo change nothing.
  void startRecord(const Text& name);
  void endRecord();
  void closeEndedRecord();
  bool takeBackEndedRecord();
  // A record that has just ended counts as ended here, though Undo may still take it back.
  bool recordOpen() const { return recordDepth_ > (recordEnded_ ? 1 : 0); }

  // After every call: the read-back file and the window follow a changed document.
  void afterCall();
  // Called by the stand-in itself after it changed the document as a writer would.
  void documentChanged() { afterCall(); }
  std::uint64_t changes() const { return changes_; }
  std::uint64_t calls() const { return calls_; }
  std::chrono::steady_clock::time_point lastCall() const { return lastCall_; }
  const std::string& json() const { return json_; }

  // The active window's caption: "DocumentN" for a new document, an opened file's name.
  Text caption() const;
  void newDocumentMade() { ++newDocuments_; }

  // Application.Quit: the server ends once the call has returned.
  void requestQuit();
  void onQuit(std::function<void()> quit) { quit_ = std::move(quit); }
  // The window redraws and retitles itself on a change.
  void onChange(std::function<void()> changed) { changed_ = std::move(changed); }
  bool visible() const { return visible_; }
  void setVisible(bool visible);
  void onVisible(std::function<void(bool)> show) { show_ = std::move(show); }

  // The list templates of ListGalleries(gallery).ListTemplates(index): level 1 of each,
  // kept as Word keeps a gallery's templates.
  ListLevelFormat& listTemplate(long gallery, long index) { return listTemplates_[{gallery, index}]; }

  std::set<Object*> live;  // every automation object alive
  // The stand-in's own object behind an automation reference handed back to it (same
  // apartment: the reference is the object itself), or null for anything else.
  Object* ours(IDispatch* reference) const;

 private:
  MemoryDocument document_;
  std::filesystem::path jsonFile_;
  std::string json_;
  std::uint64_t changes_ = 0, calls_ = 0;
  std::chrono::steady_clock::time_point lastCall_ = std::chrono::steady_clock::now();
  int recordDepth_ = 0;
  bool recordEnded_ = false;
  int newDocuments_ = 1;
  bool visible_ = true;
  std::map<std::pair<long, long>, ListLevelFormat> listTemplates_;
  std::function<void()> quit_, changed_;
  std::function<void(bool)> show_;
};

// Replaces `file` with `text` whole: a reader sees the old content or the new, never a part.
void writeAtomically(const std::filesystem::path& file, const std::string& text);

}  // namespace zeloran::standin
