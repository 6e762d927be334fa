/*
 * Sets up the program's shared state and finds out whether the word processor can be used now. The
 * check goes through the word port, which must be set; a WordError from any step leaves WordReady
 * false and its number in WordFailure. The processor's name and the raising of windows work
 * without their ports.
 */
#include "core/Engine.h"

#include "core/SettingsFolder.h"
#include "settings/Styles.h"
#include "word/WordSession.h"

namespace zeloran {

Engine::Engine(Ports p, EnginePaths pa)
    : ownedStyles_(std::make_unique<Styles>(*this)), ports(p), paths(std::move(pa)), styles(*ownedStyles_), main(*this) {
  // Reads the member, because the parameter pa has already been moved from.
  state.SettingsFolder = settingsFolderText(paths.settingsFolder);
}

Engine::~Engine() = default;

Text Engine::processorName() const { return ports.word ? ports.word->processorName() : Text(u"الوورد"); }

bool Engine::CheckWordReady() {
  try {
    word().requireActiveDocument();
    double version = 0;
    Text v = word().applicationVersion();
    if (readNumber(v, version) && version < 14) {
      ShowMessageBox(u"تنبيه", u"عذرًا البرنامج لا يدعم الإصدارات\r\nأقل من 2010", 1, 0);
      return state.WordReady;
    }
    word().requireSelection();
    word().switchKeyboardToArabic();
    state.WordReady = true;
    state.WordFailure = 0;
  } catch (const WordError& failure) {
    state.WordReady = false;
    state.WordFailure = failure.number();
  }
  return state.WordReady;
}

void Engine::MakeTopmost(WindowName window) {
  if (ports.topmost) ports.topmost->makeTopmost(window);
}

}  // namespace zeloran
