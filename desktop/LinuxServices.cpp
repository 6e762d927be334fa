// The desktop program's platform on Linux: the writer's office (LibreOffice over UNO) as the
// word processor, copies and the window in front through the office itself, the installed
// fonts through fontconfig, the program's fonts registered for the login.
#include <unistd.h>

#include <fcntl.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "core/Engine.h"
#include "desktop/OfficeTracking.h"
#include "desktop/PlatformServices.h"
#include "platform/linux/FontconfigCatalogue.h"
#include "platform/linux/LoginFonts.h"
#include "platform/linux/SessionDisplay.h"
#include "platform/linux/SingleInstance.h"
#include "platform/linux/XdgAutostart.h"
#include "word/Writer.h"
#include "word/writer/WriterSession.h"
#include "word/WordSession.h"

namespace zeloran::desktop {

std::vector<std::string> programArguments(int argc, char** argv) { return {argv + std::min(argc, 1), argv + argc}; }

std::optional<std::string> startRefusal() {
  const char* allowed = std::getenv("ZELORAN_ALLOW_ROOT");
  if (geteuid() != 0 || (allowed && std::strcmp(allowed, "1") == 0)) return std::nullopt;
  return "zeloran: the desktop program does not run as root (with sudo, the files it writes in your "
         "settings folder would belong to root). Start it as yourself: zeloran, or ./run.sh without sudo.\n"
         "زيلوران: لا يعمل البرنامج بصلاحيات المدير (root)، فشغّله باسم المستخدم نفسه دون sudo.";
}

std::string chooseDisplay() {
  std::string platform = qtPlatformFor(currentSessionEnvironment());
  if (!platform.empty()) setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
  return platform;
}

bool takesOfficePipe() { return true; }

namespace {

class LinuxSessionClaim : public SessionClaim {
 public:
  explicit LinuxSessionClaim(std::string session) : instance_(SingleInstance::defaultFolder(), std::move(session)) {}
  SingleInstance::Claim claim() { return instance_.claim(); }
  bool raiseRequested() override { return instance_.raiseRequested(); }

 private:
  SingleInstance instance_;
};

int endRequests[2] = {-1, -1};

void requestEnd(int) {
  const int saved = errno;
  // Whatever the interface thread is doing, the program ends within two seconds.
  alarm(2);
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(endRequests[1], &byte, 1);
  errno = saved;
}

}  // namespace

std::unique_ptr<SessionClaim> claimSession(const std::string& officePipe) {
  std::string session = SingleInstance::defaultSession();
  if (!officePipe.empty()) session += "-" + officePipe;
  auto claim = std::make_unique<LinuxSessionClaim>(session);
  if (claim->claim() == SingleInstance::Claim::Other) return nullptr;
  return claim;
}

void endOnRequest(std::function<void()> end) {
  if (endRequests[0] >= 0 || pipe2(endRequests, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(endRequests[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, [end = std::move(end)] {
    char bytes[16];
    while (read(endRequests[0], bytes, sizeof bytes) > 0) {
    }
    end();
  });
  struct sigaction action {};
  action.sa_handler = requestEnd;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

struct PlatformServices::Parts {
  Parts(QObject& receiver, const std::string& pipe)
      // The office on this user's pipe. None is started behind the writer's back, and the
      // tracking's watching thread (not the interface thread) asks a running office to listen.
      : word(WriterOptions{pipe, false, false}),
        tracking(receiver, pipe, word.windowTitleMarker()),
        // The start window makes or opens documents through an instance of its own, which
        // may start the office: the writer asked for a document.
        documents(WriterOptions{pipe, true, true}) {}

  WriterSession word;
  OfficeTracking tracking;
  WriterSession documents;
  FontconfigCatalogue fonts;
  LoginFonts loginFonts;
  // The session starts this very program: the installed one, or the build it was run from.
  XdgAutostart autostart{XdgAutostart::defaultEntry(),
                                        QCoreApplication::applicationFilePath().toStdString()};
};

PlatformServices::PlatformServices(QObject& receiver, const std::string& officePipe)
    : parts_(std::make_unique<Parts>(receiver, officePipe)) {
  parts_->word.gate([tracking = &parts_->tracking] { return tracking->mayCall(); });
  // A document made or opened runs on the office's main thread: that is an answer too.
  for (WriterSession* session : {&parts_->word, &parts_->documents})
    session->whenMainThreadAnswers([tracking = &parts_->tracking] { tracking->heard(); });
  // An office that goes away under a call leaves its pipe closed: the write fails, and the
  // call reports the office gone, rather than the signal ending the program.
  std::signal(SIGPIPE, SIG_IGN);
}
PlatformServices::~PlatformServices() = default;

WordSession& PlatformServices::word() { return parts_->word; }
WordSession* PlatformServices::documents() { return &parts_->documents; }
Clipboard& PlatformServices::clipboard() { return parts_->tracking.clipboard(); }
ForegroundWindow& PlatformServices::foreground() { return parts_->tracking.foreground(); }
FontCatalogue& PlatformServices::fonts() { return parts_->fonts; }
SessionStart* PlatformServices::sessionStart() { return &parts_->autostart; }

FontRegistry& PlatformServices::startUpFonts() {
  parts_->loginFonts.forgetEarlierLogins();
  return parts_->loginFonts;
}

std::filesystem::path PlatformServices::programFolder() const {
  return QCoreApplication::applicationDirPath().toStdString();
}

void PlatformServices::track(Engine& engine, std::function<void()> tick) {
  parts_->tracking.onCopied = std::move(tick);
  parts_->tracking.onGone = [&engine] {
    // The session lets go of the office that went away, so that the next copy reaches the
    // next office on the pipe.
    engine.CheckWordReady();
    writer::tellWordTrouble(engine, writer::WordTrouble::Closed);
  };
  parts_->tracking.onSilent = [&engine] { writer::tellWordTrouble(engine, writer::WordTrouble::NotAnswering); };
}

void PlatformServices::keepUp() { parts_->tracking.keepUp(); }
void PlatformServices::listen() { parts_->tracking.start(); }
bool PlatformServices::wordAnswering() const { return parts_->tracking.answering(); }
void PlatformServices::lookForDocument(bool on) { parts_->tracking.lookForDocument(on); }
void PlatformServices::whenDocumentAppears(std::function<void()> appeared) {
  parts_->tracking.onDocument = std::move(appeared);
}

}  // namespace zeloran::desktop
