// The command line's outside world: a clipboard held in memory, the editor always in
// front, message boxes written to standard error and answered as the options say, the
// results and help written to standard output.
#pragma once

#include <iosfwd>
#include <utility>
#include <vector>

#include "core/Ports.h"

namespace zeloran {

class Engine;

namespace cli {

class MemoryClipboard : public Clipboard {
 public:
  Text text;
  uint64_t copies = 0;
  void copy(const Text& t) {
    text = t;
    ++copies;
  }
  Text readText() override { return text; }
  uint64_t copyCount() override { return copies; }
};

// The window in front is always the editor: its title carries the word processor's marker.
class EditorInFront : public ForegroundWindow {
 public:
  explicit EditorInFront(const Text& marker) : title_(u"Document1 - " + marker) {}
  Text title() override { return title_; }

 private:
  Text title_;
};

// Every box is written as "title: text" on one line and answered with `answer`, or with
// the nearest button the box has (ok stands for yes and cancel for no, and back).
class PrintedMessageBox : public MessageBoxView {
 public:
  PrintedMessageBox(std::ostream& out, MessageAnswer answer) : out_(out), answer_(answer) {}
  MessageAnswer run(const MessageBoxRequest& request) override;
  std::vector<Text> shown;  // the texts of the boxes shown, for the caller to read and clear

 private:
  std::ostream& out_;
  MessageAnswer answer_;
};

class PrintedPlainBox : public PlainMessageBox {
 public:
  explicit PrintedPlainBox(std::ostream& out) : out_(out) {}
  void show(const Text& text, const Text& caption) override;
  std::vector<Text> shown;

 private:
  std::ostream& out_;
};

// Addresses are printed, never opened: a command line run starts no browser.
class PrintedUrlOpener : public UrlOpener {
 public:
  explicit PrintedUrlOpener(std::ostream& out) : out_(out) {}
  bool open(const Text& url) override;

 private:
  std::ostream& out_;
};

// The windows keep what they would show for the caller to print: the results window its
// rows "sura^verse^text", the preview its verse's row, the shortcut help each shortcut and
// what it does.
class PrintedWindows : public EngineWindows {
 public:
  explicit PrintedWindows(Engine& engine) : engine_(engine) {}
  std::vector<Text> results;                      // the rows of the last results shown
  std::vector<std::pair<Text, Text>> help;        // shortcut, what it does
  void showResults() override;
  void closeResults() override {}
  void showPreview() override;
  void closePreview() override {}
  void showShortcutHelp() override;
  void processEvents() override {}

 private:
  Engine& engine_;
};

// A message as one line of UTF-8: line breaks become blanks, blanks at the ends go.
std::string printable(TextView text);

}  // namespace cli
}  // namespace zeloran
