/*
 * Checks two desktop services in their Qt form: the test that decides from an address's text
 * whether it may be opened, and the one that puts a window registered under a name above the
 * others.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "platform/qt/DesktopServices.h"
#include "platform/qt/ToolWindows.h"
#include "windows/WindowsTestSupport.h"

namespace zeloran {
namespace {

TEST(QtUrlOpenerTest, OnlyWebAddressesAreOpened) {
  struct Case {
    const char16_t* url;
    bool web;
  };
  const Case cases[] = {
      {u"https://www.zeloran.com/Site/_Pages.php?Series=97", true},
      {u"http://www.zeloran.com", true},
      {u"file:///etc/passwd", false},
      {u"javascript:alert(1)", false},
      {u"/usr/bin/xterm", false},
      {u"www.zeloran.com", false},  // no scheme: the desktop would guess
      {u"https://", false},
      {u"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(QtUrlOpener::isWebAddress(c.url), c.web) << toUtf8(c.url);
}

TEST(QtTopmostTest, ARegisteredWindowStaysOnTopAndStaysShown) {
  QtTopmost topmost;
  topmost.makeTopmost(WindowName::Styles);  // nothing registered under the name: nothing happens
  QWidget w;
  makeToolWindow(w);
  EXPECT_TRUE(testing::isQuietToolWindow(w));
  // The hint is taken off first, so that finding it again proves makeTopmost set it. Qt hides a
  // widget whose window flags change, so the visibility check at the end catches a hint set
  // without the window being shown again.
  w.setWindowFlag(Qt::WindowStaysOnTopHint, false);
  w.show();
  topmost.registerWindow(WindowName::Styles, &w);
  topmost.makeTopmost(WindowName::Styles);
  EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(w.isVisible());
}

}  // namespace
}  // namespace zeloran
