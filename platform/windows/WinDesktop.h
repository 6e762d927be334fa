// The Windows desktop services behind the engine's ports: the window in front, topmost
// windows, the shell's "Open" for a web address, the standard message box.
#pragma once

#include <map>

#include "core/Ports.h"

namespace zeloran::win {

// The title of the foreground window, empty when none is in front.
class WinForeground : public ForegroundWindow {
 public:
  Text title() override;
  // Word's main window ("OpusApp") as title() last found it in front.
  std::optional<Box> wordWindow() override { return wordWindow_; }

 private:
  std::optional<Box> wordWindow_;
};

// The program's windows by name, each set on top of other windows (HWND_TOPMOST) on request.
class WinTopmost : public Topmost {
 public:
  void setWindow(WindowName name, void* hwnd) { windows_[name] = hwnd; }
  void makeTopmost(WindowName window) override;  // a window not created yet is left alone

 private:
  std::map<WindowName, void*> windows_;
};

class WinUrlOpener : public UrlOpener {
 public:
  bool open(const Text& url) override;
};

// MessageBoxW with an OK button, right-to-left reading for the Arabic texts.
class WinPlainMessageBox : public PlainMessageBox {
 public:
  void show(const Text& text, const Text& caption) override;
};

}  // namespace zeloran::win
