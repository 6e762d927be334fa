// An engine with scripted ports over any word session, with a settings folder of its own.
#pragma once

#include "core/Engine.h"
#include "support/FakePorts.h"
#include "word/WordSession.h"

namespace zeloran::testing {

struct EngineOver {
  explicit EngineOver(WordSession& word);
  // The writer types `command` at the insertion point, selects it and copies it in the word
  // processor.
  void copyInEditor(const Text& command);
  TempFolder settingsFolder;
  FakeClipboard clipboard;
  FakeForeground foreground;
  ScriptedMessageBox messageBox;
  RecordingPlainBox plainBox;
  RecordingUrlOpener urls;
  RecordingTopmost topmost;
  RecordingWindows windows;
  Engine engine;
};

}  // namespace zeloran::testing
