// One running program: the shared state, the settings, the toolbar's state, the command
// engine, and the outside world they reach through the ports.
#pragma once

#include <filesystem>
#include <memory>

#include "core/MainForm.h"
#include "core/Ports.h"
#include "core/SharedState.h"
#include "core/TopBar.h"

namespace zeloran {

// Named only: the ground holds no part of the floors above it. The settings model and the word
// processor's interface are theirs (settings/Styles.h, word/WordSession.h); whoever uses them
// includes them.
class Styles;
class WordSession;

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
  std::unique_ptr<Styles> ownedStyles_;  // first: `styles` refers to it

 public:
  // Built in app/Engine.cpp, above the engine, where the settings model can be made; the
  // members that ask the word processor are defined there too.
  Engine(Ports ports, EnginePaths paths);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  SharedState state;
  Ports ports;
  EnginePaths paths;
  Styles& styles;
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
