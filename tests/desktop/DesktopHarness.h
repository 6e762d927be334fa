// What the desktop program's end-to-end tests run it in: a private X server with a window
// manager, a visible Writer with a private profile and a pipe of its own, and the program
// itself on that pipe. Everything is started here and ended by its process id.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "word/writer/WriterSession.h"

namespace zeloran::testing {

// A visible Writer with a new document on `pipe`, started as a desktop starts it (on the
// interface DesktopHarness::vclPlugin() names), its user installation in `profile` (a copy of
// one that has had its first start): its process id, or 0 with `problem` set.
pid_t launchVisibleWriter(const std::string& pipe, const std::string& profile, std::string& problem);
// That office once it answers, started again when its first start asks for it: its process
// id (also when it fails), a session that reaches its document, and an empty problem once it
// has the interface's library and each of `libraries` loaded.
struct VisibleWriter {
  pid_t pid = 0;
  std::unique_ptr<WriterSession> session;
  std::string problem;
};
VisibleWriter reachVisibleWriter(pid_t launched, const std::string& pipe, const std::string& profile,
                                 const std::vector<std::string>& libraries = {});

// A program started on the harness's display, ended by its process id with this object.
class DesktopProcess {
 public:
  explicit DesktopProcess(pid_t pid) : pid_(pid) {}
  ~DesktopProcess();
  DesktopProcess(DesktopProcess&& other) noexcept : pid_(other.pid_) { other.pid_ = 0; }
  DesktopProcess(const DesktopProcess&) = delete;
  DesktopProcess& operator=(const DesktopProcess&) = delete;

 private:
  pid_t pid_;
};

class DesktopHarness {
 public:
  DesktopHarness();
  ~DesktopHarness();

  // Empty when everything runs; else why not.
  const std::string& problem() const { return problem_; }
  WriterSession& writer() { return *writer_; }
  const std::string& display() const { return display_; }
  const std::string& pipe() const { return pipe_; }

  // A visible Writer with a new document on the pipe; true once the test's session reaches it
  // and the office runs on the interface asked for.
  bool startOffice();
  // Starts a visible Writer with a new document on the pipe and returns at once, before the
  // office answers; startOffice() then finds it up.
  void launchOffice();
  // Ends the office; its profile stays when asked (for a later office or the program to read).
  void endOffice(bool keepProfile = false);
  // The office's user installation folder (empty before the first office).
  const std::string& profile() const { return profile_; }
  // Takes up the office that the program started on the harness's pipe with its profile, once
  // it shows a document: the test's session reaches it, and the harness ends it.
  bool adoptProgramsOffice(std::chrono::milliseconds limit = std::chrono::seconds(60));
  pid_t officePid() const { return office_; }
  // The office's interface: ZELORAN_TEST_VCLPLUGIN, GTK 3 ("gtk3") when it is not set.
  static std::string vclPlugin();
  // Another client of the office gets an answer within `limit`.
  bool officeAnswers(std::chrono::milliseconds limit = std::chrono::seconds(1));
  // Starts the program; true once its first window (the toolbar unless named) is on screen.
  bool startProgram(const std::string& firstWindow = "TopBar");
  // Starts the program and returns at once.
  void launchProgram();
  bool programRunning();
  void endProgram();
  pid_t programPid() const { return program_; }
  // Starts the program once more, as the writer would from the menu, and waits up to `limit`
  // for it to end; its exit status, or -1 when it still runs (it is then ended).
  int startProgramAgain(std::chrono::milliseconds limit = std::chrono::seconds(10));
  // Sends the program a signal and waits up to `limit` for it to end; true when it ended.
  bool signalProgram(int signal, std::chrono::milliseconds limit);
  // Another program (a clipboard tool, as a terminal or a phone link uses) copies `text`.
  void copyInAnotherProgram(const Text& text);
  // Another program's window on the display, once it is visible.
  DesktopProcess startWindow(const std::vector<std::string>& argv, const std::string& windowClass);

  // Replaces the document's text with the command, selects it, and presses Ctrl+C in Writer.
  void typeSelectAndCopy(const Text& command);
  // The program's windows on screen (the toolbar, a message box, the results window).
  size_t visibleProgramWindows();
  bool waitForProgramWindows(size_t count);
  // Waits up to `limit` for the program's message box with that caption, and clicks its button
  // until the box has gone. false: no such box showed, or it stayed.
  bool answerMessage(const std::string& caption, std::chrono::milliseconds limit);
  // The program's visible window with that name (its code name, or a message's title), in
  // screen pixels; an empty rectangle when it is not on screen within `limit`.
  struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width == 0 || height == 0; }
  };
  // The private screen: 1280x800, or ZELORAN_SCREEN_SIZE (WIDTHxHEIGHT) to show a writer's
  // screen of that size, for the screenshots.
  static Rect screen();
  Rect waitForWindow(const std::string& name, std::chrono::milliseconds limit = std::chrono::seconds(20));
  // Writer's document window, in screen pixels; empty when none is on screen.
  Rect writerWindow();
  // Moves the pointer to a point of the screen, and clicks there.
  void pointTo(int x, int y);
  void clickAt(int x, int y);
  // Activates the first visible window whose class matches; true when one was found.
  bool activate(const std::string& windowClass);
  // The document as JSON once `ready` holds for it, or its last state after `limit`.
  std::string waitForDocument(const std::function<bool(const std::string&)>& ready,
                              std::chrono::milliseconds limit = std::chrono::seconds(20));
  // With ZELORAN_SCREENSHOTS=<folder> set, the whole screen as <folder>/<name>.png.
  void screenshot(const std::string& name);
  // Runs a command with the harness's display; its standard output.
  std::string run(const std::string& command);
  // The main thread's stack of the program and of the office, for a test that finds one of them
  // no longer answering.
  std::string stacks();

 private:
  std::string problem_, display_, pipe_, profile_, settings_;
  pid_t xserver_ = 0, windowManager_ = 0, office_ = 0, program_ = 0;
  std::unique_ptr<WriterSession> writer_;
  std::shared_ptr<WriterSession> otherClient_;  // officeAnswers()' own client
};

// The document as JSON once `ready` holds for it, or its last state after `limit`.
std::string waitForDocument(WriterSession& writer, const std::function<bool(const std::string&)>& ready,
                            std::chrono::milliseconds limit);

// The body text and the footnotes of a document JSON, as a reader sees them.
std::string bodyText(const std::string& documentJson);
std::string footnoteText(const std::string& documentJson, size_t index);
size_t footnoteCount(const std::string& documentJson);
// The verse is in the body text as the document shows it: in the encoding of the stand-in
// verse font, or as printed.
bool holdsVerse(const std::string& body, TextView sura, int verse);

}  // namespace zeloran::testing
