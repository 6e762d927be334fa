// The desktop's services the engine asks for: opening a web address in the user's browser
// and the plain message box with one OK button.
#pragma once

#include <filesystem>

#include "core/Ports.h"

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

class QtPlainMessageBox : public PlainMessageBox {
 public:
  void show(const Text& text, const Text& caption) override;
};

}  // namespace zeloran
