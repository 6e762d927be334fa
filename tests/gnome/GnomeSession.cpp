#include "gnome/GnomeSession.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "support/Shell.h"
#include "word/writer/OfficeProcess.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace zeloran::testing {
namespace {

constexpr const char* kTestUser = "zeloran-gnome-test";
constexpr const char* kExtension = "unsafe@zeloran.test";

// The shell's D-Bus calls go through Qt, which wants an application object in the process.
void ensureApplication() {
  static int argc = 1;
  static char name[] = "zeloran-gnome-session";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

QString connectionName() { return QStringLiteral("zeloran-gnome-%1").arg(getpid()); }

// The virtual devices, made once and kept: a new device loses its first events.
const char* kDevices = R"(const {Clutter, GLib} = imports.gi;
const seat = Clutter.get_default_backend().get_default_seat();
if (!global._zeloranPointer) global._zeloranPointer = seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
if (!global._zeloranKeys) global._zeloranKeys = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
const p = global._zeloranPointer, k = global._zeloranKeys, t = () => GLib.get_monotonic_time();
)";

std::string keySymbol(const std::string& name) {
  if (name == "ctrl") return "Clutter.KEY_Control_L";
  if (name == "shift") return "Clutter.KEY_Shift_L";
  if (name == "alt") return "Clutter.KEY_Alt_L";
  return "Clutter.KEY_" + name;
}

std::string quoted(const std::string& text) { return nlohmann::json(text).dump(); }

// The X servers' lock files, /tmp/.X<n>-lock.
std::vector<std::string> xServerLocks() {
  std::vector<std::string> locks;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/tmp", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(".X", 0) == 0 && name.size() > 7 && name.substr(name.size() - 5) == "-lock") locks.push_back(name);
  }
  return locks;
}

// This user's office pipes, /tmp/OSL_PIPE_<uid>_<name>.
std::vector<std::string> officePipes() {
  std::vector<std::string> pipes;
  const std::string prefix = "OSL_PIPE_" + std::to_string(getuid()) + "_";
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/tmp", ec))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) pipes.push_back(entry.path().string());
  return pipes;
}

// Nothing listens on the socket any more.
bool deserted(const std::string& socketPath) {
  const int s = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
  const bool refused = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 && errno == ECONNREFUSED;
  close(s);
  return refused;
}

// Another user's X server socket folder must stay usable by all: when it is missing, it is
// made as the system makes it at boot (world-writable, sticky), not with this process's umask.
void ensureX11SocketFolder() {
  if (mkdir("/tmp/.X11-unix", 01777) == 0) chmod("/tmp/.X11-unix", 01777);
}

}  // namespace

GnomeSession::GnomeSession() {
  for (const char* tool : {"/usr/bin/gnome-shell", "/usr/bin/Xwayland", "/usr/bin/dbus-daemon", "/usr/bin/gsettings"})
    if (!fs::exists(tool)) problem_ = std::string(tool) + " is not installed";
  if (!problem_.empty()) return;
  // Whatever a client leaves behind when it ends (a service the bus started, a helper the
  // shell started) comes to this process, and is ended with the rest.
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  ensureX11SocketFolder();
  if (!becomeTestUser()) return;
  std::string folder = (fs::temp_directory_path() / "zeloran-gnome-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    problem_ = "no temporary folder";
    return;
  }
  folder_ = folder;
  fs::create_directories(folder_ + "/home");
  fs::create_directories(folder_ + "/xdg");
  chmod((folder_ + "/xdg").c_str(), 0700);
  // The session's own places and nothing of the caller's desktop.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM", "GDK_BACKEND",
                           "SAL_USE_VCLPLUGIN", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                           "XDG_STATE_HOME", "DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS"})
    unsetenv(name);
  setenv("HOME", (folder_ + "/home").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (folder_ + "/xdg").c_str(), 1);
  setenv("XDG_SESSION_TYPE", "wayland", 1);
  setenv("XDG_CURRENT_DESKTOP", "GNOME", 1);
  if (startBuses()) startShell();
}

GnomeSession::~GnomeSession() { endAll(); }

