#include "stand-in-word/Automation.h"

#include <oleauto.h>
#include <windows.h>

#include "stand-in-word/StandIn.h"
#include "word/WordSession.h"

namespace zeloran::standin {
namespace {

// Word raises its errors as FACILITY_CONTROL codes whose low word is the error number.
HRESULT wordCode(int number) { return static_cast<HRESULT>(0x800A0000u | (static_cast<unsigned>(number) & 0xFFFFu)); }

// The marker automation passes for an optional argument that was skipped, as in a call that gives
// only the second of two.
bool absent(const VARIANT& v) { return v.vt == VT_ERROR && v.scode == DISP_E_PARAMNOTFOUND; }

// A value passed by reference (VB's ByRef variables) read as the value itself.
const VARIANT& dereferenced(const VARIANT& v) {
  // Undoes one level, and only for a reference to a whole VARIANT; typed references such as
  // VT_BYREF | VT_I4 are left for VariantChangeType to read.
  if (v.vt == (VT_BYREF | VT_VARIANT) && v.pvarVal) return *v.pvarVal;
  return v;
}

// The caller owns the result. For VT_I4 and VT_R8 there is nothing to free, but a VT_BSTR must be
// cleared, as toText does.
VARIANT converted(const VARIANT& v, VARTYPE type, size_t index) {
  VARIANT out;
  VariantInit(&out);
  if (FAILED(VariantChangeType(&out, const_cast<VARIANT*>(&v), 0, type))) throw ArgumentError{DISP_E_TYPEMISMATCH, index};
  return out;
}

}  // namespace

Arguments::Arguments(const DISPPARAMS* params, bool put) {
  // A put's value is the named argument at index 0, not one of these.
  const UINT skip = put ? 1u : 0u;
  // Walks from the last entry down. With three arguments it takes rgvarg[2], [1], [0]; in a put
  // with two it takes rgvarg[1] alone. The pointers lead into the caller's array, so an Arguments
  // must not outlive the call.
  for (UINT i = params->cArgs; i-- > skip;) args_.push_back(&dereferenced(params->rgvarg[i]));
}

bool Arguments::has(size_t i) const { return i < args_.size() && !absent(*args_[i]); }

const VARIANT& Arguments::at(size_t i) const {
  // A required argument is thus checked on use: a handler that never asks for it does not fail
  // when it is missing.
  if (!has(i)) throw ArgumentError{DISP_E_PARAMNOTFOUND, i};
  return *args_[i];
}

long Arguments::toLong(const VARIANT& v, size_t index) { return converted(v, VT_I4, index).lVal; }

double Arguments::toNumber(const VARIANT& v, size_t index) { return converted(v, VT_R8, index).dblVal; }

Text Arguments::toText(const VARIANT& v, size_t index) {
  VARIANT text = converted(v, VT_BSTR, index);
  // Uses the BSTR's stored length, so embedded null characters survive, and reads a null BSTR as
  // empty text. The copy must be made before VariantClear frees the string.
  Text out = text.bstrVal ? Text(text.bstrVal, text.bstrVal + SysStringLen(text.bstrVal)) : Text();
  VariantClear(&text);
  return out;
}

long Arguments::i4(size_t i) const { return toLong(at(i), i); }
double Arguments::number(size_t i) const { return toNumber(at(i), i); }
bool Arguments::flag(size_t i) const { return toLong(at(i), i) != 0; }
Text Arguments::text(size_t i) const { return toText(at(i), i); }

IDispatch* Arguments::object(size_t i) const {
  const VARIANT& v = at(i);
  // Object references are taken as they are, with no conversion, so a null one comes back as null
  // and the handler has to allow for it.
  if (v.vt == VT_DISPATCH) return v.pdispVal;
  if (v.vt == (VT_BYREF | VT_DISPATCH) && v.ppdispVal) return *v.ppdispVal;
  throw ArgumentError{DISP_E_TYPEMISMATCH, i};
}

Object::Object(StandIn& standIn) : standIn_(standIn) {
  standIn_.live.insert(this);
}

Object::~Object() { standIn_.live.erase(this); }

HRESULT STDMETHODCALLTYPE Object::QueryInterface(REFIID riid, void** out) {
  if (!out) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IDispatch) {
    *out = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE Object::AddRef() { return ++refs_; }

ULONG STDMETHODCALLTYPE Object::Release() {
  // The count is copied first because refs_ is gone once the object deletes itself.
  const ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}

// No type library: a caller finds every member by name.
HRESULT STDMETHODCALLTYPE Object::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE Object::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  return DISP_E_BADINDEX;
}

HRESULT STDMETHODCALLTYPE Object::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (!names || !ids) return E_POINTER;
  HRESULT result = S_OK;
  // IDs are places counted from 1: in WindowObject Caption is 1, Selection 2 and View 3. Zero
  // stays unused because automation reserves it for the default member.
  for (UINT i = 0; i < count; ++i) {
    ids[i] = DISPID_UNKNOWN;
    // The first name is the member's; any further ones name its arguments, which are passed
    // by position only here.
    if (i > 0) {
      result = DISP_E_UNKNOWNNAME;
      continue;
    }
    for (size_t m = 0; m < members_.size(); ++m)
      if (lstrcmpiW(members_[m].name.c_str(), names[i]) == 0) ids[i] = static_cast<DISPID>(m + 1);
    if (ids[i] == DISPID_UNKNOWN) result = DISP_E_UNKNOWNNAME;
  }
  return result;
}

