// The desktop program: the start-up order with the platform's word processor (the writer's
// office on Linux, Word on Windows), the toolbar shown by the start-work action, the
// copy-tracking loop ticking every 500 ms and at once on every copy. Options other than
// --help and --version are for scripts and tests.
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "core/Engine.h"
#include "app/PageFonts.h"
#include "app/ProgramFiles.h"
#include "app/StartWindow.h"
#include "app/TafseerModel.h"
#include "core/SettingsFolder.h"
#include "desktop/FontSteps.h"
#include "desktop/PlatformServices.h"
#include "desktop/StartUp.h"
#include "platform/qt/DesktopServices.h"
#include "platform/qt/ToolWindows.h"
#include "windows/Common.h"
#include "windows/DesktopWindows.h"
#include "windows/MessageBoxWindow.h"
#include "windows/RecentFilesWindow.h"
#include "windows/QuranFontInstallerWindow.h"
#include "windows/TafseerWindow.h"
#include "windows/TopBarWindow.h"

namespace fs = std::filesystem;
using namespace zeloran;

namespace {

struct Options {
  fs::path database, settings;
  std::string officePipe;  // empty: the user's own pipe
};

// A path from UTF-8 (the arguments on every platform): a narrow text would be read in the
// ANSI code page on Windows.
fs::path utf8Path(const std::string& text) { return fs::path(std::u8string(text.begin(), text.end())); }

enum class Request { Run, Help, Version, Wrong };

Request parse(const std::vector<std::string>& args, Options& o) {
  for (size_t i = 0; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--help" || args[i] == "-h") return Request::Help;
    if (args[i] == "--version") return Request::Version;
    if (args[i] == "--settings-dir" && hasValue) o.settings = utf8Path(args[++i]);
    else if (args[i] == "--db" && hasValue) o.database = utf8Path(args[++i]);
    else if (args[i] == "--office-pipe" && hasValue && desktop::takesOfficePipe()) o.officePipe = args[++i];
    else return Request::Wrong;
  }
  return Request::Run;
}

std::string usageLine() {
  return std::string("usage: zeloran [--settings-dir DIR]") + (desktop::takesOfficePipe() ? " [--office-pipe NAME]" : "") +
         " [--db FILE]\n";
}

std::string usage() {
  std::string text = usageLine() +
                     "Writes Quran verses into the document you are editing: copy a command such as\n"
                     "\"البقرة:255\" in your word processor and the verse replaces it.\n\n"
                     "  --settings-dir DIR   the settings folder (default: Documents/زيلوران الثاني)\n";
  if (desktop::takesOfficePipe()) text += "  --office-pipe NAME   the office's pipe (default: zeloran_ and the user name)\n";
  text += "  --db FILE            the verse database (default: the one installed with the program)\n"
          "  --help               this text\n"
          "  --version            the program's version\n";
  return text;
}

std::string version() {
  return "zeloran " + std::to_string(ZELORAN_VERSION_MAJOR) + "." + std::to_string(ZELORAN_VERSION_MINOR) + "." +
         std::to_string(ZELORAN_VERSION_PATCH) + "\n";
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything touches a display or the settings folder: a refusal needs neither.
  if (const auto refusal = desktop::startRefusal()) {
    std::cerr << *refusal << std::endl;
    return 1;
  }

  // The arguments are read before the application exists: help and version need no display.
  Options o;
  switch (parse(desktop::programArguments(argc, argv), o)) {
    case Request::Help: std::cout << usage(); return 0;
    case Request::Version: std::cout << version(); return 0;
    case Request::Wrong: std::cerr << usageLine(); return 2;
    case Request::Run: break;
  }

  // A second start brings the running program to the front instead: two programs would write
  // every verse twice.
  std::unique_ptr<desktop::SessionClaim> session = desktop::claimSession(o.officePipe);
  if (!session) return 0;

  const std::string chosenPlatform = desktop::chooseDisplay();
  QApplication app(argc, argv);
  if (!chosenPlatform.empty()) qunsetenv("QT_QPA_PLATFORM");  // the office and browser it starts choose their own
  desktop::configureApplication(app);
  if (o.settings.empty()) o.settings = defaultSettingsFolder();

  if (o.settings.empty() || !ensureSettingsFolder(o.settings)) {
    QtPlainMessageBox().show(u"تعذر إنشاء مجلد الإعدادات", u"زيلوران");
    return 1;
  }

  desktop::PlatformServices platform(app, o.officePipe);
  QtPlainMessageBox plainBox(&platform.foreground());
  // The program's files: beside it in a build, in share/zeloran when installed as a package.
  const fs::path programFiles = programFilesFolder(platform.programFolder());
  if (o.database.empty()) o.database = programFiles / "data" / kVerseDatabaseFile;
  QtUrlOpener urls;
  QtTopmost topmost;
  QtMessageBoxView messageBox(&urls, &topmost, &platform.foreground());
  Ports ports;
  ports.word = &platform.word();
  ports.clipboard = &platform.clipboard();
  ports.foreground = &platform.foreground();
  ports.fonts = &platform.fonts();
  ports.sessionStart = platform.sessionStart();
  ports.messageBox = &messageBox;
  ports.plainBox = &plainBox;
  ports.urls = &urls;
  ports.topmost = &topmost;
  Engine engine(ports, EnginePaths{o.database, o.settings});
  DesktopWindows windows(engine, topmost);
  engine.ports.windows = &windows;
  windows.giveKeyboardBack = [&] {
    if (!platform.wordAnswering()) return;  // a hung office would hold the toolbar too
    try {
      engine.word().activate();
    } catch (const WordError&) {
    }
  };

  // The start-up's font steps: the program's own fonts, then the page fonts.
  // The page fonts: beside a build, in the writer's own folder when installed.
  const fs::path handFonts =
      pageFontFolder(platform.programFolder(), programFiles, canWriteIn(programFiles), userDataFolder());
  if (!desktop::fontSteps(engine, platform.startUpFonts(), programFiles, handFonts)) return 1;

  TopBarWindow& bar = windows.topBar();
  bar.onQuit = [] { QCoreApplication::exit(0); };
  auto tick = [&] {
    // A word processor that does not answer is not called: the copy waits for the next tick
    // that finds it answering, and the toolbar stays free meanwhile.
    if (engine.state.TrackingState != 2 && !platform.wordAnswering()) {
      engine.topBar.Searching = Indicator::Offline;
      bar.refresh();
      return;
    }
    engine.main.Timer2();
    bar.refresh();
  };
  QTimer timer2;
  timer2.setInterval(500);
  QObject::connect(&timer2, &QTimer::timeout, [&] {
    platform.keepUp();
    tick();
  });
  timer2.start();
  platform.track(engine, tick);

  StartWindow start(engine, o.database.parent_path(), platform.documents());
  RecentFilesWindow startWindow(start, &topmost);
  topmost.registerWindow(WindowName::RecentFiles, &startWindow);
  startWindow.onQuit = [] { QCoreApplication::exit(0); };
  start.changed = [&] {
    startWindow.refresh();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);  // the wait picture shows now
  };
  start.startWork = [&] {
    platform.lookForDocument(false);
    engine.CheckWordReady();
    engine.main.StartIt();
    bar.showInPlace();
  };
  // Until the program works with a document, the writer's document is taken up as soon as it
  // answers: Writer opened after the program, or still starting when the program started.
  platform.whenDocumentAppears([&] {
    if (engine.state.TrackingState == 2) start.documentAppeared();
  });
  platform.lookForDocument(true);

