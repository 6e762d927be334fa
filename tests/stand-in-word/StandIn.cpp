/*
 * Compares the document's JSON after each call with the last copy, and only on a difference
 * rewrites the file and tells the window. An ended undo record stays pending in recordEnded_ until
 * the next start, end, change or take-back settles it. Callbacks that are not set are skipped.
 */
#include "stand-in-word/StandIn.h"

#include "stand-in-word/Automation.h"

#include <windows.h>

#include <fstream>
#include <stdexcept>

namespace zeloran::standin {

// json_ is made from document_, so document_ must stay declared before it.
StandIn::StandIn(std::filesystem::path documentJson)
    : jsonFile_(std::move(documentJson)), json_(document_.toJson()) {}

void StandIn::publish() {
  if (!jsonFile_.empty()) writeAtomically(jsonFile_, json_);
}

void StandIn::startRecord(const Text& name) {
  // Otherwise the new group would open inside the one that has ended.
  closeEndedRecord();
  document_.beginUndoGroup(name);
  ++recordDepth_;
}

void StandIn::endRecord() {
  closeEndedRecord();
  if (recordDepth_ == 0) return;  // Word ignores an end without a start
  recordEnded_ = true;
}

void StandIn::closeEndedRecord() {
  if (!recordEnded_) return;
  recordEnded_ = false;
  --recordDepth_;
  document_.endUndoGroup();
}

bool StandIn::takeBackEndedRecord() {
  // With an inner record ended inside an outer one the depth is 2: the inner is closed and kept,
  // and the answer is false.
  if (!recordEnded_ || recordDepth_ != 1) {
    // Only a whole record just ended can be taken back here; the rest of Word's undo list
    // is not kept.
    closeEndedRecord();
    return false;
  }
  recordEnded_ = false;
  recordDepth_ = 0;
  document_.cancelUndoGroup();
  return true;
}

void StandIn::afterCall() {
  ++calls_;
  lastCall_ = std::chrono::steady_clock::now();
  std::string now = document_.toJson();
  if (now == json_) return;
  json_ = std::move(now);
  ++changes_;
  closeEndedRecord();
  if (!jsonFile_.empty()) writeAtomically(jsonFile_, json_);
  if (changed_) changed_();
}

Object* StandIn::ours(IDispatch* reference) const {
  // Compares addresses only, so a foreign reference is never called.
  for (Object* object : live)
    if (reference && static_cast<IDispatch*>(object) == reference) return object;
  return nullptr;
}

Text StandIn::caption() const {
  const std::filesystem::path& file = document_.documentFile();
  if (!file.empty()) return file.filename().u16string();
  return u"Document" + decimal(newDocuments_);
}

void StandIn::requestQuit() {
  if (quit_) quit_();
}

void StandIn::setVisible(bool visible) {
  visible_ = visible;
  if (show_) show_(visible);
}

void writeAtomically(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::path temporary = file;
  temporary += L".writing";
  {
    // The inner block closes the stream before the move, as Windows will not rename a file held
    // open this way.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
  }
  if (!MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    throw std::runtime_error("cannot replace " + file.string());
}

}  // namespace zeloran::standin
