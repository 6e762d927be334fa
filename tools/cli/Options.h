// The command line's options.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/SharedState.h"
#include "core/Text.h"

namespace zeloran::cli {

// Bad usage: the message is the one-line reason.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  std::optional<std::filesystem::path> database;
  std::optional<std::filesystem::path> settingsFolder;
  std::optional<std::filesystem::path> out;  // the .docx to save
  MessageAnswer answer = MessageAnswer::Ok;
  bool json = false;
  bool word = false;  // into the running Word's active document (Windows)
  bool help = false;
  std::optional<Text> search;
  std::vector<Text> commands;  // none: the lines of standard input
};

// "--name value" or "--name=value"; "--" ends the options. Throws UsageError.
Options parseOptions(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace zeloran::cli
