// What the desktop program takes from its platform, behind one small seam so that the one
// start-up in main.cpp serves both: the word processor, the clipboard and the window in front
// with their copy tracking, the installed fonts and the font registration, the program's
// folder and its arguments. LinuxServices.cpp (the writer's office over UNO, its clipboard
// listener, fontconfig and the login's fonts) and WindowsServices.cpp (Word over COM, the
// Windows clipboard's change notification, GDI fonts) each make them; the build takes the
// platform's own.
#pragma once

#include <QObject>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Ports.h"
#include "word/WordSession.h"

namespace zeloran {

class Engine;
class WordSession;

namespace desktop {

// The command line as UTF-8 texts, without the program's name.
std::vector<std::string> programArguments(int argc, char** argv);

// Why the desktop program will not start for this user, or nothing. As the superuser it would
// leave files that only the superuser may change in the writer's own settings folder; a
// machine with no other user (a test machine) allows it with ZELORAN_ALLOW_ROOT=1.
std::optional<std::string> startRefusal();

// Called before the application is made: sets QT_QPA_PLATFORM to the platform that keeps the
// program's windows where the writer needs them in this session (Linux: Xwayland in a Wayland
// session); returns what it set, empty when it set nothing. Unset it again once the
// application exists, so that the programs this one starts get the writer's own environment.
std::string chooseDisplay();

// True where the writer's office is the word processor: "--office-pipe NAME" names its pipe.
bool takesOfficePipe();

// One program per writer's session: held for as long as the program runs.
class SessionClaim {
 public:
  virtual ~SessionClaim() = default;
  // True when a later start asked this program to bring its windows to the front (polled).
  virtual bool raiseRequested() = 0;
};
// The session claimed for this program; nullptr when another program of the writer's session
// runs, which has been asked to bring its windows to the front. `officePipe`: a pipe of its
// own (tests) makes a session of its own.
std::unique_ptr<SessionClaim> claimSession(const std::string& officePipe);

// A request to end the program from outside (SIGTERM at logout, SIGINT, SIGHUP) ends it as its
// close does, through `end` on the interface thread; should that not finish within two seconds,
// the program ends regardless.
void endOnRequest(std::function<void()> end);

class PlatformServices {
 public:
  // `receiver` lives on the interface thread: copy notifications are handed to it.
  // `officePipe`: the writer's office pipe (empty: the user's own); not used with Word.
  PlatformServices(QObject& receiver, const std::string& officePipe);
  ~PlatformServices();
  PlatformServices(const PlatformServices&) = delete;
  PlatformServices& operator=(const PlatformServices&) = delete;

  WordSession& word();  // the engine's word processor
  // The start window's session for making and opening documents; nullptr: the engine's own.
  WordSession* documents();
  Clipboard& clipboard();
  ForegroundWindow& foreground();
  FontCatalogue& fonts();
  // The option to start with the writer's session; nullptr where the platform has none.
  SessionStart* sessionStart();
  // The registry for the start-up's font steps, registrations of an earlier login forgotten.
  FontRegistry& startUpFonts();
  std::filesystem::path programFolder() const;

  // Copy tracking: `tick` runs at once (from the event loop) after each copy; keepUp() runs
  // on every timer tick; listen() before the toolbar shows, so that a copy made the moment
  // it appears is taken up.
  void track(Engine& engine, std::function<void()> tick);
  void keepUp();
  void listen();
  // False while the word processor cannot be reached or does not answer in time: a tick
  // then waits rather than call it (a hung office must not freeze the toolbar).
  bool wordAnswering() const;
  // While on, `appeared` runs (on the interface thread) whenever the word processor has a
  // document that answers: a program with no document takes up the writer's as it appears.
  void lookForDocument(bool on);
  void whenDocumentAppears(std::function<void()> appeared);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace desktop
}  // namespace zeloran