  QTimer raiseRequests;
  raiseRequests.setInterval(250);
  QObject::connect(&raiseRequests, &QTimer::timeout, [&] {
    if (!session->raiseRequested()) return;
    // The toolbar comes to the front without the keyboard, which stays in the writer's
    // document (a copy made there right after must still be Writer's); the start window,
    // which the writer works in, takes it.
    QWidget* front = bar.isVisible() ? static_cast<QWidget*>(&bar) : static_cast<QWidget*>(&startWindow);
    front->show();
    front->raise();
    if (front == &startWindow) front->activateWindow();
  });
  raiseRequests.start();
  desktop::endOnRequest([] { QCoreApplication::exit(0); });

  // The exegesis viewer: an item of the toolbar's menu (its right button).
  TafseerModel tafseerModel(engine);
  QPointer<TafseerWindow> tafseer;
  auto* openTafseer = new QAction(QStringLiteral("عارض التفسير"), &bar);
  QObject::connect(openTafseer, &QAction::triggered, [&] {
    if (!tafseer) {
      tafseer = new TafseerWindow(tafseerModel);
      tafseer->setAttribute(Qt::WA_DeleteOnClose);
      topmost.registerWindow(WindowName::Tafseer, tafseer);
      centreOnScreen(*tafseer);
    }
    tafseer->show();
    engine.MakeTopmost(WindowName::Tafseer);
  });
  bar.addAction(openTafseer);
  bar.setContextMenuPolicy(Qt::ActionsContextMenu);
  QuranFontInstallerWindow::addToMenu(bar, engine, platform.startUpFonts(), handFonts);

  // Listening before the toolbar shows: a copy made the moment it appears is taken up.
  platform.listen();
  // Without a document the start window stays, until the writer's document appears.
  if (desktop::startUp(engine, windows, &start)) platform.lookForDocument(false);
  const int status = app.exec();
  // Letting go of the office (the clipboard listener, the bridge) waits on it: an office that
  // does not answer must not keep the program from ending.
  std::thread([status] {
    std::this_thread::sleep_for(std::chrono::seconds(2));
    std::_Exit(status);
  }).detach();
  delete tafseer.data();
  return status;
}
