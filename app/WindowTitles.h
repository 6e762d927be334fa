// The titles the program's windows carry: what a window list, a task switcher or the screen
// reader says of them. Each window is known in the code by its own short name.
#pragma once

#include <string_view>

#include "core/Text.h"

namespace zeloran {

// The title of the window named `codeName` ("TopBar", "Result", ...); empty for a name the
// program does not use.
Text windowTitle(std::string_view codeName);

}  // namespace zeloran