HRESULT STDMETHODCALLTYPE Object::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                         EXCEPINFO* exception, UINT* badArgument) {
  if (id < 1 || static_cast<size_t>(id) > members_.size()) return DISP_E_MEMBERNOTFOUND;
  if (!params) return E_INVALIDARG;
  // The place is stable because members are only ever added at the end of the list.
  Member& m = members_[static_cast<size_t>(id) - 1];
  const bool put = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
  if (put ? !m.put : !m.get) return DISP_E_MEMBERNOTFOUND;
  // A put must carry exactly one named argument, the new value, which automation places at
  // rgvarg[0].
  if (put && (params->cNamedArgs != 1 || params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT || params->cArgs < 1))
    return DISP_E_PARAMNOTOPTIONAL;
  HRESULT answer = S_OK;
  try {
    const Arguments args(params, put);
    if (put) {
      // The value goes separately from args, which holds only the indexes before it.
      m.put(args, dereferenced(params->rgvarg[0]));
    } else {
      com::Variant value = m.get(args);
      // A caller may pass no result when it ignores the answer; the handler has run all the same.
      if (result) {
        VariantInit(result);
        answer = VariantCopy(result, value.get());
      }
    }
  } catch (const ArgumentError& e) {
    // Automation counts the bad argument from the last.
    if (badArgument && params->cArgs > e.index) *badArgument = params->cArgs - 1 - static_cast<UINT>(e.index);
    answer = e.code;
  } catch (const WordError& e) {
    if (exception) {
      *exception = EXCEPINFO{};
      exception->scode = wordCode(e.number());
      exception->bstrSource = SysAllocString(L"Microsoft Word");
      const Text text = fromUtf8(e.what());
      exception->bstrDescription =
          SysAllocStringLen(reinterpret_cast<const wchar_t*>(text.data()), static_cast<UINT>(text.size()));
    }
    answer = DISP_E_EXCEPTION;
  } catch (const std::exception& e) {
    if (exception) {
      *exception = EXCEPINFO{};
      exception->scode = wordCode(kWordOtherFailure);
      exception->bstrSource = SysAllocString(L"Microsoft Word");
    }
    answer = DISP_E_EXCEPTION;
  }
  // Reached after handlers that threw as well as those that succeeded, but not after the early
  // returns above.
  standIn_.afterCall();
  return answer;
}

Object::Member& Object::member(const wchar_t* name) {
  // Finds or adds, so a get and a put of the same name, as for Visible, share one entry and one
  // ID.
  for (Member& m : members_)
    if (m.name == name) return m;
  members_.push_back(Member{name, {}, {}});
  return members_.back();
}

void Object::get(const wchar_t* name, Getter handler) { member(name).get = std::move(handler); }
void Object::put(const wchar_t* name, Putter handler) { member(name).put = std::move(handler); }

com::Variant give(Object* fresh) {
  com::Variant v = com::Variant::object(fresh);
  // Drops the reference the object was born with. Done before the Variant took its own, this would
  // bring the count to 0 and delete the object.
  fresh->Release();
  return v;
}

com::Variant nothing() { return com::Variant(); }

}  // namespace zeloran::standin
