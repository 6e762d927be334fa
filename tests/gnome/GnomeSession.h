// A headless GNOME Shell session on Wayland, with Xwayland, as a writer's Debian 12 or Ubuntu
// desktop has it, for end-to-end tests: its own system and session buses, the shell with a
// virtual monitor, real keys and clicks through mutter's virtual devices, the windows and
// their stacking order as the shell sees them, and screenshots. Everything it starts, and
// whatever those start, is ended by process id when it goes.
//
// GNOME Shell does not run as the superuser: a test program run as root (as in CI) becomes the
// user zeloran-gnome-test (made with useradd when missing) before it starts anything, and so do
// all the clients it starts. The session's HOME and runtime folder are private temporary folders.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace zeloran::testing {

class GnomeSession {
 public:
  GnomeSession();
  ~GnomeSession();
  GnomeSession(const GnomeSession&) = delete;
  GnomeSession& operator=(const GnomeSession&) = delete;

  // Empty once the shell runs and answers; else why not.
  const std::string& problem() const { return problem_; }
  // The session's private folder (its HOME is home/ in it).
  const std::string& folder() const { return folder_; }
  // The virtual monitor.
  static constexpr int kWidth = 1366, kHeight = 768;

  // Runs JavaScript in the shell (org.gnome.Shell.Eval); the value of its last expression as
  // JSON, or nothing when it threw or the shell did not answer.
  std::optional<std::string> eval(const std::string& js);

  // A key or a chord through the virtual keyboard: "ctrl+c", "Return", "Escape".
  void key(const std::string& chord);
  void pointTo(int x, int y);
  void click(int x, int y);
  // Presses at a point, moves by (dx, dy) in steps, releases.
  void drag(int x, int y, int dx, int dy);

  struct Window {
    std::string wmClass, title;
    int x = 0, y = 0, width = 0, height = 0;
    bool focused = false, above = false, x11 = false, minimized = false;
  };
  // Every window, from the bottom of the stacking order to its top.
  std::vector<Window> windows();
  // The first window whose class and title match (an empty title matches any).
  std::optional<Window> window(const std::string& wmClass, const std::string& title = {});
  // Activates that window; true when there was one.
  bool activate(const std::string& wmClass, const std::string& title = {});
  // The screen less the shell's panel: where a window is seen whole.
  struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    bool holds(const Window& w) const {
      return w.x >= x && w.y >= y && w.x + w.width <= x + width && w.y + w.height <= y + height;
    }
  };
  Area workArea();
  // The window with the keyboard, if any.
  std::optional<Window> focused();

  // The whole screen as a PNG file (org.gnome.Shell.Screenshot); true when written. Run as
  // root, the session makes the folder "gnome" under ZELORAN_SCREENSHOTS for the test user.
  bool screenshot(const std::string& file);

  // Starts a client in the session (its environment is this process's, which holds the
  // session's), its output appended to `log`; ended with the session at the latest.
  pid_t spawn(const std::vector<std::string>& argv, const std::string& log = "/dev/null");

 private:
  bool becomeTestUser();
  bool startBuses();
  bool startShell();
  void endAll();

  std::string problem_, folder_, sessionBus_;
  // The X servers' lock files and this user's office pipes before the shell started.
  std::vector<std::string> xLocks_, officePipes_;
  pid_t systemBusDaemon_ = 0, sessionBusDaemon_ = 0, shell_ = 0;
};

}  // namespace zeloran::testing
