// The program's windows as a window list shows them: tests name them by their code names.
#pragma once

#include <string>

#include "app/WindowTitles.h"
#include "core/Text.h"

namespace zeloran::testing {

// The title the window named `codeName` carries on screen; any other text as it is.
inline std::string shownTitle(const std::string& codeName) {
  const Text title = windowTitle(codeName);
  return title.empty() ? codeName : toUtf8(title);
}

}  // namespace zeloran::testing
