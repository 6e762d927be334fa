/*
 * Turns the arguments into an Options value in one pass from left to right, and holds the usage
 * text. Plain arguments become commands in their order, and options fill their own field, a
 * repeated one keeping its last value. Whatever cannot be understood throws UsageError, so the
 * caller gets either a complete result or a reason. Whether the paths exist is not looked at here.
 */
#include "tools/cli/Options.h"

namespace zeloran::cli {

const char* const kUsage =
    "usage: zeloran-cli [--db FILE] [--settings-dir DIR] [--answer ok|cancel|yes|no] [--out FILE.docx]\n"
    "                   [--json] [--search TEXT] [--word] [--] [COMMAND...]\n"
    "Writes each command (each argument, or each line of standard input when there are none)\n"
    "into a new paragraph of an empty document, as if it had been copied in the word processor.\n"
    "  --db FILE           the verse database (default: data/MizanorTextAndHand.db beside the program,\n"
    "                      or in /usr/share/zeloran when installed)\n"
    "  --settings-dir DIR  the settings folder (default: the user's own)\n"
    "  --answer A          how every message box is answered (default ok)\n"
    "  --out FILE.docx     save the document\n"
    "  --json              print one JSON document: the document, and the results and the\n"
    "                      commands that wrote nothing\n"
    "  --search TEXT       print the rows sura^verse^text that a word search of TEXT finds\n"
    "  --word              (Windows) write into the active document of the running Word instead,\n"
    "                      at its insertion point; not with --out or --json\n"
    "  --                  every argument after it is a command, even one that starts with \"-\"\n"
    "Message boxes are written to standard error as \"title: text\", and each command that wrote\n"
    "nothing as one line with the reason. The rows of a search that finds several verses go to\n"
    "standard output under a heading (with --json, into the JSON document). Exit status: 0 done,\n"
    "1 the document could not be saved or Word is not running (--word), 2 bad usage or an\n"
    "unreadable database or settings folder.\n";

namespace {

// Arguments are UTF-8; on Windows a path from a narrow string would be read in the ANSI code
// page, so it is built from the UTF-16 text there.
std::filesystem::path pathArgument(const std::string& utf8) {
#ifdef _WIN32
  return std::filesystem::path(fromUtf8(utf8));
#else
  return std::filesystem::path(utf8);
#endif
}

// The match is exact: "OK" and an empty value are refused.
MessageAnswer readAnswer(const std::string& value) {
  if (value == "ok") return MessageAnswer::Ok;
  if (value == "cancel") return MessageAnswer::Cancel;
  if (value == "yes") return MessageAnswer::Yes;
  if (value == "no") return MessageAnswer::No;
  throw UsageError("--answer takes ok, cancel, yes or no, not \"" + value + "\"");
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
  Options o;
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Tested before anything else, so that after "--" even "-h" or a second "--" is a command.
    if (optionsEnded) {
      o.commands.push_back(fromUtf8(arg));  // after "--" every argument is a command
      continue;
    }
    // A single dash does not make an option: apart from "-h", an argument such as "-5" is a
    // command.
    if (arg.rfind("--", 0) != 0) {
      if (arg == "-h") {
        o.help = true;
        continue;
      }
      o.commands.push_back(fromUtf8(arg));
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    std::string name = arg, value;
    bool hasValue = false;
    // Only the first "=" splits, so "--search=a=b" searches for "a=b". hasValue tells "--search=",
    // an empty value, from "--search", which takes the next argument.
    if (size_t eq = arg.find('='); eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
      hasValue = true;
    }
    // Moves the loop's own i past the argument it takes, so call it once per option. The next
    // argument is taken whatever it looks like: "--search --json" searches for "--json".
    auto takeValue = [&]() -> std::string {
      if (hasValue) return value;
      if (i + 1 >= args.size()) throw UsageError(name + " needs a value");
      return args[++i];
    };
    // Refuses "--json=false", which would otherwise switch JSON on.
    auto noValue = [&] {
      if (hasValue) throw UsageError(name + " takes no value");
    };
    if (name == "--db") o.database = pathArgument(takeValue());
    else if (name == "--settings-dir") o.settingsFolder = pathArgument(takeValue());
    else if (name == "--out") o.out = pathArgument(takeValue());
    else if (name == "--answer") o.answer = readAnswer(takeValue());
    else if (name == "--search") o.search = fromUtf8(takeValue());
    else if (name == "--json") { noValue(); o.json = true; }
    else if (name == "--word") { noValue(); o.word = true; }
    else if (name == "--help") { noValue(); o.help = true; }
    else throw UsageError("unknown option " + name);
  }
  // Waits until all arguments are read, so the order of the options makes no difference.
  if (o.word && (o.out || o.json)) throw UsageError("--word writes into Word: --out and --json need the in-memory document");
  return o;
}

}  // namespace zeloran::cli
