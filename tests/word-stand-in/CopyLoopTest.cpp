// The desktop program's copy loop on Windows, without its windows, against the stand-in Word
// in its writer mode: each command that the stand-in types, selects and copies with its own
// window in front reaches the engine through the Windows clipboard's change notice and the
// foreground window's title, and the verse is written into the stand-in over out-of-process
// automation (marshalled IDispatch, the running object table). What the stand-in then holds is
// what a memory document holds after the same steps.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>

#include "core/Engine.h"
#include "platform/windows/WinClipboard.h"
#include "platform/windows/WinDesktop.h"
#include "platform/windows/WinProgram.h"
#include "settings/Styles.h"
#include "stand-in-word/WriterTyping.h"
#include "support/EngineOver.h"
#include "support/FakePorts.h"
#include "support/TestEngine.h"
#include "word/com/ComWordSession.h"
#include "word/com/Dispatch.h"
#include "word/memory/MemoryDocument.h"

namespace zeloran::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path kStandIn = win::programFolder() / "zeloran-stand-in-word.exe";

// A program of ours started with arguments; ended by its handle if it outlives the test.
class Process {
 public:
  explicit Process(const std::wstring& arguments) {
    std::wstring line = L"\"" + kStandIn.wstring() + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    started_ = CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info_);
  }
  ~Process() {
    if (!started_) return;
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info_.hProcess, 99);
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
  }
  bool started() const { return started_; }
  HANDLE handle() const { return info_.hProcess; }
  std::optional<DWORD> exitCode() const {
    DWORD code = 0;
    if (!started_ || !GetExitCodeProcess(info_.hProcess, &code) || code == STILL_ACTIVE) return std::nullopt;
    return code;
  }

 private:
  BOOL started_ = FALSE;
  PROCESS_INFORMATION info_{};
};

std::optional<DWORD> runToEnd(const std::wstring& arguments) {
  Process p(arguments);
  if (!p.started() || WaitForSingleObject(p.handle(), 30000) != WAIT_OBJECT_0) return std::nullopt;
  return p.exitCode();
}

std::wstring quoted(const fs::path& path) { return L"\"" + path.wstring() + L"\""; }

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stand-in registered as Word.Application, and taken back after. For all users: wine's
// HKEY_CLASSES_ROOT reads no per-user classes.
struct CopyLoop : ::testing::Test {
  TempFolder folder;
  void SetUp() override {
    ASSERT_EQ(runToEnd(L"--register --all-users"), std::optional<DWORD>(0)) << "--register failed";
  }
  void TearDown() override { runToEnd(L"--unregister --all-users"); }
};

// What a memory document holds after the writer's steps and the loop's tick, command by command.
std::vector<std::string> memoryAnswers(const std::vector<Text>& commands) {
  MemoryDocument document;
  EngineOver over{document};
  over.engine.styles.LoadIt();
  over.engine.CheckWordReady();
  over.engine.main.StartIt();
  std::vector<std::string> answers;
  for (size_t i = 0; i < commands.size(); ++i) {
    standin::typeAndSelect(document, commands[i], i == 0);
    over.clipboard.copy(commands[i]);
    over.engine.main.Timer2();
    answers.push_back(document.toJson());
  }
  return answers;
}

TEST_F(CopyLoop, EachCommandCopiedInTheStandInIsAnsweredThereAsInTheMemoryDocument) {
  const std::vector<Text> commands = {u"البقرة:255", u"الفاتحة:2-5"};
  const fs::path list = folder.path() / "commands.txt";
  std::ofstream(list, std::ios::binary) << toUtf8(commands[0]) << "\r\n" << toUtf8(commands[1]) << "\r\n";
  const fs::path json = folder.path() / "document.json";
  Process standIn(L"--document-json " + quoted(json) + L" --copy-commands " + quoted(list) +
                  L" --wait-ms 30000 --settle-ms 1000 --attach-ms 30000");
  ASSERT_TRUE(standIn.started());
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  while (!com::ComWordSession::wordIsRunning() && Clock::now() < deadline) Sleep(100);
  ASSERT_TRUE(com::ComWordSession::wordIsRunning()) << "the stand-in is not in the running object table";

  // The desktop program's parts on Windows, less its windows.
  com::ComWordSession word;
  win::WinClipboard clipboard;
  win::WinForeground foreground;
  ScriptedMessageBox messageBox;
  RecordingPlainBox plainBox;
  RecordingUrlOpener urls;
  TempFolder settings;
  Engine engine(Ports{&word, &clipboard, &foreground, &messageBox, &plainBox, &urls, nullptr, nullptr},
                EnginePaths{verseDatabasePath(), settings.path()});
  // CoCreateInstance("Word.Application") reaches the running stand-in through its class object.
  CLSID wordClass;
  ASSERT_HRESULT_SUCCEEDED(CLSIDFromProgID(L"Word.Application", &wordClass));
  IDispatch* created = nullptr;
  ASSERT_HRESULT_SUCCEEDED(
      CoCreateInstance(wordClass, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch, reinterpret_cast<void**>(&created)));
  EXPECT_EQ(com::Dispatch(created).get(L"Name").asText(), u"Microsoft Word");
  engine.styles.LoadIt();
  ASSERT_TRUE(engine.CheckWordReady()) << "the stand-in did not answer the Word check";
  engine.main.StartIt();

  // A copy's notice runs a tick from the message loop, outside the window procedure, as the
  // desktop program queues it; the 500 ms timer ticks besides.
  bool copied = false;
  clipboard.onChange([&] { copied = true; });
  auto lastTick = Clock::now();
  const HANDLE process = standIn.handle();
  while (!standIn.exitCode() && Clock::now() < deadline + std::chrono::seconds(60)) {
    MsgWaitForMultipleObjects(1, &process, FALSE, 100, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (copied || Clock::now() - lastTick > std::chrono::milliseconds(500)) {
      copied = false;
      lastTick = Clock::now();
      engine.main.Timer2();
    }
  }
  ASSERT_EQ(standIn.exitCode(), std::optional<DWORD>(0)) << "not every copied command was answered";
  EXPECT_EQ(engine.main.CommandsHandled, commands.size());
  EXPECT_TRUE(messageBox.shown.empty()) << toUtf8(messageBox.shown.front().text);

  const std::vector<std::string> expected = memoryAnswers(commands);
  for (size_t i = 0; i < commands.size(); ++i) {
    const fs::path answer = folder.path() / ("document-" + std::to_string(i + 1) + ".json");
    EXPECT_EQ(readFile(answer), expected[i]) << "after " << toUtf8(commands[i]);
  }
  EXPECT_EQ(readFile(json), expected.back()) << "the read-back file is not the last answer";
}

}  // namespace
}  // namespace zeloran::testing
