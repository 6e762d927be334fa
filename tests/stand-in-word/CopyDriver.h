// The stand-in as a writer at work, for the end-to-end run: each command of a file is typed
// into the document as a paragraph of its own, selected as a mouse drag over it would select
// it, and copied (CF_UNICODETEXT) with the stand-in's window in front; then the stand-in
// serves the program's calls until the document has changed and come to rest, or the time
// given has passed, and writes what the writer then sees.
#pragma once

#include <filesystem>
#include <vector>

#include "core/Text.h"
#include "stand-in-word/Server.h"

namespace zeloran::standin {

struct DriverOptions {
  std::filesystem::path commands;      // UTF-8, one command a line
  std::filesystem::path documentJson;  // PATH.json: after command N, PATH-N.json
  int waitMs = 15000;                  // for the program to answer one command
  int settleMs = 1500;                 // quiet after the program's calls: the write is over
  int attachMs = 60000;                // for the program to make its first call
};

// The file's commands: blank lines, a byte order mark and carriage returns left out.
std::vector<Text> readCommands(const std::filesystem::path& file);
// PATH-N.json beside PATH.json (PATH-N.json for a PATH without an extension).
std::filesystem::path answerFile(const std::filesystem::path& documentJson, int number);

// Waits for a program to attach (its first call, then a quiet spell), then copies each
// command. 0 when every command was answered, 1 otherwise.
int driveCopies(StandIn& standIn, Server& server, const DriverOptions& options);

}  // namespace zeloran::standin
