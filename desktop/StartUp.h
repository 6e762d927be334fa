// The desktop program's start-up order, after the settings folder is known: the command
// engine's load (tracking paused, the settings, the toolbar created hidden, one search that
// finds nothing), the word processor check, then the start-work action that shows the
// toolbar and lets the loop take up copies.
#pragma once

class QApplication;

namespace zeloran {

class DesktopWindows;
class Engine;
class StartWindow;

namespace desktop {

// True when the word processor has a document and the toolbar is shown; false leaves the
// toolbar hidden and tracking paused: the start window, when there is one, then stays and
// offers its ways (it shows with its start-up picture before the word processor check).
bool startUp(Engine& engine, DesktopWindows& windows, StartWindow* start = nullptr);

// The application as the program runs it: right to left, and ended only by the toolbar's or
// the start window's close. Its windows are tool windows, which Qt does not count as main
// windows, so by default closing any message box would end the program.
// Every window is placed, as it is shown, wholly on the toolbar's screen and beside it.
void configureApplication(QApplication& app);

}  // namespace desktop
}  // namespace zeloran
