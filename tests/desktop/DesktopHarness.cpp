#include "desktop/DesktopHarness.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "support/Shell.h"
#include "support/WindowNames.h"
#include "support/TestEngine.h"
#include "verses/FontEncoding.h"
#include "word/writer/OfficeProcess.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace zeloran::testing {
namespace {

std::string tempFolder(const char* name) {
  std::string folder = (fs::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
  if (!mkdtemp(folder.data())) return {};
  return folder;
}

// A profile that has had its first start, made once for the test program and copied for each
// office. A new profile's first office may end itself at any moment to be started again (exit
// status 81), even after it has answered, and that breaks a test's bridge in mid-call.
class StartedProfile {
 public:
  StartedProfile() : folder_(tempFolder("zeloran-office-started")) {
    constexpr int kRestartRequested = 81;
    for (int attempt = 0; attempt < 4 && !folder_.empty(); ++attempt) {
      const pid_t office = office::spawn({office::programDir() + "/soffice.bin", "--headless", "--norestore",
                                          "--nologo", "--nofirststartwizard", "--terminate_after_init",
                                          "-env:UserInstallation=file://" + folder_});
      int status = 0;
      if (waitpid(office, &status, 0) != office) break;
      if (!WIFEXITED(status) || WEXITSTATUS(status) != kRestartRequested) break;
    }
  }
  ~StartedProfile() {
    std::error_code ec;
    if (!folder_.empty()) fs::remove_all(folder_, ec);
  }
  // A copy in `target`; false when there is none to copy.
  bool copyTo(const std::string& target) const {
    std::error_code ec;
    fs::copy(folder_, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    return !folder_.empty() && !ec;
  }

 private:
  std::string folder_;
};

// A display number no other X server on the machine holds.
int freeDisplay() {
  for (int n = 140 + getpid() % 50; n < 260; ++n)
    if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) && !fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) return n;
  return -1;
}


void end(pid_t& pid) {
  if (pid > 0) office::endProcess(pid);
  // Another's child (the office the program started) cannot be waited for: watched instead.
  if (pid > 0 && !waitFor([&] { return kill(pid, 0) != 0; }, 10s)) kill(pid, SIGKILL);
  pid = 0;
}

std::string runs(const nlohmann::json& paragraphs) {
  std::string text;
  for (const auto& paragraph : paragraphs) {
    for (const auto& run : paragraph["runs"]) text += run["text"].get<std::string>();
    text += "\n";
  }
  return text;
}

}  // namespace

