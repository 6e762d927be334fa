// The desktop program's platform on Windows: the running Word over its automation interface
// as the word processor, the Windows clipboard with its change notification, the window in
// front, the installed fonts through GDI and the program's fonts registered for the session.
#include <QMetaObject>

#include "desktop/PlatformServices.h"
#include "platform/windows/WinClipboard.h"
#include "platform/windows/WinDesktop.h"
#include "platform/windows/WinFonts.h"
#include "platform/windows/WinProgram.h"
#include "platform/windows/WinSingleInstance.h"
#include "word/com/ComWordSession.h"
#include "word/WordSession.h"

namespace zeloran::desktop {

// The narrow argv of a Windows program is in the ANSI code page and loses Arabic.
std::vector<std::string> programArguments(int, char**) { return win::utf8Arguments(); }

// An administrator's Word is the writer's own Word: nothing to refuse.
std::optional<std::string> startRefusal() { return std::nullopt; }

// Qt has the one platform on Windows.
std::string chooseDisplay() { return {}; }

bool takesOfficePipe() { return false; }

struct PlatformServices::Parts {
  explicit Parts(QObject& r) : receiver(r) {}

  QObject& receiver;
  // Attaches to the running Word on use, and again after Word was restarted. It is the start
  // window's session too: a Word that automation started is reached through the object that
  // created it.
  com::ComWordSession word;
  win::WinClipboard clipboard;
  win::WinForeground foreground;
  win::WinFontCatalogue fonts;
  win::WinSessionFonts sessionFonts;
};

PlatformServices::PlatformServices(QObject& receiver, const std::string&)
    : parts_(std::make_unique<Parts>(receiver)) {}
PlatformServices::~PlatformServices() = default;

WordSession& PlatformServices::word() { return parts_->word; }
WordSession* PlatformServices::documents() { return nullptr; }
Clipboard& PlatformServices::clipboard() { return parts_->clipboard; }
ForegroundWindow& PlatformServices::foreground() { return parts_->foreground; }
FontCatalogue& PlatformServices::fonts() { return parts_->fonts; }
SessionStart* PlatformServices::sessionStart() { return nullptr; }
// A session's registrations end when the user signs out: none of an earlier one is left.
FontRegistry& PlatformServices::startUpFonts() { return parts_->sessionFonts; }
std::filesystem::path PlatformServices::programFolder() const { return win::programFolder(); }

void PlatformServices::track(Engine&, std::function<void()> tick) {
  // The notification comes through the clipboard window's procedure; the tick runs from the
  // event loop right after it, outside the window procedure, where Word may be called.
  parts_->clipboard.onChange([this, tick = std::move(tick)] {
    QMetaObject::invokeMethod(&parts_->receiver, tick, Qt::QueuedConnection);
  });
}

// Word is attached on use and Word gone is a failing call: nothing to keep up.
void PlatformServices::keepUp() {}
// The clipboard window listens from its creation.
void PlatformServices::listen() {}
// Word is called on the interface thread as it always was; a Word that is gone fails its call.
std::unique_ptr<SessionClaim> claimSession(const std::string&) {
  class WindowsSessionClaim : public SessionClaim {
   public:
    bool claim() { return instance_.claim(); }
    bool raiseRequested() override { return instance_.raiseRequested(); }

   private:
    win::SingleInstance instance_;
  };
  auto claim = std::make_unique<WindowsSessionClaim>();
  if (!claim->claim()) return nullptr;
  return claim;
}

// Windows ends a program at logout through its windows' session messages, which Qt turns into
// the application's ordinary end.
void endOnRequest(std::function<void()>) {}

bool PlatformServices::wordAnswering() const { return true; }
// Word's documents are taken up through the start window's own ways here.
void PlatformServices::lookForDocument(bool) {}
void PlatformServices::whenDocumentAppears(std::function<void()>) {}

}  // namespace zeloran::desktop
