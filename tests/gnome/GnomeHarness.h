// What the desktop program's GNOME tests run it in: a GNOME Shell session on Wayland
// (GnomeSession), a visible Writer in it as a native Wayland client with a private profile and
// a pipe of its own, and the program itself on that pipe, left to choose its own platform with
// Qt's Wayland plugin installed (ZELORAN_TEST_QT_PLATFORM sets the program's QT_QPA_PLATFORM, to
// compare). Everything is started here and ended by its process id.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Text.h"
#include "gnome/GnomeSession.h"
#include "word/writer/WriterSession.h"

namespace zeloran::testing {

class GnomeHarness {
 public:
  using Window = GnomeSession::Window;

  GnomeHarness();
  ~GnomeHarness();
  GnomeHarness(const GnomeHarness&) = delete;
  GnomeHarness& operator=(const GnomeHarness&) = delete;

  // Empty when everything runs; else why not.
  const std::string& problem() const { return problem_; }
  GnomeSession& session() { return session_; }
  WriterSession& writer() { return *writer_; }
  const std::string& pipe() const { return pipe_; }

  // A visible Writer with a new document, in front; true once the test's session reaches it.
  bool startOffice();
  bool officeRunning() const { return office_ > 0; }
  void endOffice();
  // Starts the program; true once its window with that title (the toolbar unless named) is on
  // screen.
  bool startProgram(const std::string& firstWindow = "TopBar");
  bool programRunning();
  void endProgram();
  // The program's window with that title, once on screen within `limit`.
  std::optional<Window> waitForWindow(const std::string& title,
                                      std::chrono::milliseconds limit = std::chrono::seconds(20));
  // The program's windows, bottom to top.
  std::vector<Window> programWindows();
  // Writer's document window.
  std::optional<Window> writerWindow();
  // Brings Writer to the front; true once it has the keyboard.
  bool activateWriter();

  // Replaces the document's text with `text` and selects it (as the writer selects a command).
  void select(const Text& text);
  // Writer to the front, and a real Ctrl+C.
  void pressCopy();
  void typeSelectAndCopy(const Text& command);
  // The document as JSON once `ready` holds for it, or its last state after `limit`.
  std::string waitForDocument(const std::function<bool(const std::string&)>& ready,
                              std::chrono::milliseconds limit = std::chrono::seconds(20));

  // Another program: a GTK 3 window holding `text` in a text box, selected; ended by its
  // process id with the harness at the latest. Its window class is kTextWindowClass.
  pid_t startTextWindow(const Text& text);
  static constexpr const char* kTextWindowClass = "zeloran-test-text";
  // `wl-copy` copying `text` (it stays to serve its copy until another takes its place).
  pid_t copyInAnotherProgram(const Text& text);
  void end(pid_t& client);

  // With ZELORAN_SCREENSHOTS=<folder> set, the whole screen as <folder>/gnome/<name>.png.
  void screenshot(const std::string& name);
  // The program's log (its standard output and error), for a failing test's message.
  std::string programLog() const;

 private:
  GnomeSession session_;
  std::string problem_, pipe_, profile_, settings_;
  pid_t office_ = 0, program_ = 0;
  std::vector<pid_t> clients_;
  std::unique_ptr<WriterSession> writer_;
};

}  // namespace zeloran::testing
