#include "stand-in-word/CopyDriver.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "platform/windows/WinClipboard.h"
#include "stand-in-word/WriterTyping.h"

namespace zeloran::standin {
namespace {

using Clock = std::chrono::steady_clock;

// True when the last call is at least ms old.
bool quietFor(const StandIn& standIn, int ms) {
  return Clock::now() - standIn.lastCall() >= std::chrono::milliseconds(ms);
}

}  // namespace

std::vector<Text> readCommands(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::vector<Text> commands;
  for (std::string line; std::getline(in, line);) {
    // A byte order mark can only stand before the first command, so later lines are left alone.
    if (commands.empty() && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    // Done before the blank test, so that a blank line ending in CR LF is dropped too.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) commands.push_back(fromUtf8(line));
  }
  return commands;
}

std::filesystem::path answerFile(const std::filesystem::path& documentJson, int number) {
  // out/doc.json with number 3 becomes out/doc-3.json, and out/doc becomes out/doc-3.json as well.
  std::filesystem::path out = documentJson.parent_path() / documentJson.stem();
  out += "-" + std::to_string(number);
  out += documentJson.has_extension() ? documentJson.extension() : std::filesystem::path(".json");
  return out;
}

int driveCopies(StandIn& standIn, Server& server, const DriverOptions& options) {
  const std::vector<Text> commands = readCommands(options.commands);
  win::WinClipboard clipboard;

  // The program attaches and makes its start-up calls; the commands wait until it is quiet.
  const bool attached = server.serveUntil(
      [&] { return standIn.calls() > 0 && quietFor(standIn, options.settleMs); }, options.attachMs);
  if (!attached) return 1;
  if (standIn.calls() == 0) std::cout << "stand-in: no program attached in " << options.attachMs << " ms" << std::endl;

  int answered = 0;
  for (size_t i = 0; i < commands.size() && !server.ended(); ++i) {
    const Text& command = commands[i];
    typeAndSelect(standIn.document(), command, i == 0);
    standIn.documentChanged();
    // Taken after the typing and before the copy, so the driver's own edit does not pass for an
    // answer.
    const std::string typed = standIn.json();
    const auto started = Clock::now();
    server.bringToFront();
    clipboard.writeText(command);
    // Answered: the document changed, and the program's calls are over (no undo record
    // open, a quiet spell since its last call).
    std::optional<Clock::time_point> firstChange;
    server.serveUntil(
        [&] {
          if (standIn.json() == typed) return false;
          // Set once, so later changes do not move the time reported.
          if (!firstChange) firstChange = Clock::now();
          return !standIn.recordOpen() && quietFor(standIn, options.settleMs);
        },
        options.waitMs);
    if (!options.documentJson.empty())
      writeAtomically(answerFile(options.documentJson, static_cast<int>(i + 1)), standIn.json());
    auto ms = [&](Clock::time_point t) {
      return std::chrono::duration_cast<std::chrono::milliseconds>(t - started).count();
    };
    std::cout << "stand-in: " << toUtf8(command);
    if (firstChange) {
      ++answered;
      // From the copy to the first change, and to the last call of the program's answer.
      std::cout << ": answered, first change after " << ms(*firstChange) << " ms, last call after "
                << ms(standIn.lastCall()) << " ms" << std::endl;
    } else {
      std::cout << ": not answered in " << ms(Clock::now()) << " ms" << std::endl;
    }
  }
  // One unanswered command, or a server that ended early, makes the run fail.
  return answered == static_cast<int>(commands.size()) ? 0 : 1;
}

}  // namespace zeloran::standin
