// zeloran-cli: the program without windows. Each command is typed into the in-memory
// document, selected and copied with the editor in front, and the copy-tracking loop ticks
// until it has handled it.
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>

#include "core/Engine.h"
#include "app/ProgramFiles.h"
#include "core/SettingsFolder.h"
#ifdef _WIN32
#include "platform/windows/WinFonts.h"
#include "platform/windows/WinProgram.h"
#include "word/com/ComWordSession.h"
#else
#include "platform/linux/FontconfigCatalogue.h"
#endif
#include "search/WordSearch.h"
#include "tools/cli/CliPorts.h"
#include "tools/cli/Options.h"
#include "verses/VerseDatabase.h"
#include "word/memory/DocxParts.h"
#include "word/memory/MemoryDocument.h"
#include "settings/Styles.h"
#include "word/WordSession.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace zeloran::cli {
namespace {


int usageFailure(const std::string& reason) {
  std::cerr << "zeloran-cli: " << reason << std::endl;
  return 2;
}

fs::path programFolder(const char* argv0) {
#ifdef _WIN32
  return win::programFolder();
#else
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec || self.empty()) self = fs::absolute(argv0, ec);
  return self.parent_path();
#endif
}

// Why the verse database cannot serve, or nothing when it opens and has its table.
std::optional<std::string> databaseProblem(const fs::path& file) {
  if (!fs::is_regular_file(file)) return "no verse database at " + toUtf8(file.u16string());
  try {
    VerseConnection db;
    db.open(file);
    db.verseRows(u"", 0);  // fails without t1 and its columns
  } catch (const DatabaseError& e) {
    return "unreadable verse database " + toUtf8(file.u16string()) + ": " + e.what();
  }
  return std::nullopt;
}

std::optional<std::string> settingsFolderProblem(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return "no settings folder at " + toUtf8(folder.u16string());
  fs::directory_iterator listing(folder, ec);
  if (ec) return "unreadable settings folder " + toUtf8(folder.u16string()) + ": " + ec.message();
  return std::nullopt;
}

// A result row "sura^verse^text" as {"sura", "verse", "text"}.
json rowJson(const Text& row) {
  json item = json::object();
  if (auto key = readResultRow(row)) {
    item["sura"] = docx::xmlSafeUtf8(key->sura);
    item["verse"] = key->verse;
    item["text"] = docx::xmlSafeUtf8(TextView(row).substr(row.find(u'^', row.find(u'^') + 1) + 1));
  }
  return item;
}

void printRows(const std::vector<Text>& rows) {
  for (const Text& row : rows) std::cout << toUtf8(row) << '\n';
}

#ifdef _WIN32
using InstalledFonts = win::WinFontCatalogue;
#else
using InstalledFonts = FontconfigCatalogue;
#endif

// The engine over the in-memory document, or over a live word processor (--word), with the
// command line's ports.
class Headless {
 public:
  Headless(const Options& o, const fs::path& database, const fs::path& settings, bool pageFonts,
           WordSession* live = nullptr)
      : json_(o.json), word_(live ? *live : doc_), live_(live != nullptr), box_(std::cerr, o.answer),
        plain_(std::cerr), urls_(std::cerr), foreground_(word_.windowTitleMarker()),
        engine_(Ports{&word_, &clipboard_, &foreground_, &box_, &plain_, &urls_, nullptr, nullptr},
                EnginePaths{database, settings}),
        windows_(engine_) {
    engine_.ports.windows = &windows_;
    engine_.ports.fonts = &fonts_;  // the saved document names fonts this machine has
    engine_.state.HandFontsInstalled = engine_.state.PageFontsLoaded = pageFonts;
    engine_.styles.LoadIt();
    engine_.styles.StyleCreat();
    engine_.main.StartIt();
  }

  void run(const Text& command) {
    if (live_) {
      // At the insertion point of the writer's document, each command in a paragraph of its own.
      if (!firstCommand_) word_.typeText(u"\r");
    } else if (!firstCommand_) {
      // At the end of the document, whatever the last command left selected.
      doc_.wholeStory();
      doc_.moveRight(MoveUnit::Character, 1, false);
      doc_.typeParagraph();
    }
    firstCommand_ = false;
    word_.typeText(command);
    word_.moveLeft(MoveUnit::Character, static_cast<int>(command.size()), true);
    const std::string before = live_ ? std::string() : doc_.toJson();
    box_.shown.clear();
    plain_.shown.clear();
    windows_.results.clear();
    windows_.help.clear();
    const uint64_t handled = engine_.main.CommandsHandled;
    clipboard_.copy(command);
    engine_.main.Timer2();  // the tick that takes the copy
    engine_.main.Timer2();  // and the next, as in the editor: it takes nothing again
    // A live document is not read back: a command is written when its action ran to its end.
    const bool written = live_ ? engine_.main.CommandsHandled != handled : doc_.toJson() != before;
    report(command, !written);
  }

  // What the word search finds for the text after the loop's normalisation.
  void printSearch(const Text& text) {
    MainForm& m = engine_.main;
    m.Text1 = text;
    m.Stage1();
    if (!m.Stage2() || !m.PrepareWordSearch()) return;
    VerseConnection db;
    db.open(engine_.paths.database);
    std::vector<Text> rows = wordSearchRows(db, m.Text1, engine_.styles.Check8 != 0, engine_.styles.Check9 != 0);
    m.Text1.clear();
    if (!json_) return printRows(rows);
    for (const Text& row : rows) search_.push_back(rowJson(row));
  }

