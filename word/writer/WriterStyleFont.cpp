/*
 * Translates single Word font settings into Writer character properties on a style, and reads the
 * ones a style sets for itself back into a map. Writing goes through a switch that takes the
 * expected type out of the variant, converts it and stores it under Writer's property name;
 * reading goes the other way, property by property. Superscript and subscript, the two
 * strike-throughs and the two kinds of capitals each share one Writer property, so switching one
 * of them off first looks at what stands there. Nothing is kept between calls: the style holds all
 * the state.
 */
#include "word/writer/WriterStyleFont.h"

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontStrikeout.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/beans/XPropertyState.hpp>
#include <com/sun/star/style/CaseMap.hpp>

namespace zeloran::writer {

using namespace unohelp;

namespace {

constexpr int kWordAutomaticColor = -16777216;
// Percentages of the font height: the text is shifted up or down by 33 and drawn at 58. The sign
// of the shift tells superscript from subscript.
constexpr sal_Int16 kSuperscript = 33, kSubscript = -33, kRaisedHeight = 58;

// Succeeds only if the variant holds exactly T. Nothing is converted: an int given for a size,
// which is read as a double, throws instead of being widened.
template <class T>
T valueAs(const FontValue& value) {
  if (const T* v = std::get_if<T>(&value)) return *v;
  throw WordError(kWordOtherFailure, "Type mismatch");
}

// The value is initialised first because >>= leaves its target alone when the Any is void or holds
// a type that does not fit. The caller then gets 0, false or an empty string, not an exception.
template <class T>
T get(const Reference<beans::XPropertySet>& style, const char* name) {
  T value{};
  style->getPropertyValue(ascii(name)) >>= value;
  return value;
}

void set(const Reference<beans::XPropertySet>& style, const char* name, const Any& value) {
  style->setPropertyValue(ascii(name), value);
}

// Only two weights are written, but styleFont takes everything above NORMAL as bold, so a
// semi-bold style reads back as bold.
float weight(bool bold) { return bold ? awt::FontWeight::BOLD : awt::FontWeight::NORMAL; }

// One of a pair sharing a Writer property: on sets it; off clears it unless the pair's other
// value stands there (clearing subscript must not clear a superscript).
void setShared(const Reference<beans::XPropertySet>& style, const char* name, sal_Int16 on, sal_Int16 other,
               sal_Int16 none, bool value) {
  // With DOUBLE in place, single off changes nothing and single on replaces it; with SINGLE in
  // place, single off writes NONE.
  sal_Int16 current = get<sal_Int16>(style, name);
  if (value) set(style, name, Any(on));
  else if (current != other) set(style, name, Any(none));
}

}  // namespace

// Swaps the red and blue bytes and leaves green in place: 0x000080FF becomes 0x00FF8000. Every
// negative input, not just Word's automatic value, becomes -1.
sal_Int32 writerColor(int color) {
  if (color == kWordAutomaticColor || color < 0) return -1;
  return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

// The same swap backwards, but only -1 means automatic here. The masks drop the top byte of any
// other value.
int wordColor(sal_Int32 color) {
  if (color == -1) return kWordAutomaticColor;
  return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

// The variant must hold the type its case asks for: Text for names, double for sizes, int for the
// colour, bool for the rest. A mismatch throws before the style is changed. The Bi properties go
// to Writer's separate Complex properties, so setting Bold leaves the weight of complex-script
// text alone.
void setStyleFont(const Reference<beans::XPropertySet>& style, FontProperty property, const FontValue& value) {
  switch (property) {
    case FontProperty::Name: return set(style, "CharFontName", Any(ou(valueAs<Text>(value))));
    case FontProperty::NameBi: return set(style, "CharFontNameComplex", Any(ou(valueAs<Text>(value))));
    case FontProperty::Size: return set(style, "CharHeight", Any(float(valueAs<double>(value))));
    case FontProperty::SizeBi: return set(style, "CharHeightComplex", Any(float(valueAs<double>(value))));
    case FontProperty::Bold: return set(style, "CharWeight", Any(weight(valueAs<bool>(value))));
    case FontProperty::BoldBi: return set(style, "CharWeightComplex", Any(weight(valueAs<bool>(value))));
    case FontProperty::Color: return set(style, "CharColor", Any(writerColor(valueAs<int>(value))));
    case FontProperty::Hidden: return set(style, "CharHidden", Any(valueAs<bool>(value)));
    case FontProperty::ItalicBi:
      return set(style, "CharPostureComplex", Any(valueAs<bool>(value) ? awt::FontSlant_ITALIC : awt::FontSlant_NONE));
    case FontProperty::Superscript:
    case FontProperty::Subscript: {
      const bool up = property == FontProperty::Superscript, on = valueAs<bool>(value);
      // Judged by sign and not by equality with 33, so a style raised by 10 counts as superscript
      // too. At 33, subscript off changes nothing, while superscript off goes back to 0. The
      // height is written together with the shift: 58 for either position, 100 for none.
      const sal_Int16 current = get<sal_Int16>(style, "CharEscapement");
      if (on) {
        set(style, "CharEscapement", Any(up ? kSuperscript : kSubscript));
        set(style, "CharEscapementHeight", Any(sal_Int8(kRaisedHeight)));
      } else if (up ? current >= 0 : current <= 0) {
        set(style, "CharEscapement", Any(sal_Int16(0)));
        set(style, "CharEscapementHeight", Any(sal_Int8(100)));
      }
      return;
    }
    case FontProperty::StrikeThrough:
      return setShared(style, "CharStrikeout", awt::FontStrikeout::SINGLE, awt::FontStrikeout::DOUBLE,
                       awt::FontStrikeout::NONE, valueAs<bool>(value));
    case FontProperty::DoubleStrikeThrough:
      return setShared(style, "CharStrikeout", awt::FontStrikeout::DOUBLE, awt::FontStrikeout::SINGLE,
                       awt::FontStrikeout::NONE, valueAs<bool>(value));
    case FontProperty::SmallCaps:
      return setShared(style, "CharCaseMap", style::CaseMap::SMALLCAPS, style::CaseMap::UPPERCASE,
                       style::CaseMap::NONE, valueAs<bool>(value));
    case FontProperty::AllCaps:
      return setShared(style, "CharCaseMap", style::CaseMap::UPPERCASE, style::CaseMap::SMALLCAPS,
                       style::CaseMap::NONE, valueAs<bool>(value));
  }
}

// Throws if the style cannot report property states. A shared property fills two entries: an
// escapement of -33 gives superscript false and subscript true. Such a pair can be passed to
// setStyleFont in either order, because switching one off leaves the other's value standing.
std::map<FontProperty, FontValue> styleFont(const Reference<beans::XPropertySet>& style) {
  Reference<beans::XPropertyState> state(style, UNO_QUERY_THROW);
  // The state has to be asked for separately, since getPropertyValue also answers with inherited
  // and default values and does not tell them apart.
  auto own = [&](const char* name) {
    return state->getPropertyState(ascii(name)) == beans::PropertyState_DIRECT_VALUE;
  };
  std::map<FontProperty, FontValue> font;
  if (own("CharFontName")) font[FontProperty::Name] = toText(get<OUString>(style, "CharFontName"));
  if (own("CharFontNameComplex")) font[FontProperty::NameBi] = toText(get<OUString>(style, "CharFontNameComplex"));
  if (own("CharHeight")) font[FontProperty::Size] = double(get<float>(style, "CharHeight"));
  if (own("CharHeightComplex")) font[FontProperty::SizeBi] = double(get<float>(style, "CharHeightComplex"));
  if (own("CharWeight")) font[FontProperty::Bold] = get<float>(style, "CharWeight") > awt::FontWeight::NORMAL;
  if (own("CharWeightComplex"))
    font[FontProperty::BoldBi] = get<float>(style, "CharWeightComplex") > awt::FontWeight::NORMAL;
  if (own("CharColor")) font[FontProperty::Color] = wordColor(get<sal_Int32>(style, "CharColor"));
  if (own("CharHidden")) font[FontProperty::Hidden] = get<bool>(style, "CharHidden");
  if (own("CharPostureComplex")) {
    awt::FontSlant slant = awt::FontSlant_NONE;
    style->getPropertyValue(ascii("CharPostureComplex")) >>= slant;
    // Only ITALIC counts; OBLIQUE reads as not italic.
    font[FontProperty::ItalicBi] = slant == awt::FontSlant_ITALIC;
  }
  if (own("CharEscapement")) {
    const sal_Int16 escapement = get<sal_Int16>(style, "CharEscapement");
    font[FontProperty::Superscript] = escapement > 0;
    font[FontProperty::Subscript] = escapement < 0;
  }
  if (own("CharStrikeout")) {
    // Writer knows more kinds of strike-through than these two; BOLD, for example, gives false for
    // both.
    const sal_Int16 strike = get<sal_Int16>(style, "CharStrikeout");
    font[FontProperty::StrikeThrough] = strike == awt::FontStrikeout::SINGLE;
    font[FontProperty::DoubleStrikeThrough] = strike == awt::FontStrikeout::DOUBLE;
  }
  if (own("CharCaseMap")) {
    const sal_Int16 caseMap = get<sal_Int16>(style, "CharCaseMap");
    font[FontProperty::SmallCaps] = caseMap == style::CaseMap::SMALLCAPS;
    font[FontProperty::AllCaps] = caseMap == style::CaseMap::UPPERCASE;
  }
  return font;
}

}  // namespace zeloran::writer
