// One running program: the shared state, the settings, the toolbar's state, the command
// engine, and the outside world they reach through the ports.
#pragma once

#include <filesystem>

#include "app/MainForm.h"
#include "app/Ports.h"
#include "app/SharedState.h"
#include "app/TopBar.h"
#include "settings/Styles.h"
#include "word/WordSession.h"

namespace zeloran {

struct Ports {
  WordSession* word = nullptr;
  Clipboard* clipboard = nullptr;
  ForegroundWindow* foreground = nullptr;
  MessageBoxView* messageBox = nullptr;
  PlainMessageBox* plainBox = nullptr;
  UrlOpener* urls = nullptr;
  Topmost* topmost = nullptr;
  EngineWindows* windows = nullptr;
  FontCatalogue* fonts = nullptr;  // none: every font a style names is taken as installed
  SessionStart* sessionStart = nullptr;  // none: the platform cannot start the program with the session
};

struct EnginePaths {
  std::filesystem::path database;        // the verse database
  std::filesystem::path settingsFolder;  // SettingsFolder, the per-user data folder
};

class Engine {
 public:
  Engine(Ports ports, EnginePaths paths);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  SharedState state;
  Ports ports;
  EnginePaths paths;
  Styles styles;
  TopBar topBar;
  MainForm main;

  WordSession& word() { return *ports.word; }
  // The word processor's name in the program's messages ("الوورد" without one).
  Text processorName() const;

  // The Word check: WordReady := Word reachable with an active document and window.
  bool CheckWordReady();
  // The program's message box: MessageAnswer is none until a button closes the box.
  void ShowMessageBox(const Text& title, const Text& text, uint8_t buttonSet, uint8_t titleColour);
  // Opens PendingUrl; false when no browser took it.
  bool GoToStite();
  void MakeTopmost(WindowName window);
};

}  // namespace zeloran
