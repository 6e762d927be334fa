/*
 * Runs the visible Writer, the program under test and helper clients inside one GNOME session, and
 * gives tests the actions and waits they need. The session member starts first and supplies the
 * environment and folder that the processes use. Writer and the program are joined by one pipe
 * name, which is passed to both. Window state is read from the shell by polling, while document
 * text goes through the Writer session. Failures to start are left as text in problem_ for the
 * caller to report.
 */
#include "gnome/GnomeHarness.h"

#include <signal.h>
#include <unistd.h>

#include <QLibraryInfo>
#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "desktop/DesktopHarness.h"
#include "support/Shell.h"
#include "support/WindowNames.h"
#include "word/writer/OfficeProcess.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace zeloran::testing {
namespace {

// The whole class name is compared, ignoring case: "Zeloran" matches, while the helper window's
// "zeloran-test-text" does not.
bool isProgram(const GnomeSession::Window& w) {
  std::string c = w.wmClass;
  std::transform(c.begin(), c.end(), c.begin(), [](unsigned char ch) { return std::tolower(ch); });
  return c == "zeloran";
}

}  // namespace

GnomeHarness::GnomeHarness() {
  // A closed office pipe must fail a call, not end the test run.
  std::signal(SIGPIPE, SIG_IGN);
  problem_ = session_.problem();
  if (!problem_.empty()) return;
  // What the program's choice of platform is for: a desktop where Qt would take Wayland.
  const std::string wayland =
      QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms/libqwayland-generic.so";
  // These checks come after the session is up because a root caller has become the test user by
  // then, and access() must answer for that user. If several fail, the last one's text is kept.
  if (!fs::exists(wayland)) problem_ = "Qt's Wayland plugin (qt6-wayland) is not installed: " + wayland;
  // The session's user runs the program from the build.
  if (access(ZELORAN_DESKTOP_PATH, X_OK) != 0) problem_ = std::string("this user cannot run ") + ZELORAN_DESKTOP_PATH;
  if (!fs::exists("/usr/bin/wl-copy")) problem_ = "wl-copy (wl-clipboard) is not installed";
  // The process id keeps the pipes of test runs going on at the same time apart.
  pipe_ = "zeloran_gnome_test_" + std::to_string(getpid());
  settings_ = session_.folder() + "/settings";
  fs::create_directories(settings_);
}

GnomeHarness::~GnomeHarness() {
  endProgram();
  // Walks a copy, since end() erases from clients_ and would otherwise invalidate the loop.
  for (pid_t client : std::vector<pid_t>(clients_)) end(client);
  endOffice();
}

bool GnomeHarness::startOffice() {
  profile_ = session_.folder() + "/office-profile";
  // Writer on GTK 3, as the desktop starts it: a Wayland client of the session.
  office_ = launchVisibleWriter(pipe_, profile_, problem_);
  if (!problem_.empty()) return false;
  VisibleWriter office = reachVisibleWriter(office_, pipe_, profile_, {"libwayland-client"});
  // Stored before the problem is looked at, so that endOffice() can still end the process after a
  // failed start.
  office_ = office.pid;
  writer_ = std::move(office.session);
  if (!office.problem.empty()) {
    problem_ = office.problem;
    return false;
  }
  if (waitFor([&] { return writerWindow().has_value(); }, 20s) && activateWriter()) return true;
  problem_ = "Writer's window did not come to the front";
  return false;
}

void GnomeHarness::endOffice() {
  // The session is dropped while its office still runs; the profile goes last, once no process
  // uses it.
  writer_.reset();
  office::endProcess(office_);
  office_ = 0;
  std::error_code ec;
  if (!profile_.empty()) fs::remove_all(profile_, ec);
}

bool GnomeHarness::startProgram(const std::string& firstWindow) {
  const char* platform = std::getenv("ZELORAN_TEST_QT_PLATFORM");
  // Set only around the spawn: the child inherits it, and clients started later do not.
  if (platform && *platform) setenv("QT_QPA_PLATFORM", platform, 1);
  program_ = session_.spawn({ZELORAN_DESKTOP_PATH, "--settings-dir", settings_, "--office-pipe", pipe_},
                            session_.folder() + "/program.log");
  unsetenv("QT_QPA_PLATFORM");
  if (waitForWindow(firstWindow, 30s)) return true;
  problem_ = "the program's " + firstWindow + " did not show in 30 s; its log: " + programLog();
  return false;
}

