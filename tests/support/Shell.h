// Small helpers for tests that drive other programs: a shell command's output, and waiting
// for a condition with a limit.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace zeloran::testing {

// Runs a command through the shell; its standard output, trailing blanks and line ends cut.
std::string runCommand(const std::string& command);

// Polls `done` until it holds or `limit` has passed; true when it held.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit,
             std::chrono::milliseconds every = std::chrono::milliseconds(50));

}  // namespace zeloran::testing
