/*
 * Answers late-bound calls by tracking dotted paths instead of modelling real objects.
 * GetIDsOfNames turns a name into an id, Invoke turns the id back into the name, and
 * ScriptedWord::invoke joins it to the object's path, records the line and then picks an error, a
 * scripted value or a new object one step deeper. The objects hold only a path and a count; ids,
 * styles, values and the log live in the one ScriptedWord they refer to, so it must outlive them.
 */
#include "word-com/ScriptedWord.h"

#include <oleauto.h>
#include <windows.h>

#include <cstdio>

namespace zeloran::testing {
namespace {

std::string narrow(const std::wstring& w) { return toUtf8(Text(w.begin(), w.end())); }

class ScriptedObject : public IDispatch {
 public:
  ScriptedObject(ScriptedWord& word, std::string path) : word_(word), path_(std::move(path)) {
    word_.live[this] = path_;
  }
  ~ScriptedObject() { word_.live.erase(this); }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (riid == IID_IUnknown || riid == IID_IDispatch) {
      *out = static_cast<IDispatch*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is kept in a local because the member is gone once the object deletes itself.
    ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    // No name is refused: an unknown one gets a new id, so a misspelt member shows up in the
    // recorded calls rather than as a lookup error.
    for (UINT i = 0; i < count; ++i) ids[i] = word_.idOf(names[i]);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO* exception, UINT*) override;

 private:
  ScriptedWord& word_;
  std::string path_;
  ULONG refs_ = 1;
};

std::string describe(ScriptedWord& word, const VARIANT& v) {
  char buffer[64];
  switch (v.vt) {
    case VT_BSTR: return "BSTR \"" + toUtf8(Text(v.bstrVal, v.bstrVal + SysStringLen(v.bstrVal))) + "\"";
    case VT_I4: return "I4 " + std::to_string(v.lVal);
    case VT_I2: return "I2 " + std::to_string(v.iVal);
    case VT_R4: snprintf(buffer, sizeof buffer, "R4 %g", static_cast<double>(v.fltVal)); return buffer;
    case VT_R8: snprintf(buffer, sizeof buffer, "R8 %g", v.dblVal); return buffer;
    case VT_BOOL: return std::string("BOOL ") + (v.boolVal ? "true" : "false");
    case VT_DISPATCH: {
      // The pointer serves only as a lookup key, so an object that is not ours is written as "?"
      // without being called.
      auto it = word.live.find(v.pdispVal);
      return "DISPATCH " + (it == word.live.end() ? std::string("?") : it->second);
    }
    default: return "VT " + std::to_string(v.vt);
  }
}

}  // namespace

// Ids start at 1 because Invoke rejects 0 and below. The first name asked for gets 1, the second
// 2, and asking for the first again gives 1.
DISPID ScriptedWord::idOf(const std::wstring& name) {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<DISPID>(i + 1);
  names_.push_back(name);
  return static_cast<DISPID>(names_.size());
}

std::wstring ScriptedWord::nameOf(DISPID id) const {
  return id >= 1 && static_cast<size_t>(id) <= names_.size() ? names_[static_cast<size_t>(id) - 1] : std::wstring();
}

HRESULT STDMETHODCALLTYPE ScriptedObject::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                                 VARIANT* result, EXCEPINFO* exception, UINT*) {
  if (id <= 0) return DISP_E_MEMBERNOTFOUND;  // no default member: an object is no value
  return word_.invoke(path_, word_.nameOf(id), flags, params, result, exception);
}

// The object enters itself in live while it is built, so application_ has to stay declared after
// that map.
ScriptedWord::ScriptedWord() : application_(new ScriptedObject(*this, "Application")) {
  setValue("Application.Version", u"16.0");
  setValue("Application.ActiveDocument.Content.Start", 0);
  setValue("Application.ActiveDocument.Content.End", 120);
}

ScriptedWord::~ScriptedWord() {
  application_->Release();
  for (auto& [name, v] : values) VariantClear(&v);
}

IDispatch* ScriptedWord::application() {
  application_->AddRef();
  return application_;
}

