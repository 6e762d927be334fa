#include "windows/DesktopWindows.h"

#include <QCoreApplication>

#include "app/Engine.h"
#include "platform/qt/ToolWindows.h"
#include "windows/Common.h"
#include "windows/HintWindow.h"
#include "windows/ResultWindow.h"
#include "windows/TopBarWindow.h"

namespace zeloran {

DesktopWindows::DesktopWindows(Engine& engine, QtTopmost& topmost) : e_(engine), topmost_(topmost) {}

DesktopWindows::~DesktopWindows() {
  delete results_.data();
  delete preview_.data();
  delete topBar_.data();
}

TopBarWindow& DesktopWindows::topBar() {
  if (!topBar_) {
    topBar_ = new TopBarWindow(e_);
    topmost_.registerWindow(WindowName::TopBar, topBar_);
  }
  return *topBar_;
}

HintWindow& DesktopWindows::preview() {
  if (!preview_) {
    preview_ = new HintWindow(e_);
    topmost_.registerWindow(WindowName::Hint, preview_);
  }
  return *preview_;
}

ResultWindow* DesktopWindows::results() const { return results_.data(); }

void DesktopWindows::showResults() {
  closeResults();
  HintWindow& hint = preview();
  results_ = new ResultWindow(e_, hint, topBar().width());
  topmost_.registerWindow(WindowName::Result, results_);
  results_->show();
}

void DesktopWindows::closeResults() {
  if (results_) results_->close();  // deletes itself
}

void DesktopWindows::showPreview() {
  HintWindow& hint = preview();
  if (!hint.showVerseBelow(topBar().geometry())) hint.close();
}

void DesktopWindows::closePreview() {
  if (preview_) preview_->close();
}

void DesktopWindows::showShortcutHelp() {
  if (onShortcutHelp) onShortcutHelp();
}

void DesktopWindows::processEvents() { QCoreApplication::processEvents(); }

}  // namespace zeloran
