#include "windows/DesktopWindows.h"

#include <QCoreApplication>

#include "core/Engine.h"
#include "platform/qt/ToolWindows.h"
#include "windows/Common.h"
#include "windows/HintWindow.h"
#include "windows/ResultWindow.h"
#include "windows/StylesWindow.h"
#include "windows/TopBarWindow.h"

namespace zeloran {

DesktopWindows::DesktopWindows(Engine& engine, QtTopmost& topmost) : e_(engine), topmost_(topmost) {}

DesktopWindows::~DesktopWindows() {
  delete styles_.data();
  delete results_.data();
  delete preview_.data();
  delete topBar_.data();
}

TopBarWindow& DesktopWindows::topBar() {
  if (!topBar_) {
    topBar_ = new TopBarWindow(e_);
    topmost_.registerWindow(WindowName::TopBar, topBar_);
    topBar_->onSettings = [this] { openSettings(); };
    // The settings window below the toolbar moves with it.
    topBar_->onMoved = [this] { settingsBelow(topBar_.data()); };
    // Widened again from its title: the settings window it carried is put away.
    topBar_->onWidening = [this] {
      if (styles_) styles_->hide();
    };
    topBar_->onKeyboardBack = [this] { keyboardBack(); };
  }
  return *topBar_;
}

void DesktopWindows::settingsBelow(const QWidget* window) {
  // Below the window it follows, unless that is near the screen's bottom: then beside it.
  if (styles_ && styles_->isVisible()) placeBesideToolbar(*styles_, {window->x(), window->geometry().bottom() + 1 + px(50)});
}

HintWindow& DesktopWindows::preview() {
  if (!preview_) {
    preview_ = new HintWindow(e_);
    topmost_.registerWindow(WindowName::Hint, preview_);
    // A dragged preview carries the settings window along just below it.
    preview_->onMoved = [this] { settingsBelow(preview_.data()); };
    // Written: the list and the preview have done their work, and the next words the writer
    // types belong in the document.
    preview_->onWritten = [this] {
      closeResults();
      closePreview();
      keyboardBack();
    };
  }
  return *preview_;
}

ResultWindow* DesktopWindows::results() const { return results_.data(); }

StylesWindow& DesktopWindows::styles() {
  if (!styles_) {
    styles_ = new StylesWindow(e_);
    topmost_.registerWindow(WindowName::Styles, styles_);
  }
  return *styles_;
}

// Opened again while shown, a window is not shown anew: it is placed here.
void DesktopWindows::openSettings() {
  styles().openBelow(topBar().geometry());
  placeBesideToolbar(styles(), styles().pos());
}

void DesktopWindows::showResults() {
  closeResults();
  HintWindow& hint = preview();
  results_ = new ResultWindow(e_, hint, topBar().width());
  topmost_.registerWindow(WindowName::Result, results_);
  results_->onClosedByWriter = [this] { keyboardBack(); };
  results_->show();
  // The writer chooses with the keys at once: the list takes the keyboard from the document.
  results_->raise();
  results_->activateWindow();
  results_->setFocus(Qt::OtherFocusReason);
}

void DesktopWindows::keyboardBack() {
  if (giveKeyboardBack) giveKeyboardBack();
}

void DesktopWindows::closeResults() {
  if (results_) results_->close();  // deletes itself
}

void DesktopWindows::showPreview() {
  HintWindow& hint = preview();
  if (!hint.showVerseBelow(topBar().geometry())) hint.close();
  else placeBesideToolbar(hint, hint.pos());
}

void DesktopWindows::closePreview() {
  if (preview_) preview_->close();
}

void DesktopWindows::showShortcutHelp() {
  styles().openShortcutsBelow(topBar().geometry());
  placeBesideToolbar(styles(), styles().pos());
  if (onShortcutHelp) onShortcutHelp();
}

void DesktopWindows::processEvents() { QCoreApplication::processEvents(); }

}  // namespace zeloran
