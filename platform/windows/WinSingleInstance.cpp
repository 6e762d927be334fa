#include "platform/windows/WinSingleInstance.h"

#include <windows.h>

namespace zeloran::win {

namespace {
// "Local\": the writer's own login session; another user's session has its own.
const wchar_t kMutexName[] = L"Local\\Zeloran.Desktop";
const wchar_t kRaiseName[] = L"Local\\Zeloran.Desktop.Raise";
}  // namespace

SingleInstance::SingleInstance() = default;

SingleInstance::~SingleInstance() {
  if (raise_) CloseHandle(raise_);
  if (mutex_) CloseHandle(mutex_);
}

bool SingleInstance::claim() {
  mutex_ = CreateMutexW(nullptr, FALSE, kMutexName);
  const bool other = mutex_ && GetLastError() == ERROR_ALREADY_EXISTS;
  raise_ = CreateEventW(nullptr, FALSE, FALSE, kRaiseName);
  if (!other) return true;
  // The first program may bring itself to the front only when the one in front allows it.
  AllowSetForegroundWindow(ASFW_ANY);
  if (raise_) SetEvent(raise_);
  return false;
}

bool SingleInstance::raiseRequested() { return raise_ && WaitForSingleObject(raise_, 0) == WAIT_OBJECT_0; }

}  // namespace zeloran::win
