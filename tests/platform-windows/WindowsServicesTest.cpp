// The Windows services, run under wine: the clipboard as plain text and its change
// notification, a clipboard held by another thread, the window in front, topmost windows,
// the fonts, the settings folder and the Arabic code page.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "core/Cp1256.h"
#include "core/SettingsFolder.h"
#include "platform/windows/WideText.h"
#include "platform/windows/WinClipboard.h"
#include "platform/windows/WinDesktop.h"
#include "platform/windows/WinFonts.h"
#include "support/FakePorts.h"

namespace zeloran::testing {
namespace {

// Runs this thread's messages for up to `limit`, or until `done` says so.
template <class Done>
void pumpMessages(std::chrono::milliseconds limit, Done done) {
  // The steady clock keeps the limit true even if the system time is changed meanwhile. The
  // condition is asked before any message is taken, so one that already holds returns at once and
  // leaves the queue as it is.
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!done() && std::chrono::steady_clock::now() < until) {
    // PeekMessageW returns at once when the queue is empty, where GetMessageW would block past the
    // limit. The null window takes messages for every window of this thread, hidden ones included.
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    Sleep(5);
  }
}

HWND plainWindow(const wchar_t* title) {
  // A class name can be registered only once in a process, so the static initialiser does it on
  // the first call and later windows reuse the name.
  static const wchar_t* kClass = [] {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZeloranTestWindow";
    RegisterClassW(&wc);
    return L"ZeloranTestWindow";
  }();
  // The window is visible from the start. The caller owns the handle, checks it for null and
  // destroys it.
  return CreateWindowExW(0, kClass, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

TEST(WinClipboardTest, ArabicTextRoundTripsAndEmptyReadsAsNoText) {
  win::WinClipboard clipboard;
  for (const Text& text : {Text(u"البقرة:255"), Text(u"الفاتحة:2\r"), Text(u"رحمة:جزء يدوي"), Text(u"x")}) {
    clipboard.writeText(text);
    EXPECT_EQ(clipboard.readText(), text);
  }
  clipboard.empty();
  EXPECT_EQ(clipboard.readText(), u"");
}

// The loop takes each copy once by the system's sequence number: the same text copied twice is
// two copies, and reading changes nothing.
TEST(WinClipboardTest, EveryCopyChangesTheCopyCountAndReadingDoesNot) {
  win::WinClipboard clipboard;
  clipboard.writeText(u"البقرة:255");
  const uint64_t first = clipboard.copyCount();
  EXPECT_EQ(clipboard.readText(), u"البقرة:255");
  EXPECT_EQ(clipboard.copyCount(), first);
  clipboard.writeText(u"البقرة:255");
  // Only a difference is asked for, not first + 1: one write may move the system's number by more
  // than one step, as emptying and filling both count.
  EXPECT_NE(clipboard.copyCount(), first);
}

TEST(WinClipboardTest, EachChangeIsHeardOnTheWindowsThread) {
  win::WinClipboard clipboard;
  int changes = 0;
  clipboard.onChange([&] { ++changes; });
  // The condition is never true, so this runs for the full 100 ms and uses up notifications
  // already on their way; the count then starts from zero for the write below.
  pumpMessages(std::chrono::milliseconds(100), [] { return false; });  // what came before
  changes = 0;
  clipboard.writeText(u"آل عمران:7");
  // The notification comes as a window message, so without pumping the count would stay at 0. The
  // wait ends at the first change and lasts two seconds at most.
  pumpMessages(std::chrono::milliseconds(2000), [&] { return changes > 0; });
  EXPECT_GE(changes, 1);
}

TEST(WinClipboardTest, AClipboardHeldByAnotherProgramIsBusy) {
  win::WinClipboard clipboard;
  clipboard.writeText(u"before");
  // The two flags are the handshake between the threads: held says the clipboard is open over
  // there, release lets that thread close it.
  std::atomic<bool> held{false}, release{false};
  std::thread other([&] {
    // A message-only window, never shown, gives the open clipboard an owner in the other thread. A
    // window can be destroyed only by the thread that made it, so that thread does both.
    HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (OpenClipboard(owner)) {
      held = true;
      while (!release) Sleep(5);
      CloseClipboard();
    }
    DestroyWindow(owner);
  });
  while (!held) Sleep(5);
  // These must stay EXPECTs: an ASSERT would leave the test with the thread still joinable, and
  // its destructor would end the whole run.
  EXPECT_THROW(clipboard.readText(), ClipboardBusy);
  EXPECT_THROW(clipboard.writeText(u"after"), ClipboardBusy);
  EXPECT_THROW(clipboard.empty(), ClipboardBusy);
  release = true;
  // Joining first makes sure the clipboard is closed again before the read below.
  other.join();
  EXPECT_EQ(clipboard.readText(), u"before") << "a busy write changed nothing";
}

TEST(WinDesktopTest, TheForegroundWindowsTitle) {
  HWND window = plainWindow(L"Document1 - Word");
  ASSERT_NE(window, nullptr);
  SetForegroundWindow(window);
  pumpMessages(std::chrono::milliseconds(300), [&] { return GetForegroundWindow() == window; });
  // Windows may refuse SetForegroundWindow, so the title is checked only when the window really
  // came to the front.
  if (GetForegroundWindow() != window) GTEST_SKIP() << "this display gives no window the foreground";
  EXPECT_EQ(win::WinForeground().title(), u"Document1 - Word");
  DestroyWindow(window);
}

TEST(WinDesktopTest, MakeTopmostSetsOnlyTheNamedWindowOnTop) {
  HWND bar = plainWindow(L"bar");
  HWND other = plainWindow(L"other");
  ASSERT_TRUE(bar && other);
  win::WinTopmost topmost;
  topmost.setWindow(WindowName::TopBar, bar);
  topmost.setWindow(WindowName::Result, other);
  topmost.makeTopmost(WindowName::TopBar);
  topmost.makeTopmost(WindowName::Styles);  // not created: nothing happens
  // The extended style is the system's own record of the window, so this checks the effect and not
  // what topmost remembers.
  EXPECT_TRUE(GetWindowLongPtrW(bar, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_FALSE(GetWindowLongPtrW(other, GWL_EXSTYLE) & WS_EX_TOPMOST);
  DestroyWindow(bar);
  DestroyWindow(other);
}

TEST(WinFontsTest, FamiliesAreFoundLetterCaseAsideAndOnlyWhenInstalled) {
  const std::set<Text> families = win::installedFontFamilies();
  ASSERT_FALSE(families.empty());
  const Text some = *families.begin();
  win::WinFontCatalogue catalogue;
  EXPECT_TRUE(catalogue.isInstalled(some));
  // Only a to z are raised, so m becomes M while Arabic letters stay as they are. A family name
  // without small Latin letters is simply looked up twice.
  Text upper = some;
  for (char16_t& c : upper)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  EXPECT_TRUE(catalogue.isInstalled(upper));
  EXPECT_FALSE(catalogue.isInstalled(u"KFGQPC No Such Family"));
}

TEST(WinFontsTest, FaceNameOfAFontFileAndNoneOfAnotherFile) {
  // Z: is the drive under which wine shows the Linux root folder.
  const std::filesystem::path amiri = "Z:/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Regular.ttf";
  ASSERT_TRUE(std::filesystem::exists(amiri)) << "fonts-hosny-amiri is installed by the set-up";
  EXPECT_EQ(win::fontFaceName(amiri), u"Amiri");
  TempFolder folder;
  const auto notAFont = folder.path() / "TEMP.FOT";
  std::ofstream(notAFont) << "not a font";
  EXPECT_EQ(win::fontFaceName(notAFont), u"");
  EXPECT_FALSE(win::registerFontFile(notAFont));
  EXPECT_TRUE(win::registerFontFile(amiri));
  // Taken back so that the next test, which registers the same file, does not start with it
  // already there.
  win::unregisterFontFile(amiri);
}

// The desktop program's start-up registers its fonts as a batch, announced once; the font
// chooser then lists the family.
TEST(WinFontsTest, TheSessionRegistryTakesFontFilesOnlyAndTheChooserListsThem) {
  const std::filesystem::path amiri = "Z:/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Regular.ttf";
  ASSERT_TRUE(std::filesystem::exists(amiri)) << "fonts-hosny-amiri is installed by the set-up";
  TempFolder folder;
  // The name ends like a font's, so the refusal below has to come from the contents.
  const auto notAFont = folder.path() / "broken.ttf";
  std::ofstream(notAFont) << "not a font";
  win::WinSessionFonts fonts;
  EXPECT_FALSE(fonts.registerFile(notAFont));
  EXPECT_TRUE(fonts.registerFile(amiri));
  fonts.publish();
  win::WinFontCatalogue catalogue;
  const std::vector<Text> listed = catalogue.families();
  EXPECT_NE(std::find(listed.begin(), listed.end(), Text(u"Amiri")), listed.end());
  EXPECT_TRUE(catalogue.isInstalled(u"amiri"));
  win::unregisterFontFile(amiri);
}

TEST(SettingsFolderOnWindows, UserProfileDocumentsAndTheProgramsFolderEvenForAnArabicUserName) {
  TempFolder home;
  const std::filesystem::path profile = home.path() / std::filesystem::path(u"محمد");
  std::filesystem::create_directories(profile);
  const wchar_t* saved = _wgetenv(L"USERPROFILE");
  // Copied before the variable changes, as the pointer from _wgetenv may no longer be valid
  // afterwards.
  const std::wstring restore = saved ? saved : L"";
  ASSERT_EQ(_wputenv_s(L"USERPROFILE", profile.wstring().c_str()), 0);
  const std::filesystem::path folder = defaultSettingsFolder();
  // Put back before the checks, so a failing one cannot leave the made-up profile to later tests.
  // An empty value removes the variable, which is right for one that was not set.
  _wputenv_s(L"USERPROFILE", restore.c_str());
  EXPECT_EQ(folder, profile / std::filesystem::path(u"Documents") / std::filesystem::path(u"زيلوران الثاني"));
  ASSERT_TRUE(ensureSettingsFolder(folder));
  // Seen by the system under its Arabic name.
  const DWORD attributes = GetFileAttributesW(folder.wstring().c_str());
  // INVALID_FILE_ATTRIBUTES has every bit set, so without this check a missing folder would pass
  // as a directory below.
  ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(CodePage1256, TheEnginesTableAgreesWithWindowsForEveryByte) {
  // The counter is an int because an unsigned char wraps from 255 to 0 and would never end the
  // loop.
  for (int byte = 0; byte < 256; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    const Text windows = win::fromCodePage(one, 1256);
    // Each byte must give exactly one UTF-16 unit; the ASSERT also guards the windows[0] below.
    ASSERT_EQ(windows.size(), 1u) << byte;
    EXPECT_EQ(cp1256::decode(static_cast<unsigned char>(byte)), windows[0]) << "byte " << byte;
    EXPECT_EQ(win::toCodePage(windows, 1256), one) << "byte " << byte;
  }
  EXPECT_EQ(win::toCodePage(u"ب", 1256), "\xC8");
  // A whole line mixing Arabic, colons, spaces and Latin checks the encoding direction of the
  // engine's table, which the loop above only decodes with.
  const Text settingsLine = u"حفص:آية:نصي KFGQPC Uthmanic Script HAFS";
  EXPECT_EQ(cp1256::encode(settingsLine), win::toCodePage(settingsLine, 1256));
}

}  // namespace
}  // namespace zeloran::testing
