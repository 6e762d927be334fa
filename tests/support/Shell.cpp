/*
 * Runs shell commands and polls conditions for tests; a command that cannot be started gives an
 * empty string.
 */
#include "support/Shell.h"

#include <cstdio>
#include <thread>

namespace zeloran::testing {

std::string runCommand(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    pclose(pipe);
  }
  while (!output.empty() && (output.back() == '\n' || output.back() == ' ')) output.pop_back();
  return output;
}

// The condition is tested before the clock, so even a zero limit gives it one try, and the last
// sleep may overrun the limit.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit, std::chrono::milliseconds every) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(every);
  }
  return true;
}

}  // namespace zeloran::testing
