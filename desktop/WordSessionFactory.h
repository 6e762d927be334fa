// Where the desktop program gets its word processor. Until the office back end is wired in
// it is the in-memory document, always "in front" since it has no window of its own.
#pragma once

#include <memory>

#include "app/Ports.h"
#include "word/WordSession.h"

namespace zeloran::desktop {

struct WordConnection {
  std::unique_ptr<WordSession> session;
  std::unique_ptr<ForegroundWindow> foreground;
};

WordConnection connectWordProcessor();

}  // namespace zeloran::desktop
