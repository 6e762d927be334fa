/*
 * Turns a member name and C++ arguments into an IDispatch call and its outcome into a value or a
 * WordError. get(), call() and put() differ only in the flags and value they pass to invoke(),
 * which looks up the name, lays out the arguments, makes the call and translates a failure;
 * object() builds on get() for results that are objects themselves. Variant and Dispatch own what
 * they hold and release it in their destructors, so references are added wherever a pointer is
 * shared.
 */
#include "word/com/Dispatch.h"

#include <oleauto.h>
#include <windows.h>

#include <vector>

#include "word/WordSession.h"

namespace zeloran::com {
namespace {

// Copies unit by unit: wchar_t is 16 bits wide on Windows, so surrogate pairs carry over as they
// are.
std::wstring wide(TextView text) { return std::wstring(text.begin(), text.end()); }

// Builds a message such as "Item failed (0x80020009): ..." with Word's own description at the end
// when there is one.
std::string describe(const wchar_t* name, HRESULT result, const EXCEPINFO* exception) {
  std::string out = toUtf8(Text(name, name + wcslen(name)));
  char code[16];
  snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
  out += " failed (" + std::string(code) + ")";
  if (exception && exception->bstrDescription) {
    const BSTR d = exception->bstrDescription;
    out += ": " + toUtf8(Text(d, d + SysStringLen(d)));
  }
  return out;
}

}  // namespace

Variant::Variant(const Variant& other) {
  // VariantCopy clears its destination first, so v_ must be a valid empty VARIANT by then. Strings
  // are duplicated and objects get another reference.
  VariantInit(&v_);
  VariantCopy(&v_, const_cast<VARIANT*>(&other.v_));
}

Variant& Variant::operator=(const Variant& other) {
  // Without this check, assigning a Variant to itself would clear the value before copying it.
  if (this != &other) {
    VariantClear(&v_);
    VariantCopy(&v_, const_cast<VARIANT*>(&other.v_));
  }
  return *this;
}

Variant Variant::text(TextView value) {
  Variant v;
  v.v_.vt = VT_BSTR;
  const std::wstring w = wide(value);
  // The length is given explicitly, so embedded null characters survive. The destructor's
  // VariantClear frees the string.
  v.v_.bstrVal = SysAllocStringLen(w.data(), static_cast<UINT>(w.size()));
  return v;
}

Variant Variant::i4(long value) {
  Variant v;
  v.v_.vt = VT_I4;
  v.v_.lVal = value;
  return v;
}

Variant Variant::r4(float value) {
  Variant v;
  v.v_.vt = VT_R4;
  v.v_.fltVal = value;
  return v;
}

Variant Variant::boolean(bool value) {
  Variant v;
  v.v_.vt = VT_BOOL;
  v.v_.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  return v;
}

Variant Variant::object(IDispatch* value) {
  Variant v;
  v.v_.vt = VT_DISPATCH;
  v.v_.pdispVal = value;
  // Matches the Release that VariantClear makes later; the caller's own reference is not used up.
  if (value) value->AddRef();
  return v;
}

IDispatch* Variant::dispatch() const { return v_.vt == VT_DISPATCH ? v_.pdispVal : nullptr; }

Text Variant::asText() const {
  if (v_.vt == VT_BSTR) return v_.bstrVal ? Text(v_.bstrVal, v_.bstrVal + SysStringLen(v_.bstrVal)) : Text();
  // Other types are converted by Automation, so a Long 12 gives "12". A value with no text form
  // gives empty text, not an error.
  VARIANT converted;
  VariantInit(&converted);
  Text out;
  if (SUCCEEDED(VariantChangeType(&converted, const_cast<VARIANT*>(&v_), 0, VT_BSTR)) && converted.bstrVal)
    out = Text(converted.bstrVal, converted.bstrVal + SysStringLen(converted.bstrVal));
  VariantClear(&converted);
  return out;
}

long Variant::asLong() const {
  VARIANT converted;
  VariantInit(&converted);
  // Stays 0 when the value cannot be converted, so a caller sees the same result as for a real 0.
  long out = 0;
  if (SUCCEEDED(VariantChangeType(&converted, const_cast<VARIANT*>(&v_), 0, VT_I4))) out = converted.lVal;
  VariantClear(&converted);
  return out;
}

int wordErrorNumber(HRESULT result, const EXCEPINFO* exception) {
  if (result == DISP_E_EXCEPTION && exception) {
    // An exception carries its number either in wCode or in scode, so wCode counts only when it is
    // not zero.
    if (exception->wCode) return exception->wCode;
    const HRESULT raised = exception->scode;
    // Word raises its errors as FACILITY_CONTROL codes whose low word is the number.
    if (HRESULT_FACILITY(raised) == FACILITY_CONTROL) return HRESULT_CODE(raised);
    // Any other scode goes through the switch, so a lost connection reported inside an exception
    // also counts as Word gone.
    result = raised;
  }
  switch (static_cast<unsigned long>(result)) {
    case 0x800706BAul:  // RPC_S_SERVER_UNAVAILABLE
    case 0x800706BEul:  // RPC_S_CALL_FAILED
    case 0x800706BFul:  // RPC_S_CALL_FAILED_DNE
    case 0x80010108ul:  // RPC_E_DISCONNECTED
    case 0x80010007ul:  // RPC_E_SERVER_DIED
    case 0x80010012ul:  // RPC_E_SERVER_DIED_DNE
    case 0x800401FDul:  // CO_E_OBJNOTCONNECTED
      return kWordGone;
    default:
      return kWordOtherFailure;
  }
}

Variant Dispatch::invoke(const wchar_t* name, unsigned short flags, std::initializer_list<Variant> args,
                         const Variant* putValue) const {
  if (!p_) throw WordError(kWordGone, "no Word application");
  DISPID id = 0;
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  HRESULT hr = p_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(hr)) throw WordError(wordErrorNumber(hr, nullptr), describe(name, hr, nullptr));

