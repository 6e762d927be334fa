// Which of Qt's platforms shows the program's windows in the writer's session. A Wayland
// client cannot keep a window above the others nor place it (GNOME's mutter offers no protocol
// for either), so a toolbar shown natively falls behind Writer at the first click there; shown
// through the session's X server (Xwayland) it stays above, keeps its place and can be dragged,
// as on X11.
#pragma once

#include <string>

namespace zeloran {

struct SessionEnvironment {
  const char* qtPlatform = nullptr;      // QT_QPA_PLATFORM: the writer's own choice
  const char* waylandDisplay = nullptr;  // WAYLAND_DISPLAY
  const char* display = nullptr;         // DISPLAY
};

// "xcb" in a Wayland session that has an X display, unless the writer chose a platform; empty
// where Qt's own choice serves. An empty variable counts as unset, as Qt counts it.
std::string qtPlatformFor(const SessionEnvironment& session);

// This process's environment.
SessionEnvironment currentSessionEnvironment();

}  // namespace zeloran
