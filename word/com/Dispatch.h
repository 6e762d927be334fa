// Late-bound calls on an automation object (IDispatch), as a script would make them: members
// by name, arguments in their natural order, Word's error numbers turned into WordError.
#pragma once

#include <oaidl.h>

#include <initializer_list>
#include <string>

#include "core/Text.h"

namespace zeloran::com {

// An owned VARIANT.
class Variant {
 public:
  Variant() { VariantInit(&v_); }
  Variant(const Variant& other);
  Variant& operator=(const Variant& other);
  ~Variant() { VariantClear(&v_); }

  static Variant text(TextView value);   // VT_BSTR
  static Variant i4(long value);          // VT_I4 (Word's Long and its enumerations)
  static Variant r4(float value);         // VT_R4 (Word's Single: sizes, lengths in points)
  static Variant boolean(bool value);     // VT_BOOL
  static Variant object(IDispatch* value);  // VT_DISPATCH, a reference of its own
  // Word's Long flags: True is -1, as Visual Basic writes it.
  static Variant flag(bool value) { return i4(value ? -1 : 0); }

  VARIANT* get() { return &v_; }
  const VARIANT& value() const { return v_; }
  IDispatch* dispatch() const;  // the object held, or null; not a new reference
  Text asText() const;          // the value as text (Version, Text, Caption)
  long asLong() const;

 private:
  VARIANT v_;
};

// An owned reference to an automation object.
class Dispatch {
 public:
  Dispatch() = default;
  explicit Dispatch(IDispatch* take) : p_(take) {}  // takes over a reference
  Dispatch(const Dispatch& other) : p_(other.p_) {
    if (p_) p_->AddRef();
  }
  Dispatch& operator=(Dispatch other) {
    std::swap(p_, other.p_);
    return *this;
  }
  ~Dispatch() {
    if (p_) p_->Release();
  }
  explicit operator bool() const { return p_ != nullptr; }
  IDispatch* get() const { return p_; }

  // Property get (with arguments for indexed properties) and method call, each giving the
  // result; an object result becomes a Dispatch through object().
  Variant get(const wchar_t* name, std::initializer_list<Variant> args = {}) const;
  Dispatch object(const wchar_t* name, std::initializer_list<Variant> args = {}) const;
  Variant call(const wchar_t* name, std::initializer_list<Variant> args = {}) const;
  void put(const wchar_t* name, const Variant& value) const;

 private:
  Variant invoke(const wchar_t* name, unsigned short flags, std::initializer_list<Variant> args,
                 const Variant* putValue) const;
  IDispatch* p_ = nullptr;
};

// The Word error number an automation failure stands for: Word's own number from its
// exception, 462 when the server has gone (the RPC and disconnection codes that Visual Basic
// reports as 462), otherwise the number of any other failed command.
int wordErrorNumber(HRESULT result, const EXCEPINFO* exception);

}  // namespace zeloran::com