bool GnomeSession::becomeTestUser() {
  if (geteuid() != 0) return true;
  if (!getpwnam(kTestUser))
    runCommand(std::string("useradd --system --user-group --no-create-home --home-dir /nonexistent "
                           "--shell /usr/sbin/nologin ") + kTestUser + " 2>&1");
  const passwd* user = getpwnam(kTestUser);
  if (!user) {
    problem_ = std::string("the user ") + kTestUser + " could not be made";
    return false;
  }
  // The screenshots' folder, made by its owner (root) for the user who writes into it.
  if (const char* shots = std::getenv("ZELORAN_SCREENSHOTS"); shots && *shots) {
    std::error_code ec;
    fs::create_directories(fs::path(shots) / "gnome", ec);
    if (chown((fs::path(shots) / "gnome").c_str(), user->pw_uid, user->pw_gid) != 0)
      std::fprintf(stderr, "no screenshots: %s/gnome cannot be given to %s\n", shots, kTestUser);
  }
  if (setgroups(0, nullptr) != 0 || setgid(user->pw_gid) != 0 || setuid(user->pw_uid) != 0) {
    problem_ = std::string("could not become ") + kTestUser;
    return false;
  }
  setenv("USER", kTestUser, 1);
  setenv("LOGNAME", kTestUser, 1);
  return true;
}

bool GnomeSession::startBuses() {
  // The shell ends without a system bus (logind is asked for there); a private bus of type
  // "system" stands in, with nothing to start on it.
  const std::string systemSocket = folder_ + "/system_bus", sessionSocket = folder_ + "/session_bus";
  std::ofstream(folder_ + "/system-bus.conf")
      << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
         " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
         "<busconfig><type>system</type><listen>unix:path="
      << systemSocket
      << "</listen><auth>EXTERNAL</auth>\n"
         "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
         "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n";
  systemBusDaemon_ = spawn({"/usr/bin/dbus-daemon", "--nofork", "--config-file=" + folder_ + "/system-bus.conf"},
                           folder_ + "/buses.log");
  sessionBusDaemon_ =
      spawn({"/usr/bin/dbus-daemon", "--session", "--nofork", "--address=unix:path=" + sessionSocket}, folder_ + "/buses.log");
  if (!waitFor([&] { return fs::exists(systemSocket) && fs::exists(sessionSocket); }, 10s)) {
    problem_ = "the session's buses did not start";
    return false;
  }
  sessionBus_ = "unix:path=" + sessionSocket;
  setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + systemSocket).c_str(), 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", sessionBus_.c_str(), 1);
  return true;
}

bool GnomeSession::startShell() {
  // GNOME 43 has no --unsafe-mode, and org.gnome.Shell.Eval needs it: a test-only extension in
  // the private HOME turns it on.
  const fs::path extension = fs::path(folder_) / "home/.local/share/gnome-shell/extensions" / kExtension;
  fs::create_directories(extension);
  std::ofstream(extension / "extension.js")
      << "function init() {} function enable() { global.context.unsafe_mode = true; } function disable() {}\n";
  std::ofstream(extension / "metadata.json") << R"({"uuid": ")" << kExtension
                                             << R"(", "name": "test unsafe mode", "description": "org.gnome.Shell.Eval for a test session", "shell-version": ["43"]})";
  // Without animations, windows are where they will stay as soon as they show.
  runCommand(std::string("gsettings set org.gnome.shell enabled-extensions \"['") + kExtension + "']\"");
  runCommand("gsettings set org.gnome.desktop.interface enable-animations false");
  runCommand("gsettings set org.gnome.desktop.session idle-delay 0");
  // No banner (such as the shell's own about the unsafe mode) over what the tests look at.
  runCommand("gsettings set org.gnome.desktop.notifications show-banners false");
  xLocks_ = xServerLocks();
  officePipes_ = officePipes();
  const std::string wayland = "zeloran-gnome-" + std::to_string(getpid());
  shell_ = spawn({"/usr/bin/gnome-shell", "--headless", "--wayland", "--wayland-display", wayland, "--virtual-monitor",
                  std::to_string(kWidth) + "x" + std::to_string(kHeight)},
                 folder_ + "/gnome-shell.log");
  if (!waitFor([&] { return eval("1") == "1"; }, 60s, 200ms)) {
    problem_ = "GNOME Shell did not answer in 60 s (its log: " + folder_ + "/gnome-shell.log)";
    return false;
  }
  // Xwayland takes the first free X display: the shell says which, and where its key is.
  const auto x = eval("[imports.gi.GLib.getenv('DISPLAY'), imports.gi.GLib.getenv('XAUTHORITY')]");
  const nlohmann::json display = nlohmann::json::parse(x.value_or("null"));
  if (!display.is_array() || !display[0].is_string() || !display[1].is_string()) {
    problem_ = "the shell has no X display: " + x.value_or("no answer");
    return false;
  }
  setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
  setenv("DISPLAY", display[0].get<std::string>().c_str(), 1);
  setenv("XAUTHORITY", display[1].get<std::string>().c_str(), 1);
  // A new session opens on the Activities overview, where keys go to its search.
  const bool left = waitFor(
      [&] {
        return eval("const m = imports.ui.main; if (!m.layoutManager._startingUp) m.overview.hide(); "
                    "!m.layoutManager._startingUp && !m.overview.visible") == "true";
      },
      20s, 200ms);
  if (!left) {
    problem_ = "the shell stayed on the Activities overview";
    return false;
  }
  key("shift");  // the virtual keyboard's first events may be lost
  return true;
}

