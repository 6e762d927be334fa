// Scripted stand-ins for the outside world, shared by the tests, the benchmarks and the
// command line's headless run.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/Ports.h"

namespace zeloran::testing {

class FakeClipboard : public Clipboard {
 public:
  Text text;
  uint64_t copies = 0;
  bool busy = false;  // every call throws ClipboardBusy while set
  // The writer copies a text (the same text twice is two copies).
  void copy(const Text& t) {
    text = t;
    ++copies;
  }
  bool madeInWord = true;  // false: the copy came from another program
  Text readText() override;
  uint64_t copyCount() override;
  bool madeInWordProcessor() override { return madeInWord; }
};

class FakeForeground : public ForegroundWindow {
 public:
  Text windowTitle = u"Document1 - Word";
  std::optional<Box> window;  // where the word processor's window is
  Text title() override { return windowTitle; }
  std::optional<Box> wordWindow() override { return window; }
};

class ScriptedMessageBox : public MessageBoxView {
 public:
  std::vector<MessageBoxRequest> shown;
  std::deque<MessageAnswer> answers;  // taken in order; when empty, the first button's answer
  MessageAnswer run(const MessageBoxRequest& request) override;
};

class RecordingPlainBox : public PlainMessageBox {
 public:
  std::vector<Text> shown;
  void show(const Text& text, const Text& caption) override { shown.push_back(text); }
};

class RecordingUrlOpener : public UrlOpener {
 public:
  std::vector<Text> opened;
  bool opens = true;  // false: as where no browser is installed
  bool open(const Text& url) override {
    opened.push_back(url);
    return opens;
  }
};

// A machine with exactly these font families.
class FakeFontCatalogue : public FontCatalogue {
 public:
  FakeFontCatalogue(std::initializer_list<Text> installed) : installed(installed) {}
  std::set<Text> installed;
  std::map<Text, Text> substitutes;  // what the system draws in place of a missing family
  bool isInstalled(const Text& family) override { return installed.count(family) != 0; }
  std::vector<Text> families() override { return {installed.begin(), installed.end()}; }
  Text substitute(const Text& family) override {
    auto it = substitutes.find(family);
    return it == substitutes.end() ? Text() : it->second;
  }
};

// Records the font files it is asked to register; those named in `refused` fail.
class RecordingFontRegistry : public FontRegistry {
 public:
  std::vector<std::filesystem::path> registered;
  std::set<std::filesystem::path> refused;
  int publishes = 0;
  bool registerFile(const std::filesystem::path& file) override {
    if (refused.count(file)) return false;
    registered.push_back(file);
    return true;
  }
  void publish() override { ++publishes; }
};

class RecordingTopmost : public Topmost {
 public:
  std::vector<WindowName> calls;
  void makeTopmost(WindowName w) override { calls.push_back(w); }
};

class RecordingWindows : public EngineWindows {
 public:
  int resultsShown = 0, resultsClosed = 0, previewsShown = 0, previewsClosed = 0, helpShown = 0;
  void showResults() override { ++resultsShown; }
  void closeResults() override { ++resultsClosed; }
  void showPreview() override { ++previewsShown; }
  void closePreview() override { ++previewsClosed; }
  void showShortcutHelp() override { ++helpShown; }
  void processEvents() override {}
};

// A fresh, empty folder under the system's temporary folder, removed again at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace zeloran::testing