DesktopHarness::Rect DesktopHarness::screen() {
  Rect r{0, 0, 1280, 800};
  const char* size = std::getenv("ZELORAN_SCREEN_SIZE");
  int w = 0, h = 0;
  if (size && std::sscanf(size, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) r.width = w, r.height = h;
  return r;
}

DesktopHarness::DesktopHarness() {
  // A closed office pipe must fail a call, not end the test run.
  std::signal(SIGPIPE, SIG_IGN);
  for (const char* tool : {"/usr/bin/Xvfb", "/usr/bin/openbox", "/usr/bin/xdotool"})
    if (!fs::exists(tool)) problem_ = std::string(tool) + " is not installed";
  if (!problem_.empty()) return;
  int n = freeDisplay();
  display_ = ":" + std::to_string(n);
  const Rect size = screen();
  xserver_ = office::spawn({"/usr/bin/Xvfb", display_, "-screen", "0",
                            std::to_string(size.width) + "x" + std::to_string(size.height) + "x24", "-nolisten", "tcp"});
  if (!waitFor([&] { return fs::exists("/tmp/.X11-unix/X" + std::to_string(n)); }, 10s)) {
    problem_ = "Xvfb did not start on " + display_;
    return;
  }
  setenv("DISPLAY", display_.c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("QT_QPA_PLATFORM");  // the program shows its windows on this display
  // The window manager gives up when the new X server does not take connections yet, and a
  // window mapped without one stays unseen: it is started again until it announces itself on
  // the root window, and nothing else is started before.
  windowManager_ = office::spawn({"/usr/bin/openbox"});
  if (!waitFor(
          [&] {
            if (run("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null").find("window id") != std::string::npos) return true;
            if (!office::processAlive(windowManager_)) windowManager_ = office::spawn({"/usr/bin/openbox"});
            return false;
          },
          20s)) {
    problem_ = "the window manager did not start on " + display_;
    return;
  }
  // A pipe of this harness's own: an office of an earlier harness in this process may still be
  // letting go of its pipe.
  static int harnesses = 0;
  pipe_ = "zeloran_desktop_test_" + std::to_string(getpid()) + "_" + std::to_string(++harnesses);
  settings_ = tempFolder("zeloran-settings");
}

DesktopHarness::~DesktopHarness() {
  end(program_);
  writer_.reset();
  endOffice();
  end(windowManager_);
  end(xserver_);
  std::error_code ec;
  if (!settings_.empty()) fs::remove_all(settings_, ec);
}

pid_t launchVisibleWriter(const std::string& pipe, const std::string& profile, std::string& problem) {
  static const StartedProfile started;
  if (!started.copyTo(profile)) {
    problem = "no office profile could be prepared";
    return 0;
  }
  // GTK 3 by default, as on a writer's desktop: the office is started as a desktop starts it,
  // without naming an interface. ZELORAN_TEST_VCLPLUGIN=gen runs the plain X11 one, kf5 KDE's.
  const std::string plugin = DesktopHarness::vclPlugin();
  if (plugin == "gtk3") unsetenv("SAL_USE_VCLPLUGIN");
  else setenv("SAL_USE_VCLPLUGIN", plugin.c_str(), 1);
  return office::spawn({office::programDir() + "/soffice.bin", "--norestore", "--nologo", "--nofirststartwizard",
                        "--writer", "--accept=" + office::acceptString(pipe), "-env:UserInstallation=file://" + profile});
}

VisibleWriter reachVisibleWriter(pid_t launched, const std::string& pipe, const std::string& profile,
                                 const std::vector<std::string>& libraries) {
  VisibleWriter office;
  office.pid = launched;
  const std::string plugin = DesktopHarness::vclPlugin();
  auto start = [&] {
    return office::spawn({office::programDir() + "/soffice.bin", "--norestore", "--nologo", "--nofirststartwizard",
                          "--writer", "--accept=" + office::acceptString(pipe),
                          "-env:UserInstallation=file://" + profile});
  };
  office.session = std::make_unique<WriterSession>(WriterOptions{pipe, false, false});
  // The first start with a new profile may end asking to be started again, even after it
  // answered: reached means answering, and still running a moment later.
  auto restarted = [&] {
    int status = 0;
    if (waitpid(office.pid, &status, WNOHANG) != office.pid) return false;
    office.pid = start();
    office.session = std::make_unique<WriterSession>(WriterOptions{pipe, false, false});
    return true;
  };
  bool reached = false;
  for (int attempt = 0; attempt < 3 && !reached; ++attempt) {
    reached = waitFor(
        [&] {
          restarted();
          try {
            office.session->requireActiveDocument();
            return true;
          } catch (const WordError&) {
            return false;
          }
        },
        60s);
    std::this_thread::sleep_for(1500ms);
    if (reached && restarted()) reached = false;
  }
  if (!reached) {
    office.problem = "no visible Writer document on " + pipe;
    return office;
  }
  std::vector<std::string> wanted = libraries;
  wanted.push_back("libvclplug_" + plugin + "lo.so");
  for (const std::string& library : wanted) {
    const std::string mapped = runCommand("grep -c " + library + " /proc/" + std::to_string(office.pid) + "/maps");
    if (mapped.empty() || mapped == "0") office.problem = "the office does not run with " + library + " (" + plugin + ")";
  }
  return office;
}

void DesktopHarness::launchOffice() {
  profile_ = tempFolder("zeloran-office");
  office_ = launchVisibleWriter(pipe_, profile_, problem_);
}

bool DesktopHarness::startOffice() {
  if (office_ <= 0 || !office::processAlive(office_)) launchOffice();
  if (!problem_.empty()) return false;
  VisibleWriter office = reachVisibleWriter(office_, pipe_, profile_);
  office_ = office.pid;
  writer_ = std::move(office.session);
  if (!office.problem.empty()) {
    problem_ = office.problem;
    return false;
  }
  if (waitFor([&] { return activate("libreoffice-writer"); }, 20s)) return true;
  problem_ = "Writer's window could not be brought to the front";
  return false;
}

std::string DesktopHarness::vclPlugin() {
  const char* plugin = std::getenv("ZELORAN_TEST_VCLPLUGIN");
  return plugin && *plugin ? plugin : "gtk3";
}

bool DesktopHarness::officeAnswers(std::chrono::milliseconds limit) {
  // Asked on a thread of its own with a connection of its own (made once: a new bridge takes
  // longer than the answer): a hung office must fail the test, not hang it. A thread left
  // waiting holds what it uses.
  if (!otherClient_) otherClient_ = std::make_shared<WriterSession>(WriterOptions{pipe_, false, false});
  auto answered = std::make_shared<std::promise<bool>>();
  std::future<bool> result = answered->get_future();
  std::thread([other = otherClient_, answered] {
    try {
      other->requireActiveDocument();
      answered->set_value(true);
    } catch (const WordError& e) {
      answered->set_value(e.number() != kWordGone);  // an answer all the same
    } catch (...) {
      answered->set_value(false);
    }
  }).detach();
  return result.wait_for(limit) == std::future_status::ready && result.get();
}

std::string DesktopHarness::stacks() {
  std::string out;
  for (const auto& [name, pid] : {std::pair{"program", program_}, std::pair{"office", office_}}) {
    if (pid <= 0 || !office::processAlive(pid)) continue;
    // The main threads only: that is where a hang shows, and a report keeps only so much.
    out += "--- the " + std::string(name) + "'s main thread\n" +
           runCommand("gdb -p " + std::to_string(pid) +
                      " -batch -nx -ex 'thread apply 1 bt 40' 2>/dev/null | grep -E '^#' | cut -c1-220");
  }
  return out;
}

bool DesktopHarness::programRunning() { return program_ > 0 && office::processAlive(program_); }

void DesktopHarness::endProgram() { end(program_); }

int DesktopHarness::startProgramAgain(std::chrono::milliseconds limit) {
  const pid_t again = office::spawn({ZELORAN_DESKTOP_PATH, "--settings-dir", settings_, "--office-pipe", pipe_});
  int status = 0;
  if (waitFor([&] { return waitpid(again, &status, WNOHANG) == again; }, limit))
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  office::endProcess(again);
  return -1;
}

bool DesktopHarness::signalProgram(int signal, std::chrono::milliseconds limit) {
  if (program_ <= 0 || kill(program_, signal) != 0) return false;
  int status = 0;
  if (!waitFor([&] { return waitpid(program_, &status, WNOHANG) == program_; }, limit)) return false;
  program_ = 0;
  return true;
}

void DesktopHarness::copyInAnotherProgram(const Text& text) {
  // xclip keeps the clipboard in the background until another program takes it over.
  const std::string path = settings_ + "/copied-elsewhere.txt";
  std::ofstream(path, std::ios::binary) << toUtf8(text);
  run("xclip -selection clipboard -i < '" + path + "' >/dev/null 2>&1");
}

void DesktopHarness::endOffice(bool keepProfile) {
  writer_.reset();
  otherClient_.reset();
  end(office_);
  if (keepProfile) return;
  std::error_code ec;
  if (!profile_.empty()) fs::remove_all(profile_, ec);
  profile_.clear();
}

bool DesktopHarness::adoptProgramsOffice(std::chrono::milliseconds limit) {
  // soffice.bin with this harness's profile on its command line, started by the program.
  const std::string argument = "-env:UserInstallation=file://" + profile_;
  auto find = [&]() -> pid_t {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
      const std::string name = entry.path().filename().string();
      if (name.find_first_not_of("0123456789") != std::string::npos) continue;
      std::ifstream cmdline(entry.path() / "cmdline", std::ios::binary);
      std::string args((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
      if (args.find("soffice.bin") != std::string::npos && args.find(argument + '\0') != std::string::npos)
        return static_cast<pid_t>(std::stol(name));
    }
    return 0;
  };
  if (!waitFor([&] { return (office_ = find()) > 0; }, limit)) return false;
  writer_ = std::make_unique<WriterSession>(WriterOptions{pipe_, false, false});
  return waitFor(
      [&] {
        try {
          writer_->requireActiveDocument();
          return true;
        } catch (const WordError&) {
          return false;
        }
      },
      limit);
}

void DesktopHarness::launchProgram() {
  program_ = office::spawn({ZELORAN_DESKTOP_PATH, "--settings-dir", settings_, "--office-pipe", pipe_});
}

bool DesktopHarness::startProgram(const std::string& firstWindow) {
  launchProgram();
  // The toolbar on screen (not only the start window, which shows first): the start-up order
  // has run and the loop is live. Generous: a loaded machine starts the program slowly.
  if (!waitForWindow(firstWindow, 30s).empty()) return true;
  problem_ = "the program's " + firstWindow + " did not show in 30 s (the program " +
             (programRunning() ? "still runs" : "has ended") + "); on screen: " +
             run("xdotool search --onlyvisible --class zeloran getwindowname %@ 2>/dev/null | tr '\\n' ' '") +
             (programRunning() ? "\n" + stacks() : std::string());
  return false;
}

DesktopProcess::~DesktopProcess() {
  if (pid_ > 0) office::endProcess(pid_);
}

DesktopProcess DesktopHarness::startWindow(const std::vector<std::string>& argv, const std::string& windowClass) {
  DesktopProcess process(office::spawn(argv));
  waitFor([&] { return !run("xdotool search --onlyvisible --class " + windowClass).empty(); }, 10s);
  return process;
}

size_t DesktopHarness::visibleProgramWindows() {
  std::string ids = run("xdotool search --onlyvisible --class zeloran");
  return ids.empty() ? 0 : static_cast<size_t>(std::count(ids.begin(), ids.end(), '\n')) + 1;
}

bool DesktopHarness::waitForProgramWindows(size_t count) {
  return waitFor([&] { return visibleProgramWindows() >= count; }, 10s);
}

bool DesktopHarness::answerMessage(const std::string& caption, std::chrono::milliseconds limit) {
  const std::string find = "xdotool search --onlyvisible --name '^" + caption + "$' | head -1";
  std::string id;
  if (!waitFor([&] { return !(id = run(find)).empty(); }, limit)) return false;
  // The box itself is clicked (not the newest of the program's windows): a click that lands
  // while the box is still being placed is tried again.
  return waitFor(
      [&] {
        run("eval $(xdotool getwindowgeometry --shell " + id + " 2>/dev/null) && [ -n \"$WIDTH\" ] && "
            "xdotool mousemove --window " + id + " $((WIDTH / 2)) $((HEIGHT - 27)) click 1");
        return waitFor([&] { return run("xdotool search --onlyvisible --name '^" + caption + "$' | grep -x " + id).empty(); },
                       1s);
      },
      limit);
}

namespace {

DesktopHarness::Rect geometryOf(DesktopHarness& h, const std::string& search) {
  DesktopHarness::Rect r;
  std::string geometry =
      h.run("id=$(xdotool search --onlyvisible " + search + " | head -1); [ -n \"$id\" ] && xdotool getwindowgeometry --shell $id");
  if (!geometry.empty())
    std::sscanf(geometry.c_str(), "WINDOW=%*d X=%d Y=%d WIDTH=%d HEIGHT=%d", &r.x, &r.y, &r.width, &r.height);
  return r;
}

}  // namespace

DesktopHarness::Rect DesktopHarness::waitForWindow(const std::string& name, std::chrono::milliseconds limit) {
  Rect r;
  waitFor([&] { return !(r = geometryOf(*this, "--name '^" + shownTitle(name) + "$'")).empty(); }, limit);
  return r;
}

DesktopHarness::Rect DesktopHarness::writerWindow() {
  Rect biggest;
  // The office's visible windows of its class: the document's is the largest.
  std::istringstream ids(run("xdotool search --onlyvisible --class libreoffice-writer"));
  for (std::string id; std::getline(ids, id);) {
    const Rect r = geometryOf(*this, "--class libreoffice-writer | grep -x " + id);
    if (r.width * r.height > biggest.width * biggest.height) biggest = r;
  }
  return biggest;
}

void DesktopHarness::pointTo(int x, int y) {
  run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y));
}

void DesktopHarness::clickAt(int x, int y) {
  run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

bool DesktopHarness::activate(const std::string& windowClass) {
  std::string id = run("xdotool search --onlyvisible --class " + windowClass + " | head -1");
  if (id.empty()) return false;
  run("xdotool windowactivate --sync " + id + " 2>/dev/null");
  return true;
}

void DesktopHarness::typeSelectAndCopy(const Text& command) {
  writer_->wholeStory();
  writer_->typeText(command);
  writer_->rtlPara();  // an Arabic writer's paragraph runs right to left
  writer_->homeKey(MoveUnit::Line, true);
  activate("libreoffice-writer");
  run("xdotool key --clearmodifiers ctrl+c");
}

std::string DesktopHarness::waitForDocument(const std::function<bool(const std::string&)>& ready,
                                            std::chrono::milliseconds limit) {
  return testing::waitForDocument(*writer_, ready, limit);
}

std::string waitForDocument(WriterSession& writer, const std::function<bool(const std::string&)>& ready,
                            std::chrono::milliseconds limit) {
  // Read seldom: a reading holds the office's lock for many calls, and reading in a tight
  // loop starves the program's own calls into the office.
  auto until = std::chrono::steady_clock::now() + limit;
  std::string json;
  do {
    std::this_thread::sleep_for(300ms);
    json = writer.toJson();
  } while (!ready(json) && std::chrono::steady_clock::now() < until);
  return json;
}

void DesktopHarness::screenshot(const std::string& name) {
  const char* folder = std::getenv("ZELORAN_SCREENSHOTS");
  if (!folder || !*folder) return;
  std::error_code ec;
  fs::create_directories(folder, ec);
  std::this_thread::sleep_for(500ms);  // the windows drawn
  run("import -window root '" + (fs::path(folder) / (name + ".png")).string() + "'");
}

std::string DesktopHarness::run(const std::string& command) { return runCommand(command); }

std::string bodyText(const std::string& documentJson) {
  return runs(nlohmann::json::parse(documentJson)["paragraphs"]);
}

std::string footnoteText(const std::string& documentJson, size_t index) {
  auto notes = nlohmann::json::parse(documentJson)["footnotes"];
  if (index >= notes.size()) return {};
  std::string text = runs(notes[index]["paragraphs"]);
  if (!text.empty()) text.pop_back();
  return text;
}

size_t footnoteCount(const std::string& documentJson) {
  return nlohmann::json::parse(documentJson)["footnotes"].size();
}

bool holdsVerse(const std::string& body, TextView sura, int verse) {
  Text printed = printedVerse(sura, verse);
  return body.find(toUtf8(printed)) != std::string::npos ||
         body.find(toUtf8(verseTextForFont(printed, u"Amiri Quran"))) != std::string::npos;
}

}  // namespace zeloran::testing
