// What the Writer back end's sources share from the UNO SDK, and helpers for its quirks:
// no implicit Reference up-casts, no u"" literals (sal_Unicode is a 16-bit integer here).
#pragma once

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/uno/Exception.hpp>
#include <com/sun/star/uno/Reference.hxx>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <com/sun/star/uno/Sequence.hxx>
#include <rtl/ustring.hxx>

#include "core/Text.h"

namespace zeloran::unohelp {

using namespace ::com::sun::star;
using ::com::sun::star::uno::Any;
using ::com::sun::star::uno::Exception;
using ::com::sun::star::uno::XComponentContext;
using ::com::sun::star::uno::XInterface;
using ::com::sun::star::uno::Reference;
using ::com::sun::star::uno::Sequence;
using ::com::sun::star::uno::UNO_QUERY;
using ::com::sun::star::uno::UNO_QUERY_THROW;
using ::rtl::OUString;

// The length is passed along, so the view needs no terminating zero and embedded zeros survive; it
// counts UTF-16 units, two for a character beyond U+FFFF.
inline OUString ou(TextView text) {
  return OUString(reinterpret_cast<const sal_Unicode*>(text.data()), static_cast<sal_Int32>(text.size()));
}
// Takes zero-terminated 7-bit ASCII only, such as service and property names; other text goes
// through ou().
inline OUString ascii(const char* text) { return OUString::createFromAscii(text); }
inline Text toText(const OUString& s) {
  return Text(reinterpret_cast<const char16_t*>(s.getStr()), static_cast<std::size_t>(s.getLength()));
}
inline std::string utf8(const OUString& s) { return toUtf8(toText(s)); }

// The pointer up-cast is checked at compile time, so T must derive from XTextRange; no interface
// query reaches the office, and a null reference stays null.
template <class T>
Reference<text::XTextRange> range(const Reference<T>& r) {
  return Reference<text::XTextRange>(r.get());
}

// XTextCursor does not derive from XPropertySet, so this one has to query; a null cursor throws
// here instead of giving an empty reference.
inline Reference<beans::XPropertySet> props(const Reference<text::XTextCursor>& c) {
  return Reference<beans::XPropertySet>(c, UNO_QUERY_THROW);
}

// Handle and State keep their defaults, since loader arguments are matched by name.
inline beans::PropertyValue property(const char* name, const Any& value) {
  beans::PropertyValue p;
  p.Name = ascii(name);
  p.Value = value;
  return p;
}

}  // namespace zeloran::unohelp