  MemoryDocument& document() { return doc_; }

  // The document, then what the commands found and which of them wrote nothing.
  std::string jsonReport() const {
    json out = json::parse(doc_.toJson());
    out["results"] = results_;
    out["unhandled"] = unhandled_;
    if (!search_.empty()) out["search"] = search_;
    if (!help_.empty()) out["help"] = help_;
    return out.dump(2);
  }

 private:
  // What one command left: the rows a search found, the shortcut help, and, when it wrote
  // nothing, why (a script must not take silence for success).
  void report(const Text& command, bool unchanged) {
    const size_t found = windows_.results.size();
    for (const Text& row : windows_.results) {
      json item = rowJson(row);
      item["command"] = docx::xmlSafeUtf8(command);
      results_.push_back(std::move(item));
    }
    for (const auto& [shortcut, job] : windows_.help)
      help_.push_back({{"shortcut", docx::xmlSafeUtf8(shortcut)}, {"job", docx::xmlSafeUtf8(job)}});
    if (!json_) {
      if (found > 0) {
        std::cout << "the search found " << found << " verses; none was written:\n";
        printRows(windows_.results);
      }
      for (const auto& [shortcut, job] : windows_.help) std::cout << printable(shortcut) << '\t' << printable(job) << '\n';
      std::cout.flush();
    }
    if (!unchanged) return;
    std::string reason;
    for (const auto* shown : {&box_.shown, &plain_.shown})
      for (const Text& text : *shown) reason += (reason.empty() ? "" : "; ") + printable(text);
    if (reason.empty() && found > 0) reason = "the search found " + std::to_string(found) + " verses; none was written";
    if (reason.empty() && !windows_.help.empty()) reason = "the shortcut help was shown";
    if (reason.empty()) reason = "no command and no verse matches this text";
    unhandled_.push_back({{"command", docx::xmlSafeUtf8(command)}, {"reason", reason}});
    std::cerr << "zeloran-cli: not written: " << printable(command) << ": " << reason << std::endl;
  }

  bool json_;
  MemoryDocument doc_;
  WordSession& word_;
  bool live_;
  json results_ = json::array(), unhandled_ = json::array(), search_ = json::array(), help_ = json::array();
  MemoryClipboard clipboard_;
  PrintedMessageBox box_;
  PrintedPlainBox plain_;
  PrintedUrlOpener urls_;
  EditorInFront foreground_;
  InstalledFonts fonts_;
  Engine engine_;
  PrintedWindows windows_;
  bool firstCommand_ = true;
};

int run(int argc, char** argv) {
  Options o;
  try {
#ifdef _WIN32
    o = parseOptions(win::utf8Arguments());
#else
    o = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
#endif
  } catch (const UsageError& e) {
    return usageFailure(e.what());
  }
  if (o.help) {
    std::cout << kUsage;
    return 0;
  }

  // Beside the program in a build, in share/zeloran when installed as a package.
  const fs::path programDir = programFilesFolder(programFolder(argv[0]));
  const fs::path database = o.database.value_or(programDir / "data" / kVerseDatabaseFile);
  if (auto problem = databaseProblem(database)) return usageFailure(*problem);

  fs::path settings;
  if (o.settingsFolder) {
    settings = *o.settingsFolder;
  } else {
    settings = defaultSettingsFolder();
    if (settings.empty()) return usageFailure("no user folder for the settings: give --settings-dir");
    if (!ensureSettingsFolder(settings)) return usageFailure("cannot create the settings folder " + toUtf8(settings.u16string()));
  }
  if (auto problem = settingsFolderProblem(settings)) return usageFailure(*problem);

  std::error_code ec;
  const bool pageFonts = fs::is_directory(programDir / "HandFonts", ec);
#ifdef _WIN32
  std::unique_ptr<com::ComWordSession> word;
  if (o.word) {
    if (!com::ComWordSession::wordIsRunning()) {
      std::cerr << "zeloran-cli: Word is not running: start Word, open a document and try again" << std::endl;
      return 1;
    }
    word = std::make_unique<com::ComWordSession>();
  }
  Headless headless(o, database, settings, pageFonts, word.get());
#else
  if (o.word) return usageFailure("--word writes into Word, which runs on Windows only");
  Headless headless(o, database, settings, pageFonts);
#endif
  if (o.search) {
    try {
      headless.printSearch(*o.search);
    } catch (const DatabaseError& e) {
      return usageFailure(e.what());  // the file went away after the check
    }
  }
  if (!o.commands.empty()) {
    for (const Text& command : o.commands) headless.run(command);
  } else if (!o.search) {
    for (std::string line; std::getline(std::cin, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) headless.run(fromUtf8(line));
    }
  }
  std::cout.flush();

  if (o.out) {
    try {
      headless.document().saveDocx(*o.out);
    } catch (const std::exception& e) {
      std::cerr << "zeloran-cli: cannot save " << o.out->string() << ": " << e.what() << std::endl;
      return 1;
    }
  }
  if (o.json) std::cout << headless.jsonReport() << std::endl;
  return 0;
}

}  // namespace
}  // namespace zeloran::cli

int main(int argc, char** argv) { return zeloran::cli::run(argc, argv); }
