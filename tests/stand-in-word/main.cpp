// zeloran-stand-in-word: an out-of-process automation server registered as
// "Word.Application" that carries out the program's Word calls on an in-memory document, for
// tests of the Windows program under wine, where no Word runs.
#include <objbase.h>
#include <windows.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/windows/WinProgram.h"
#include "stand-in-word/CopyDriver.h"
#include "stand-in-word/Registration.h"
#include "stand-in-word/Server.h"
#include "word/WordSession.h"
#include "word/com/Dispatch.h"

namespace zeloran::standin {
namespace {

// The defaults printed here are only text. An option that is not given keeps the value a new
// DriverOptions holds, so the two have to be changed together.
const char kUsage[] =
    "usage: zeloran-stand-in-word [--document-json PATH] [--copy-commands FILE [--wait-ms N]\n"
    "                             [--settle-ms N] [--attach-ms N]]\n"
    "       zeloran-stand-in-word --register | --unregister [--all-users]\n"
    "       zeloran-stand-in-word --quit\n"
    "Runs as Word.Application until Application.Quit or its window closes.\n"
    "  --document-json PATH  the document as JSON, rewritten after every change\n"
    "  --copy-commands FILE  types, selects and copies each line of FILE in turn once a program\n"
    "                        has attached; after each, PATH-N.json; ends with status 0 when\n"
    "                        every command changed the document within --wait-ms (15000)\n"
    "  --settle-ms N         quiet after the program's last call that ends its answer (1500)\n"
    "  --attach-ms N         how long to wait for the program's first call (60000)\n"
    "  --register            makes Word.Application this program for the current user\n"
    "  --unregister          takes that back\n"
    "  --all-users           in HKLM\\Software\\Classes instead of the user's classes (wine reads\n"
    "                        no per-user classes)\n"
    "  --quit                ends the running stand-in as a client would (Application.Quit)\n";

// What parse hands to run. The driver is set only when --copy-commands was given, and its presence
// is what makes serve drive copies instead of just answering calls.
struct Options {
  bool registering = false, unregistering = false, quitting = false, help = false;
  Scope scope = Scope::User;
  std::filesystem::path documentJson;
  std::optional<DriverOptions> driver;
};

// Thrown by number and parse for bad arguments; run answers it with the message, the usage text
// and status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// std::stoi stops at the first character that is no digit, so the count of characters used is
// compared with the length: "15s" uses 2 of 3 and is refused. Negative values fall through to the
// same throw, as do empty and overflowing ones, whose exceptions are swallowed for it.
int number(const std::string& option, const std::string& value) {
  try {
    size_t used = 0;
    const int n = std::stoi(value, &used);
    if (used == value.size() && n >= 0) return n;
  } catch (const std::exception&) {
  }
  throw UsageError(option + " takes a number of milliseconds, not \"" + value + "\"");
}

// Goes through the arguments once, in any order. The timings gather in a local DriverOptions, so
// without --copy-commands they are still checked but then dropped.
Options parse(const std::vector<std::string>& args) {
  Options o;
  DriverOptions driver;
  bool driving = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves the index past it, so the loop does not read it as an
    // option. The reference to the option's own name stays valid for the messages. A following
    // option is taken as the value too.
    auto value = [&]() -> std::string {
      if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
      return args[++i];
    };
    if (a == "--register") o.registering = true;
    else if (a == "--unregister") o.unregistering = true;
    else if (a == "--quit") o.quitting = true;
    else if (a == "--all-users") o.scope = Scope::Machine;
    else if (a == "--help" || a == "-h") o.help = true;
    // COM starts a local server with -Embedding: it then serves as it would anyway.
    else if (a == "-Embedding" || a == "/Embedding") continue;
    else if (a == "--document-json") o.documentJson = std::filesystem::path(fromUtf8(value()));
    else if (a == "--copy-commands") driving = true, driver.commands = std::filesystem::path(fromUtf8(value()));
    else if (a == "--wait-ms") driver.waitMs = number(a, value());
    else if (a == "--settle-ms") driver.settleMs = number(a, value());
    else if (a == "--attach-ms") driver.attachMs = number(a, value());
    else throw UsageError("unknown option " + a);
  }
  if (o.registering && o.unregistering) throw UsageError("--register and --unregister together");
  // Done after the loop so that --document-json counts even when it comes after --copy-commands.
  if (driving) {
    driver.documentJson = o.documentJson;
    o.driver = driver;
  }
  return o;
}

// GetModuleFileNameW cuts a path that does not fit and returns the full buffer size, so only a
// smaller length means the whole path: a path of 300 characters fails with 260 and fits with 520.
// A failed call returns 0 and gives an empty path.
std::filesystem::path thisProgram() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

int serve(const Options& o) {
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
    std::cerr << "zeloran-stand-in-word: cannot enter a single-threaded apartment" << std::endl;
    return 1;
  }
  int status = 0;
  try {
    // Declared before the server built over it, so it is destroyed after the server.
    StandIn standIn(o.documentJson);
    Server server(standIn);
    if (!server.failure().empty()) {
      std::cerr << "zeloran-stand-in-word: " << server.failure() << std::endl;
      status = 1;
    } else {
      standIn.publish();
      if (o.driver) status = driveCopies(standIn, server, *o.driver);
      else server.run();
    }
  } catch (const std::exception& e) {
    std::cerr << "zeloran-stand-in-word: " << e.what() << std::endl;
    status = 1;
  }
  // No CoUninitialize: the process ends here, and leaving the apartment would wait for
  // calls that no message loop serves any more (Server::~Server).
  return status;
}

