// The desktop program: the start-up order, the toolbar shown by the start-work action, the
// copy-tracking loop ticking every 500 ms. Options are for scripts and tests only.
#include <QApplication>
#include <QTimer>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "app/Engine.h"
#include "app/SettingsFolder.h"
#include "desktop/StartUp.h"
#include "desktop/WordSessionFactory.h"
#include "platform/qt/DesktopServices.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/ToolWindows.h"
#include "windows/DesktopWindows.h"
#include "windows/MessageBoxWindow.h"
#include "windows/TopBarWindow.h"

namespace fs = std::filesystem;
using namespace zeloran;

namespace {

struct Options {
  fs::path database, settings;
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (!std::strcmp(argv[i], "--settings-dir") && hasValue) o.settings = argv[++i];
    else if (!std::strcmp(argv[i], "--db") && hasValue) o.database = argv[++i];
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
    std::cerr << "usage: zeloran [--settings-dir DIR] [--db FILE]\n";
    return 2;
  }
  if (o.database.empty()) o.database = fs::path(QCoreApplication::applicationDirPath().toStdString()) / "data" / "MizanorTextAndHand.db";
  if (o.settings.empty()) o.settings = defaultSettingsFolder();

  QtPlainMessageBox plainBox;
  if (o.settings.empty() || !ensureSettingsFolder(o.settings)) {
    plainBox.show(u"تعذر إنشاء مجلد الإعدادات", u"زيلوران");
    return 1;
  }

  desktop::WordConnection word = desktop::connectWordProcessor();
  QtClipboard clipboard;
  QtUrlOpener urls;
  QtTopmost topmost;
  QtMessageBoxView messageBox(&urls, &topmost);
  Ports ports;
  ports.word = word.session.get();
  ports.clipboard = &clipboard;
  ports.foreground = word.foreground.get();
  ports.messageBox = &messageBox;
  ports.plainBox = &plainBox;
  ports.urls = &urls;
  ports.topmost = &topmost;
  Engine engine(ports, EnginePaths{o.database, o.settings});
  DesktopWindows windows(engine, topmost);
  engine.ports.windows = &windows;

  TopBarWindow& bar = windows.topBar();
  bar.onQuit = [] { QCoreApplication::exit(0); };
  QTimer timer2;
  timer2.setInterval(500);
  QObject::connect(&timer2, &QTimer::timeout, [&] {
    engine.main.Timer2();
    bar.refresh();
  });
  timer2.start();

  if (!desktop::startUp(engine, windows)) {
    // The start window comes later; until then a plain notice.
    plainBox.show(u"لا يوجد مستند مفتوح", u"زيلوران");
    return 1;
  }
  return app.exec();
}