bool GnomeHarness::programRunning() { return program_ > 0 && office::processAlive(program_); }

void GnomeHarness::endProgram() {
  office::endProcess(program_);
  program_ = 0;
}

std::string GnomeHarness::programLog() const {
  std::ifstream log(session_.folder() + "/program.log");
  std::stringstream text;
  text << log.rdbuf();
  return text.str();
}

std::optional<GnomeHarness::Window> GnomeHarness::waitForWindow(const std::string& title,
                                                               std::chrono::milliseconds limit) {
  std::optional<Window> found;
  waitFor(
      [&] {
        // The list runs bottom to top and later matches overwrite earlier ones, so the topmost
        // window with the title is returned.
        for (const Window& w : programWindows())
          if (w.title == shownTitle(title) && !w.minimized && w.width > 0) found = w;
        return found.has_value();
      },
      limit, 100ms);
  return found;
}

std::vector<GnomeHarness::Window> GnomeHarness::programWindows() {
  std::vector<Window> mine;
  for (const Window& w : session_.windows())
    if (isProgram(w)) mine.push_back(w);
  return mine;
}

std::optional<GnomeHarness::Window> GnomeHarness::writerWindow() {
  return session_.window("libreoffice-writer");
}

bool GnomeHarness::activateWriter() {
  return waitFor(
      [&] {
        // Its result only says that the window exists, so the request is repeated every 200 ms
        // until the shell reports Writer focused.
        session_.activate("libreoffice-writer");
        const auto f = session_.focused();
        return f && f->wmClass == "libreoffice-writer";
      },
      5s, 200ms);
}

void GnomeHarness::select(const Text& text) {
  writer_->wholeStory();
  writer_->typeText(text);
  writer_->rtlPara();  // an Arabic writer's paragraph runs right to left
  // Extends the selection from the end of the typed text back to the start of its line, so the
  // text must fit on one line.
  writer_->homeKey(MoveUnit::Line, true);
}

void GnomeHarness::pressCopy() {
  activateWriter();
  session_.key("ctrl+c");
}

void GnomeHarness::typeSelectAndCopy(const Text& command) {
  select(command);
  pressCopy();
}

std::string GnomeHarness::waitForDocument(const std::function<bool(const std::string&)>& ready,
                                          std::chrono::milliseconds limit) {
  // Qualified to reach the free function; the bare name would find this member.
  return testing::waitForDocument(*writer_, ready, limit);
}

pid_t GnomeHarness::startTextWindow(const Text& text) {
  const pid_t window = session_.spawn({"/usr/bin/python3", std::string(ZELORAN_SOURCE_DIR) + "/tests/gnome/text-window.py",
                                       kTextWindowClass, toUtf8(text)},
                                      session_.folder() + "/text-window.log");
  clients_.push_back(window);
  // The process id is returned even if the window never shows, so the caller has to check for it.
  waitFor([&] { return session_.window(kTextWindowClass).has_value(); }, 15s, 100ms);
  return window;
}

pid_t GnomeHarness::copyInAnotherProgram(const Text& text) {
  // In the foreground: the process started is the one that serves the copy.
  const pid_t copier =
      session_.spawn({"/usr/bin/wl-copy", "--foreground", "--", toUtf8(text)}, session_.folder() + "/wl-copy.log");
  clients_.push_back(copier);
  return copier;
}

// Takes the caller's variable and zeroes it after the erase, which still needs its value. Do not
// pass an element of clients_ itself, as the erase shifts the elements under the reference.
void GnomeHarness::end(pid_t& client) {
  office::endProcess(client);
  clients_.erase(std::remove(clients_.begin(), clients_.end(), client), clients_.end());
  client = 0;
}

void GnomeHarness::screenshot(const std::string& name) {
  const char* folder = std::getenv("ZELORAN_SCREENSHOTS");
  if (!folder || !*folder) return;
  std::error_code ec;
  fs::create_directories(fs::path(folder) / "gnome", ec);
  std::this_thread::sleep_for(500ms);  // the windows drawn
  // The path is made absolute because the shell, another process, receives it.
  session_.screenshot(fs::absolute(fs::path(folder) / "gnome" / (name + ".png")).string());
}

}  // namespace zeloran::testing
