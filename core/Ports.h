// What the engine needs from the outside world, each behind its own small interface so
// that the desktop, the command line and the tests can each supply their own.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/Box.h"
#include "core/SharedState.h"
#include "core/Text.h"

namespace zeloran {

// Another program holds the clipboard open.
class ClipboardBusy : public std::runtime_error {
 public:
  ClipboardBusy() : std::runtime_error("the clipboard is held by another program") {}
};

// The writer's clipboard, read only: the program never writes it, so whatever the writer
// copied (formatting included) is theirs to paste. A copy is an event: copyCount() changes
// with every copy, the same text copied twice included, so the loop takes each copy once.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual Text readText() = 0;        // the latest copy's text, empty when none; may throw ClipboardBusy
  virtual uint64_t copyCount() = 0;   // changes with every copy; may throw ClipboardBusy
  // False when the latest copy plainly came from another program (it lacks the formats the
  // word processor's own copies carry). A platform that cannot tell answers true and leaves
  // the decision to the comparison with the document's selection.
  virtual bool madeInWordProcessor() { return true; }
};

class ForegroundWindow {
 public:
  virtual ~ForegroundWindow() = default;
  virtual Text title() = 0;  // the title of the window in front, empty when none
  // Where the word processor's document window was when last seen in front (desktop
  // pixels), so that a message opens where the writer is looking; nothing when unknown.
  virtual std::optional<Box> wordWindow() { return std::nullopt; }
};

struct MessageBoxRequest {
  Text title;
  Text text;
  uint8_t buttonSet = 1;    // 1 ok; 2 ok, cancel; 3 yes, no, cancel; 4 none, closes after 700 ms; 5 yes, no
  uint8_t titleColour = 0;  // 0 system highlight; 1 red
};

// The program's own modal message box window. Shows the request, waits until it closes,
// and returns the button pressed (None for set 4, which closes by itself).
class MessageBoxView {
 public:
  virtual ~MessageBoxView() = default;
  virtual MessageAnswer run(const MessageBoxRequest& request) = 0;
};

// The platform's standard message box with one OK button.
class PlainMessageBox {
 public:
  virtual ~PlainMessageBox() = default;
  virtual void show(const Text& text, const Text& caption) = 0;
};

// Opens an address with the shell's "Open" verb; the result is ignored.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False when nothing opened the address (no browser, or it refused).
  virtual bool open(const Text& url) = 0;
};

// The font families installed on this machine.
class FontCatalogue {
 public:
  virtual ~FontCatalogue() = default;
  // True when a font of this very family is installed (letter case aside), not merely one
  // the system would put in its place.
  virtual bool isInstalled(const Text& family) = 0;
  // Every installed family once, in no particular order (the font chooser sorts them).
  virtual std::vector<Text> families() { return {}; }
  // The installed family the system draws in place of `family`; empty when it cannot say.
  virtual Text substitute(const Text& family) { return {}; }
};

// Font files made usable for the current login: by this program and by every program
// started afterwards (the word processor among them), until the program's next start.
class FontRegistry {
 public:
  virtual ~FontRegistry() = default;
  // False when the file could not be registered.
  virtual bool registerFile(const std::filesystem::path& file) = 0;
  // After a batch of registrations: programs started from now on see them all.
  virtual void publish() = 0;
};

// Starting the program with the writer's session: an entry of the session's own, kept by the
// platform (nothing of it is in the settings file).
class SessionStart {
 public:
  virtual ~SessionStart() = default;
  virtual bool enabled() const = 0;
  // False when the entry could not be written or removed; nothing changed then.
  virtual bool setEnabled(bool on) = 0;
  // Where the entry is, for a message.
  virtual Text place() const = 0;
};

enum class WindowName { MainForm, TopBar, Styles, RecentFiles, BookTemp, Result, Hint, Tafseer, ChooseColor, MGForm };

class Topmost {
 public:
  virtual ~Topmost() = default;
  virtual void makeTopmost(WindowName window) = 0;
};

// The windows the engine opens and closes; each a thin view over the engine's state.
class EngineWindows {
 public:
  virtual ~EngineWindows() = default;
  virtual void showResults() = 0;      // the results window, not modal, over LSorah
  virtual void closeResults() = 0;
  virtual void showPreview() = 0;      // the preview's show action for the current verse
  virtual void closePreview() = 0;
  virtual void showShortcutHelp() = 0; // the settings window below the toolbar, at its shortcut panel
  virtual void processEvents() = 0;    // let pending window events be processed
};

}  // namespace zeloran
