// The desktop program: the start-up order with the writer's office as the word processor, the
// toolbar shown by the start-work action, the copy-tracking loop ticking every 500 ms and at
// once on every copy. Options are for scripts and tests only.
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "app/Engine.h"
#include "app/StartWindow.h"
#include "app/TafseerModel.h"
#include "app/SettingsFolder.h"
#include "desktop/FontSteps.h"
#include "desktop/OfficeTracking.h"
#include "desktop/StartUp.h"
#include "platform/linux/FontconfigCatalogue.h"
#include "platform/linux/LoginFonts.h"
#include "platform/qt/DesktopServices.h"
#include "platform/qt/ToolWindows.h"
#include "windows/Common.h"
#include "windows/DesktopWindows.h"
#include "windows/MessageBoxWindow.h"
#include "windows/RecentFilesWindow.h"
#include "windows/TafseerWindow.h"
#include "windows/TopBarWindow.h"
#include "word/Writer.h"
#include "word/writer/WriterSession.h"

namespace fs = std::filesystem;
using namespace zeloran;

namespace {

struct Options {
  fs::path database, settings;
  std::string officePipe;  // empty: the user's own pipe
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (!std::strcmp(argv[i], "--settings-dir") && hasValue) o.settings = argv[++i];
    else if (!std::strcmp(argv[i], "--db") && hasValue) o.database = argv[++i];
    else if (!std::strcmp(argv[i], "--office-pipe") && hasValue) o.officePipe = argv[++i];
    else return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setLayoutDirection(Qt::RightToLeft);
  Options o;
  if (!parse(argc, argv, o)) {
    std::cerr << "usage: zeloran [--settings-dir DIR] [--office-pipe NAME] [--db FILE]\n";
    return 2;
  }
  if (o.database.empty()) o.database = fs::path(QCoreApplication::applicationDirPath().toStdString()) / "data" / "MizanorTextAndHand.db";
  if (o.settings.empty()) o.settings = defaultSettingsFolder();

  QtPlainMessageBox plainBox;
  if (o.settings.empty() || !ensureSettingsFolder(o.settings)) {
    plainBox.show(u"تعذر إنشاء مجلد الإعدادات", u"زيلوران");
    return 1;
  }

  // The writer's office on this user's pipe: a running office is asked to listen there, but
  // none is started behind the writer's back.
  WriterSession word(WriterOptions{o.officePipe, true, false});
  desktop::OfficeTracking tracking(app, o.officePipe, word.windowTitleMarker());
  FontconfigCatalogue fonts;
  QtUrlOpener urls;
  QtTopmost topmost;
  QtMessageBoxView messageBox(&urls, &topmost);
  Ports ports;
  ports.word = &word;
  ports.clipboard = &tracking.clipboard();
  ports.foreground = &tracking.foreground();
  ports.fonts = &fonts;
  ports.messageBox = &messageBox;
  ports.plainBox = &plainBox;
  ports.urls = &urls;
  ports.topmost = &topmost;
  Engine engine(ports, EnginePaths{o.database, o.settings});
  DesktopWindows windows(engine, topmost);
  engine.ports.windows = &windows;

  // The start-up's font steps: the program's own fonts, then the page fonts.
  LoginFonts loginFonts;
  if (!desktop::fontSteps(engine, loginFonts, QCoreApplication::applicationDirPath().toStdString())) return 1;

  TopBarWindow& bar = windows.topBar();
  bar.onQuit = [] { QCoreApplication::exit(0); };
  auto tick = [&] {
    engine.main.Timer2();
    bar.refresh();
  };
  QTimer timer2;
  timer2.setInterval(500);
  QObject::connect(&timer2, &QTimer::timeout, [&] {
    tracking.keepUp();
    tick();
  });
  timer2.start();
  tracking.onCopied = tick;
  tracking.onGone = [&] {
    // The session lets go of the office that went away, so that the next copy reaches the
    // next office on the pipe.
    engine.CheckWordReady();
    writer::Recovery message = writer::verseRecovery({}, false);
    engine.ShowMessageBox(message.goneTitle, message.goneText, 1, 0);
  };

  // The start window makes or opens documents through an instance of its own, which may
  // start the writer's office: the writer asked for a document.
  WriterSession starter(WriterOptions{o.officePipe, true, true});
  StartWindow start(engine, o.database.parent_path(), &starter);
  RecentFilesWindow startWindow(start, &topmost);
  topmost.registerWindow(WindowName::RecentFiles, &startWindow);
  startWindow.onQuit = [] { QCoreApplication::exit(0); };
  start.changed = [&] {
    startWindow.refresh();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);  // the wait picture shows now
  };
  start.startWork = [&] {
    engine.CheckWordReady();
    engine.main.StartIt();
    bar.showCentred();
  };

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

  // Listening before the toolbar shows: a copy made the moment it appears is taken up.
  tracking.attach();
  desktop::startUp(engine, windows, &start);  // without a document the start window stays
  const int status = app.exec();
  delete tafseer.data();
  return status;
}