// A client's Application.Quit on the running stand-in. 1 when none is running.
int quitRunning() {
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
  int status = 1;
  IUnknown* running = nullptr;
  if (SUCCEEDED(GetActiveObject(kStandInClass, nullptr, &running)) && running) {
    IDispatch* application = nullptr;
    running->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&application));
    running->Release();
    try {
      // A Quit that fails throws WordError, which leaves the status at the 1 it started with.
      com::Dispatch(application).call(L"Quit");
      status = 0;
    } catch (const WordError& e) {
      std::cerr << "zeloran-stand-in-word: Quit failed: " << e.what() << std::endl;
    }
  } else {
    std::cerr << "zeloran-stand-in-word: no stand-in is running" << std::endl;
  }
  CoUninitialize();
  return status;
}

// Picks one mode, the first that applies: help, registering, quitting, then serving. With --help
// and --register together the usage is printed and nothing is registered. Status 2 means bad
// arguments or a commands file that cannot be used, 1 a failure in the work itself.
int run() {
  Options o;
  try {
    o = parse(win::utf8Arguments());
  } catch (const UsageError& e) {
    std::cerr << "zeloran-stand-in-word: " << e.what() << "\n" << kUsage;
    return 2;
  }
  if (o.help) {
    std::cout << kUsage;
    return 0;
  }
  if (o.registering || o.unregistering) {
    const std::string failure = o.registering ? registerServer(thisProgram(), o.scope) : unregisterServer(o.scope);
    if (failure.empty()) return 0;
    std::cerr << "zeloran-stand-in-word: " << failure << std::endl;
    return 1;
  }
  if (o.quitting) return quitRunning();
  if (o.driver) {
    // A writer mode with nothing to copy would pass for a run in which every command was answered.
    std::vector<Text> commands;
    // The commands are read here only as a check before COM starts; serve gets the file's path in
    // the options, not this list.
    try {
      commands = readCommands(o.driver->commands);
    } catch (const std::exception& e) {
      std::cerr << "zeloran-stand-in-word: " << e.what() << std::endl;
      return 2;
    }
    if (commands.empty()) {
      std::cerr << "zeloran-stand-in-word: no commands in " << o.driver->commands.string() << std::endl;
      return 2;
    }
  }
  return serve(o);
}

}  // namespace
}  // namespace zeloran::standin

int main() { return zeloran::standin::run(); }