std::vector<std::string> ScriptedWord::takeCalls() {
  std::vector<std::string> out;
  out.swap(calls);
  return out;
}

void ScriptedWord::setValue(const std::string& member, TextView text) {
  // A new map entry is zeroed, which is VT_EMPTY, so clearing it does nothing; on a second call
  // the clearing frees the old string.
  VARIANT& v = values[member];
  VariantClear(&v);
  v.vt = VT_BSTR;
  v.bstrVal = SysAllocStringLen(reinterpret_cast<const wchar_t*>(text.data()), static_cast<UINT>(text.size()));
}

void ScriptedWord::setValue(const std::string& member, long number) {
  VARIANT& v = values[member];
  VariantClear(&v);
  v.vt = VT_I4;
  v.lVal = number;
}

HRESULT ScriptedWord::invoke(const std::string& path, const std::wstring& memberW, WORD flags, DISPPARAMS* params,
                             VARIANT* result, EXCEPINFO* exception) {
  const std::string member = narrow(memberW);
  const std::string target = path + "." + member;
  // Arguments in their natural order (automation passes them last first); a put's value
  // is the named argument DISPID_PROPERTYPUT, at index 0.
  const bool put = (flags & DISPATCH_PROPERTYPUT) != 0;
  std::vector<VARIANT*> args;
  // Two arguments are read as rgvarg[1], then rgvarg[0]. For a put the loop stops before index 0,
  // so a plain put leaves args empty.
  for (UINT i = params->cArgs; i-- > (put ? 1u : 0u);) args.push_back(&params->rgvarg[i]);
  std::string line;
  if (put) {
    line = "put " + target + " = " + describe(*this, params->rgvarg[0]);
  } else {
    line = std::string((flags & DISPATCH_METHOD) && !(flags & DISPATCH_PROPERTYGET) ? "call " : "get ") + target;
    if (!args.empty()) {
      line += "(";
      for (size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + describe(*this, *args[i]);
      line += ")";
    }
  }
  // Recorded before any failure is decided, so refused calls appear in the log too.
  calls.push_back(line);

  if (gone != S_OK) return gone;
  auto raise = [&](long code, const wchar_t* description) {
    if (exception) {
      *exception = EXCEPINFO{};
      exception->scode = code;
      exception->bstrSource = SysAllocString(L"Microsoft Word");
      exception->bstrDescription = SysAllocString(description);
    }
    return DISP_E_EXCEPTION;
  };
  // A scripted error comes before the style rules and the values, so it can make even an existing
  // style fail.
  if (auto it = raises.find(target); it != raises.end()) return raise(it->second, L"scripted failure");
  if (path == "Application.ActiveDocument.Styles" && (member == "Item" || member == "Add") && !args.empty() &&
      args[0]->vt == VT_BSTR) {
    const Text name(args[0]->bstrVal, args[0]->bstrVal + SysStringLen(args[0]->bstrVal));
    // Only lookups by text are checked; Item with a number falls through and yields an object.
    if (member == "Item" && !styles.count(name))
      return raise(wordErrorCode(5941), L"The requested member of the collection does not exist.");
    if (member == "Add" && !styles.insert(name).second)
      return raise(wordErrorCode(5173), L"This style name already exists.");
  }
  // A put is recorded but not stored: a later get still returns what setValue scripted, or an
  // object.
  if (put || !result) return S_OK;
  if (auto it = values.find(target); it != values.end()) return VariantCopy(result, &it->second);
  std::string objectPath = target;
  // Item called with I4 2 on an indexed member gives a path ending in "Item(2)", while the
  // recorded line keeps its "(I4 2)" form.
  if (indexed.count(target) && !args.empty() && args[0]->vt == VT_I4)
    objectPath += "(" + std::to_string(args[0]->lVal) + ")";
  result->vt = VT_DISPATCH;
  // The new object starts with a count of 1, and that reference belongs to the caller.
  result->pdispVal = new ScriptedObject(*this, objectPath);
  return S_OK;
}

}  // namespace zeloran::testing
