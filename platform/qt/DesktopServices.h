// The desktop's services the engine asks for: opening a web address in the user's browser
// (and one of the program's own folders in the file manager), and the plain message box.
#pragma once

#include <filesystem>
#include <functional>

#include "core/Ports.h"

class QMessageBox;

namespace zeloran {

// Opens web addresses only (http and https): the address comes from the program, but an
// address that is not a web page is never handed to the desktop to run.
class QtUrlOpener : public UrlOpener {
 public:
  bool open(const Text& url) override;
  static bool isWebAddress(const Text& url);
};

// Opens a folder the program itself names in the desktop's file manager, as a local file
// address: never an address from outside, which only QtUrlOpener takes.
bool openLocalFolder(const std::filesystem::path& folder);

// The plain message: a box of its own (the toolkit's says "OK" in English), sized for its
// text, with an Arabic "موافق", opened over the writer's document.
class QtPlainMessageBox : public PlainMessageBox {
 public:
  explicit QtPlainMessageBox(ForegroundWindow* foreground = nullptr) : foreground_(foreground) {}
  void show(const Text& text, const Text& caption) override;
  // Tests look at each box while it is open.
  std::function<void(QMessageBox&)> opened;

 private:
  ForegroundWindow* foreground_;
};

}  // namespace zeloran