  // Automation takes the arguments last first; a put's value is the named argument.
  std::vector<VARIANT> reversed;
  // These are shallow copies of the VARIANTs: args and putValue keep ownership and outlive the
  // call, so the vector's elements must not be cleared.
  if (putValue) reversed.push_back(putValue->value());
  for (auto it = std::rbegin(args); it != std::rend(args); ++it) reversed.push_back(it->value());
  DISPID putId = DISPID_PROPERTYPUT;
  DISPPARAMS params{reversed.data(), putValue ? &putId : nullptr, static_cast<UINT>(reversed.size()),
                    putValue ? 1u : 0u};
  Variant result;
  EXCEPINFO exception{};
  UINT badArgument = 0;
  hr = p_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, putValue ? nullptr : result.get(),
                  &exception, &badArgument);
  // A server may postpone filling in the details, so this has to run before the number and
  // description are read.
  if (hr == DISP_E_EXCEPTION && exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
  if (FAILED(hr)) {
    const int number = wordErrorNumber(hr, &exception);
    std::string what = describe(name, hr, &exception);
    // The caller owns these strings. They are freed only after describe() has copied the
    // description.
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    throw WordError(number, what);
  }
  return result;
}

Variant Dispatch::get(const wchar_t* name, std::initializer_list<Variant> args) const {
  // A late-bound caller cannot tell an indexed property from a method with arguments, such as
  // Styles.Item(name), so both flags are set once there are arguments.
  return invoke(name, DISPATCH_PROPERTYGET | (args.size() ? DISPATCH_METHOD : 0), args, nullptr);
}

Dispatch Dispatch::object(const wchar_t* name, std::initializer_list<Variant> args) const {
  Variant v = get(name, args);
  IDispatch* d = v.dispatch();
  if (!d) throw WordError(kWordOtherFailure, toUtf8(Text(name, name + wcslen(name))) + " gave no object");
  // v releases its reference when this function ends, so the returned Dispatch needs one of its
  // own.
  d->AddRef();
  return Dispatch(d);
}

Variant Dispatch::call(const wchar_t* name, std::initializer_list<Variant> args) const {
  return invoke(name, DISPATCH_METHOD, args, nullptr);
}

void Dispatch::put(const wchar_t* name, const Variant& value) const {
  invoke(name, DISPATCH_PROPERTYPUT, {}, &value);
}

}  // namespace zeloran::com
