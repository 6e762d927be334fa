/*
 * Reads, writes and clears the desktop's clipboard as text through the application's QClipboard,
 * so a QGuiApplication must exist before any call.
 */
#include "platform/qt/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/qt/QtText.h"

namespace zeloran {

Text QtClipboard::readText() { return fromQString(QGuiApplication::clipboard()->text()); }
void QtClipboard::writeText(const Text& text) { QGuiApplication::clipboard()->setText(toQString(text)); }
void QtClipboard::empty() { QGuiApplication::clipboard()->clear(); }

}  // namespace zeloran
