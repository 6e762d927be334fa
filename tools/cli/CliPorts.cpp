/*
 * Answers the engine's requests for boxes, addresses and windows without showing anything. Box
 * texts are printed on one line through printable, while the unaltered text is kept in shown. The
 * window methods copy rows or help out of the engine's current state and leave the printing to
 * their caller.
 */
#include "tools/cli/CliPorts.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "core/Engine.h"
#include "settings/Styles.h"

namespace zeloran::cli {
namespace {

// The order matters: run falls back on the first or last button.
std::vector<MessageAnswer> buttonsOf(uint8_t set) {
  switch (set) {
    case 1: return {MessageAnswer::Ok};
    case 2: return {MessageAnswer::Ok, MessageAnswer::Cancel};
    case 3: return {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
    case 5: return {MessageAnswer::Yes, MessageAnswer::No};
    default: return {};
  }
}

}  // namespace

std::string printable(TextView text) {
  // The pair goes first, or "\r\n" would become two blanks.
  Text line = trimBlanks(replaceAll(replaceAll(replaceAll(text, u"\r\n", u" "), u"\r", u" "), u"\n", u" "));
  return toUtf8(line);
}

MessageAnswer PrintedMessageBox::run(const MessageBoxRequest& request) {
  out_ << printable(request.title) << ": " << printable(request.text) << std::endl;
  shown.push_back(request.text);
  std::vector<MessageAnswer> buttons = buttonsOf(request.buttonSet);
  if (buttons.empty()) return MessageAnswer::None;
  if (std::find(buttons.begin(), buttons.end(), answer_) != buttons.end()) return answer_;
  const bool positive = answer_ == MessageAnswer::Ok || answer_ == MessageAnswer::Yes;
  // Ok on a Yes/No/Cancel box gives Yes; No on an Ok/Cancel box gives Cancel.
  return positive ? buttons.front() : buttons.back();
}

void PrintedPlainBox::show(const Text& text, const Text& caption) {
  out_ << printable(caption) << ": " << printable(text) << std::endl;
  shown.push_back(text);
}

bool PrintedUrlOpener::open(const Text& url) {
  out_ << "open: " << printable(url) << std::endl;
  return true;
}

// Rows exactly as the search made them: the verse text as stored.
void PrintedWindows::showResults() { results = engine_.main.LSorah; }

void PrintedWindows::showPreview() {
  const MainForm& m = engine_.main;
  // With no valid selection the earlier results stay.
  if (m.LSorahSelected >= 0 && m.LSorahSelected < static_cast<int>(m.LSorah.size()))
    results = {m.LSorah[m.LSorahSelected]};
}

void PrintedWindows::showShortcutHelp() {
  help.clear();
  for (const ShortcutRow& row : engine_.styles.shortcutRows) help.emplace_back(row.ShortCut, row.Job);
}

}  // namespace zeloran::cli