std::optional<std::string> GnomeSession::eval(const std::string& js) {
  if (sessionBus_.empty()) return std::nullopt;
  ensureApplication();
  QDBusConnection bus = QDBusConnection::connectToBus(QString::fromStdString(sessionBus_), connectionName());
  QDBusMessage call = QDBusMessage::createMethodCall("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell", "Eval");
  call << QString::fromStdString(js);
  const QDBusMessage reply = bus.call(call, QDBus::Block, 10000);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2 || !reply.arguments()[0].toBool())
    return std::nullopt;
  return reply.arguments()[1].toString().toStdString();
}

void GnomeSession::key(const std::string& chord) {
  std::vector<std::string> keys;
  for (size_t start = 0, plus; start <= chord.size(); start = plus + 1) {
    plus = chord.find('+', start);
    if (plus == std::string::npos) plus = chord.size();
    keys.push_back(keySymbol(chord.substr(start, plus - start)));
  }
  std::string js = kDevices;
  for (const std::string& k : keys) js += "k.notify_keyval(t(), " + k + ", Clutter.KeyState.PRESSED);\n";
  for (auto k = keys.rbegin(); k != keys.rend(); ++k) js += "k.notify_keyval(t(), " + *k + ", Clutter.KeyState.RELEASED);\n";
  eval(js + "1");
}

void GnomeSession::pointTo(int x, int y) {
  eval(std::string(kDevices) + "p.notify_absolute_motion(t(), " + std::to_string(x) + ", " + std::to_string(y) + "); 1");
}

void GnomeSession::click(int x, int y) {
  eval(std::string(kDevices) + "p.notify_absolute_motion(t(), " + std::to_string(x) + ", " + std::to_string(y) +
       "); p.notify_button(t(), Clutter.BUTTON_PRIMARY, Clutter.ButtonState.PRESSED);"
       " p.notify_button(t(), Clutter.BUTTON_PRIMARY, Clutter.ButtonState.RELEASED); 1");
}

void GnomeSession::drag(int x, int y, int dx, int dy) {
  eval(std::string(kDevices) + "p.notify_absolute_motion(t(), " + std::to_string(x) + ", " + std::to_string(y) +
       "); p.notify_button(t(), Clutter.BUTTON_PRIMARY, Clutter.ButtonState.PRESSED); 1");
  for (int step = 1; step <= 10; ++step) {
    std::this_thread::sleep_for(50ms);
    pointTo(x + dx * step / 10, y + dy * step / 10);
  }
  std::this_thread::sleep_for(100ms);
  eval(std::string(kDevices) + "p.notify_button(t(), Clutter.BUTTON_PRIMARY, Clutter.ButtonState.RELEASED); 1");
}

std::vector<GnomeSession::Window> GnomeSession::windows() {
  const auto listed = eval(
      "global.display.sort_windows_by_stacking(global.display.list_all_windows()).map(w => { const r = "
      "w.get_frame_rect(); return {cls: w.get_wm_class() || '', title: w.get_title() || '', x: r.x, y: r.y, "
      "width: r.width, height: r.height, focused: w.has_focus(), above: w.is_above(), x11: w.get_client_type() == 1, "
      "minimized: w.minimized}; })");
  std::vector<Window> out;
  if (!listed) return out;
  for (const auto& w : nlohmann::json::parse(*listed))
    out.push_back({w["cls"], w["title"], w["x"], w["y"], w["width"], w["height"], w["focused"], w["above"], w["x11"],
                   w["minimized"]});
  return out;
}

