// Hears the office's undo manager of a document: each undo context left there (as an
// editor, ours among them, ends one insertion) is reported with its title. For timing an
// insertion from outside the program without touching the writer's clipboard.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Text.h"

namespace zeloran::office {

class UndoContextWatch {
 public:
  // Listens to the undo manager of the office's current text document on the pipe; `left`
  // runs on a thread of the office bridge.
  UndoContextWatch(const std::string& pipeName, std::function<void(Text title)> left);
  ~UndoContextWatch();
  UndoContextWatch(const UndoContextWatch&) = delete;
  UndoContextWatch& operator=(const UndoContextWatch&) = delete;
  bool listening() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace zeloran::office
