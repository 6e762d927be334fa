/*
 * Builds a two-way link in the registry: the ProgID leads to the class's GUID, and the class leads
 * back to the ProgID and on to the quoted program path. The helpers in the unnamed namespace
 * return raw registry statuses, and the two public functions turn the first failing one into text.
 * Registering and unregistering must be given the same scope, since it picks the root key.
 */
#include "stand-in-word/Registration.h"

#include <objbase.h>
#include <windows.h>

namespace zeloran::standin {

// {A7876C65-93F2-448B-BD31-5494ED706835}
const CLSID kStandInClass = {0xa7876c65, 0x93f2, 0x448b, {0xbd, 0x31, 0x54, 0x94, 0xed, 0x70, 0x68, 0x35}};

namespace {

constexpr wchar_t kProgId[] = L"Word.Application";
constexpr wchar_t kClasses[] = L"Software\\Classes\\";

// A GUID in braces takes 38 characters and a terminator, so 64 leaves room.
std::wstring classText() {
  wchar_t text[64];
  StringFromGUID2(kStandInClass, text, 64);
  return text;
}

std::string failure(const char* what, LSTATUS status) { return std::string(what) + " (error " + std::to_string(status) + ")"; }

HKEY root(Scope scope) { return scope == Scope::Machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER; }

// Sets the default value of <root>\Software\Classes\<key>, making the key when missing.
LSTATUS setDefault(Scope scope, const std::wstring& key, const std::wstring& value) {
  HKEY handle = nullptr;
  LSTATUS status = RegCreateKeyExW(root(scope), (kClasses + key).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                                   &handle, nullptr);
  if (status != ERROR_SUCCESS) return status;
  // The size is in bytes and counts the terminator: "Word.Application" has 16 characters, so (16 +
  // 1) * 2 = 34.
  status = RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(handle);
  return status;
}

std::wstring readDefault(Scope scope, const std::wstring& key) {
  // A missing, non-string or longer value reads as empty, which unregisterServer takes as a ProgID
  // that is not its own.
  wchar_t value[256];
  DWORD size = sizeof value;
  if (RegGetValueW(root(scope), (kClasses + key).c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value, &size) !=
      ERROR_SUCCESS)
    return {};
  return value;
}

LSTATUS removeTree(Scope scope, const std::wstring& key) {
  const LSTATUS status = RegDeleteTreeW(root(scope), (kClasses + key).c_str());
  // This result is dropped, so a key that already went with its tree is no failure.
  if (status == ERROR_SUCCESS) RegDeleteKeyW(root(scope), (kClasses + key).c_str());
  return status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : status;
}

}  // namespace

std::string registerServer(const std::filesystem::path& program, Scope scope) {
  const std::wstring clsid = classText();
  const std::wstring classKey = L"CLSID\\" + clsid;
  struct Entry {
    std::wstring key, value;
  } entries[] = {
      {kProgId, L"Zeloran's stand-in Word"},
      {std::wstring(kProgId) + L"\\CLSID", clsid},
      {classKey, L"Zeloran's stand-in Word"},
      {classKey + L"\\ProgID", kProgId},
      // Quoted: the program's folder may hold spaces.
      {classKey + L"\\LocalServer32", L"\"" + program.wstring() + L"\""},
  };
  // Stops at the first failure and keeps what was already written.
  for (const Entry& e : entries)
    if (LSTATUS status = setDefault(scope, e.key, e.value); status != ERROR_SUCCESS)
      return failure("cannot write the registration", status);
  return {};
}

std::string unregisterServer(Scope scope) {
  const std::wstring clsid = classText();
  // Read before anything is deleted, since this value alone tells whose ProgID it is.
  if (readDefault(scope, std::wstring(kProgId) + L"\\CLSID") == clsid)
    if (LSTATUS status = removeTree(scope, kProgId); status != ERROR_SUCCESS)
      return failure("cannot remove the ProgID", status);
  if (LSTATUS status = removeTree(scope, L"CLSID\\" + clsid); status != ERROR_SUCCESS)
    return failure("cannot remove the class", status);
  return {};
}

}  // namespace zeloran::standin