std::optional<GnomeSession::Window> GnomeSession::window(const std::string& wmClass, const std::string& title) {
  for (const Window& w : windows())
    if (w.wmClass == wmClass && (title.empty() || w.title == title)) return w;
  return std::nullopt;
}

bool GnomeSession::activate(const std::string& wmClass, const std::string& title) {
  return eval("const w = global.display.list_all_windows().find(w => w.get_wm_class() == " + quoted(wmClass) + " && (" +
              quoted(title) + " == '' || w.get_title() == " + quoted(title) +
              ")); if (w) w.activate(global.get_current_time()); !!w") == "true";
}

GnomeSession::Area GnomeSession::workArea() {
  const auto area = eval("const r = global.workspace_manager.get_active_workspace().get_work_area_all_monitors(); "
                         "[r.x, r.y, r.width, r.height]");
  const nlohmann::json a = nlohmann::json::parse(area.value_or("[0, 0, 0, 0]"));
  return {a[0], a[1], a[2], a[3]};
}

std::optional<GnomeSession::Window> GnomeSession::focused() {
  for (const Window& w : windows())
    if (w.focused) return w;
  return std::nullopt;
}

bool GnomeSession::screenshot(const std::string& file) {
  if (sessionBus_.empty()) return false;
  ensureApplication();
  // The shell lets only a few names take screenshots; org.gnome.Screenshot is one of them.
  QDBusConnection bus = QDBusConnection::connectToBus(QString::fromStdString(sessionBus_), connectionName());
  bus.registerService("org.gnome.Screenshot");
  QDBusMessage call = QDBusMessage::createMethodCall("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                                                     "org.gnome.Shell.Screenshot", "Screenshot");
  call << false << false << QString::fromStdString(file);
  const QDBusMessage reply = bus.call(call, QDBus::Block, 10000);
  return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() && reply.arguments()[0].toBool();
}

pid_t GnomeSession::spawn(const std::vector<std::string>& argv, const std::string& log) {
  try {
    return office::spawn(argv, log);
  } catch (const std::runtime_error&) {
    return 0;
  }
}

void GnomeSession::endAll() {
  if (!sessionBus_.empty() && QCoreApplication::instance()) QDBusConnection::disconnectFromBus(connectionName());
  // The shell first (it ends its Xwayland), then the buses, then whatever is left of what this
  // process started: the subreaper made every orphan its child.
  for (pid_t* pid : {&shell_, &sessionBusDaemon_, &systemBusDaemon_}) {
    office::endProcess(*pid);
    *pid = 0;
  }
  for (int round = 0; round < 3; ++round) {
    std::vector<pid_t> children;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
      const std::string name = entry.path().filename().string();
      if (name.find_first_not_of("0123456789") != std::string::npos) continue;
      std::ifstream stat(entry.path() / "stat");
      std::string line;
      std::getline(stat, line);
      const size_t close = line.rfind(')');
      int parent = 0;
      if (close != std::string::npos && std::sscanf(line.c_str() + close + 2, "%*c %d", &parent) == 1 && parent == getpid())
        children.push_back(static_cast<pid_t>(std::stol(name)));
    }
    if (children.empty()) break;
    for (pid_t child : children) office::endProcess(child);
  }
  // Xwayland ended with the shell leaves its displays' lock files and sockets: those that came
  // with this session, whose server is gone, are taken away so that the numbers serve again.
  for (const std::string& lock : xServerLocks()) {
    if (std::find(xLocks_.begin(), xLocks_.end(), lock) != xLocks_.end()) continue;
    int server = 0;
    std::ifstream("/tmp/" + lock) >> server;
    struct stat info {};
    if (server <= 0 || office::processAlive(server) || stat(("/tmp/" + lock).c_str(), &info) != 0 || info.st_uid != getuid())
      continue;
    const std::string number = lock.substr(2, lock.size() - 7);
    std::error_code ec;
    fs::remove("/tmp/.X11-unix/X" + number, ec);
    fs::remove("/tmp/" + lock, ec);
  }
  // So do the offices ended by a signal: their pipes' sockets that no one listens on.
  for (const std::string& pipe : officePipes())
    if (std::find(officePipes_.begin(), officePipes_.end(), pipe) == officePipes_.end() && deserted(pipe)) {
      std::error_code ec;
      fs::remove(pipe, ec);
    }
  if (!folder_.empty()) {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
}

}  // namespace zeloran::testing
