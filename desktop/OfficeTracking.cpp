#include "desktop/OfficeTracking.h"

#include <QMetaObject>

namespace zeloran::desktop {

void OfficeClipboard::writeText(const Text& text) {
  current_ = text;  // held before the office echoes it, so the echo is known as ours
  watch_.setText(text);
}

bool OfficeClipboard::deliver(Text text) {
  if (text == current_) return false;
  current_ = std::move(text);
  return true;
}

OfficeTracking::OfficeTracking(QObject& receiver, const std::string& pipeName, const Text& titleMarker)
    : receiver_(receiver),
      watch_(pipeName,
             [this](Text text) {
               // On the office bridge's thread: hand over and return, the office waits for us.
               QMetaObject::invokeMethod(
                   &receiver_,
                   [this, text = std::move(text)]() mutable {
                     if (clipboard_.deliver(std::move(text)) && onCopied) onCopied();
                   },
                   Qt::QueuedConnection);
             }),
      clipboard_(watch_),
      foreground_(watch_, titleMarker) {}

void OfficeTracking::keepUp() {
  if (watch_.attached()) {
    if (!watch_.alive() && onGone) QMetaObject::invokeMethod(&receiver_, onGone, Qt::QueuedConnection);
    return;
  }
  watch_.attach();
}

}  // namespace zeloran::desktop
