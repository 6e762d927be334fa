// Automation objects of the stand-in Word: late bound (IDispatch) as Word's own are, each
// member found by name (GetIDsOfNames, letter case aside) and carried out by a handler. A
// handler's WordError becomes Word's own exception (the number in a FACILITY_CONTROL code);
// a name the object does not have answers DISP_E_UNKNOWNNAME.
#pragma once

#include <oaidl.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Text.h"
#include "word/com/Dispatch.h"

namespace zeloran::standin {

class StandIn;

// The arguments of one call in their natural order (automation passes them last first);
// an optional argument left out arrives as DISP_E_PARAMNOTFOUND and counts as absent.
class Arguments {
 public:
  Arguments(const DISPPARAMS* params, bool put);
  bool has(size_t i) const;
  long i4(size_t i) const;
  long i4(size_t i, long fallback) const { return has(i) ? i4(i) : fallback; }
  double number(size_t i) const;
  bool flag(size_t i) const;  // Word's Long True (-1) and VT_BOOL alike
  Text text(size_t i) const;
  IDispatch* object(size_t i) const;  // not a new reference
  const VARIANT& at(size_t i) const;

  // A put's value, converted as the member takes it.
  static long valueLong(const VARIANT& v) { return toLong(v, 0); }
  static double valueNumber(const VARIANT& v) { return toNumber(v, 0); }
  static Text valueText(const VARIANT& v) { return toText(v, 0); }

 private:
  static long toLong(const VARIANT& v, size_t index);
  static double toNumber(const VARIANT& v, size_t index);
  static Text toText(const VARIANT& v, size_t index);
  std::vector<const VARIANT*> args_;
};

// A call's argument of the wrong type or one missing: Invoke answers with these codes.
struct ArgumentError {
  HRESULT code;
  size_t index;
};

class Object : public IDispatch {
 public:
  explicit Object(StandIn& standIn);
  virtual ~Object();

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO* exception, UINT* badArgument) override;

 protected:
  using Getter = std::function<com::Variant(const Arguments&)>;
  using Putter = std::function<void(const Arguments&, const VARIANT&)>;
  // A property or method giving a value (or nothing); a property that can be set.
  void get(const wchar_t* name, Getter handler);
  void put(const wchar_t* name, Putter handler);

  StandIn& standIn_;

 private:
  struct Member {
    std::wstring name;
    Getter get;
    Putter put;
  };
  Member& member(const wchar_t* name);
  std::vector<Member> members_;
  ULONG refs_ = 1;
};

// A new object as a call's result: the result holds the only reference.
com::Variant give(Object* fresh);
com::Variant nothing();

}  // namespace zeloran::standin
