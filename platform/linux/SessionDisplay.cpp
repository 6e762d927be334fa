/*
 * Picks Qt's platform from three environment variables, the writer's own choice tested first so
 * that it wins.
 */
#include "platform/linux/SessionDisplay.h"

#include <cstdlib>

namespace zeloran {
namespace {

bool given(const char* value) { return value && *value; }

}  // namespace

std::string qtPlatformFor(const SessionEnvironment& session) {
  if (given(session.qtPlatform)) return {};
  if (given(session.waylandDisplay) && given(session.display)) return "xcb";
  return {};
}

SessionEnvironment currentSessionEnvironment() {
  // These pointers refer to the environment itself, so they serve only until it is changed.
  return {std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY")};
}

}  // namespace zeloran
