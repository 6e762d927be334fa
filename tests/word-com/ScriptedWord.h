// A small automation object of our own that stands in for Word: the part of Word's object
// model the COM back end reaches, late bound (IDispatch) as Word's is. Every member is an
// object unless a value is scripted for it; each call is recorded with the VARIANT types of
// its arguments; styles exist once added, and a missing one raises Word's error 5941.
#pragma once

#include <oaidl.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Text.h"

namespace zeloran::testing {

class ScriptedWord {
 public:
  ScriptedWord();
  ~ScriptedWord();
  ScriptedWord(const ScriptedWord&) = delete;
  ScriptedWord& operator=(const ScriptedWord&) = delete;

  // The Application object; the caller's reference is its own (AddRef'd for it).
  IDispatch* application();

  // Every call as one line: "get A.B", "call A.B.M(I4 1, BSTR \"x\")", "put A.B.P = R4 18".
  std::vector<std::string> calls;
  std::vector<std::string> takeCalls();

  // "Object.Member" (the object's path from Application) -> the value a get returns.
  std::map<std::string, VARIANT> values;
  void setValue(const std::string& member, TextView text);
  void setValue(const std::string& member, long number);

  // "Object.Member" -> the error Word raises there (a FACILITY_CONTROL code, as Word's are).
  std::map<std::string, long> raises;
  // Set: every call fails with this result, as calls on a Word that has gone do.
  HRESULT gone = S_OK;

  std::set<Text> styles;  // the document's styles by name

  // "Object.Member"s whose object is told apart by its number argument: the object's path
  // carries it ("Application.RecentFiles.Item(2)"), so each item can have its own values.
  std::set<std::string> indexed = {"Application.RecentFiles.Item"};

  // Internal: used by the scripted objects.
  HRESULT invoke(const std::string& path, const std::wstring& member, WORD flags, DISPPARAMS* params,
                 VARIANT* result, EXCEPINFO* exception);
  DISPID idOf(const std::wstring& name);  // ids in the order the names were first asked for
  std::wstring nameOf(DISPID id) const;
  std::map<IDispatch*, std::string> live;  // our objects and their paths

 private:
  std::vector<std::wstring> names_;
  IDispatch* application_;
};

// Word's own error code for an error number (0x800A0000 | number).
constexpr long wordErrorCode(int number) { return static_cast<long>(0x800A0000u | static_cast<unsigned>(number)); }

}  // namespace zeloran::testing
