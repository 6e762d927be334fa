// The active document: its styles, its content range and its undo.
#include "stand-in-word/WordObjects.h"

namespace zeloran::standin {
namespace {

using com::Variant;

// The type every StyleObject reports, and the only one Add accepts.
constexpr long kCharacterStyle = 2;  // wdStyleTypeCharacter

// A style's Font: each value as the memory document keeps it (names as text, sizes as
// numbers, colours as numbers, the rest as flags given as Word's Long True and False).
class StyleFont : public Object {
 public:
  // Holds the style's name and no values: each put goes straight to the document, so a font object
  // never has unsaved settings.
  StyleFont(StandIn& s, Text style) : Object(s), style_(std::move(style)) {
    text(L"Name", FontProperty::Name);
    text(L"NameBi", FontProperty::NameBi);
    size(L"Size", FontProperty::Size);
    size(L"SizeBi", FontProperty::SizeBi);
    // Colours are passed on as the number the caller gives, without any check here.
    put(L"Color", [this](const Arguments&, const VARIANT& v) {
      set(FontProperty::Color, static_cast<int>(Arguments::valueLong(v)));
    });
    // Every name here takes on or off. True arrives as -1, so anything other than 0 counts as on.
    const std::pair<const wchar_t*, FontProperty> flags[] = {
        {L"Bold", FontProperty::Bold},
        {L"BoldBi", FontProperty::BoldBi},
        {L"Superscript", FontProperty::Superscript},
        {L"Subscript", FontProperty::Subscript},
        {L"StrikeThrough", FontProperty::StrikeThrough},
        {L"DoubleStrikeThrough", FontProperty::DoubleStrikeThrough},
        {L"Hidden", FontProperty::Hidden},
        {L"SmallCaps", FontProperty::SmallCaps},
        {L"AllCaps", FontProperty::AllCaps},
        {L"ItalicBi", FontProperty::ItalicBi},
    };
    // The handlers copy the property, since this table is gone when the constructor returns and
    // they run much later.
    for (const auto& [name, property] : flags)
      put(name, [this, property](const Arguments&, const VARIANT& v) { set(property, Arguments::valueLong(v) != 0); });
  }

 private:
  // All the puts above end here, so this is the one place where a font value reaches the document.
  void set(FontProperty property, const FontValue& value) {
    standIn_.document().setStyleFont(style_, property, value);
  }
  void text(const wchar_t* name, FontProperty property) {
    put(name, [this, property](const Arguments&, const VARIANT& v) { set(property, Arguments::valueText(v)); });
  }
  void size(const wchar_t* name, FontProperty property) {
    put(name, [this, property](const Arguments&, const VARIANT& v) { set(property, Arguments::valueNumber(v)); });
  }
  Text style_;
};

// Stands for a style by name alone. It is made by Item after the name was found, or by Add after
// the style was added.
class StyleObject : public Object {
 public:
  StyleObject(StandIn& s, Text name) : Object(s), name_(std::move(name)) {
    get(L"NameLocal", [this](const Arguments&) { return Variant::text(name_); });
    get(L"Type", [](const Arguments&) { return Variant::i4(kCharacterStyle); });
    get(L"Font", [this](const Arguments&) { return give(new StyleFont(standIn_, name_)); });
  }
  // Lets styleName read the name directly, without a call through Invoke.
  const Text& name() const { return name_; }

 private:
  Text name_;
};

class StylesObject : public Object {
 public:
  explicit StylesObject(StandIn& s) : Object(s) {
    // By name; Word raises 5941 for a style the document lacks.
    get(L"Item", [this](const Arguments& a) {
      // The caller's spelling is kept and becomes NameLocal of the object returned.
      const Text name = a.text(0);
      if (!standIn_.document().hasStyle(name))
        throw WordError(kStyleMissing, "The requested member of the collection does not exist.");
      return give(new StyleObject(standIn_, name));
    });
    get(L"Add", [this](const Arguments& a) {
      const Text name = a.text(0);
      // A type left out counts as 1, which is not the character type, so Add with a name alone is
      // refused; callers must pass 2.
      if (a.i4(1, 1) != kCharacterStyle)
        throw WordError(kWordOtherFailure, "The stand-in adds character styles only");
      standIn_.document().addCharacterStyle(name);
      return give(new StyleObject(standIn_, name));
    });
    get(L"Count", [this](const Arguments&) {
      return Variant::i4(static_cast<long>(standIn_.document().styles().size()));
    });
  }
};

class DocumentObject : public Object {
 public:
  explicit DocumentObject(StandIn& s) : Object(s) {
    get(L"Styles", [this](const Arguments&) { return give(new StylesObject(standIn_)); });
    get(L"Content", [this](const Arguments&) { return give(newContentRange(standIn_)); });
    get(L"Name", [this](const Arguments&) { return Variant::text(standIn_.caption()); });
    // The memory document's ranges are the whole main text: Range(start, end) is that one.
    get(L"Range", [this](const Arguments& a) {
      // Measured at each call because the text grows and shrinks. With an end of 120, Range(),
      // Range(0) and Range(0, 120) all pass, while Range(0, 50) and Range(5, 120) throw.
      const long end = contentEnd(standIn_.document());
      if (a.i4(0, 0) != 0 || a.i4(1, end) != end)
        throw WordError(4605, "The stand-in has ranges of the whole main text only");
      return give(newContentRange(standIn_));
    });
    // Takes back the undo record that has just ended; Word answers whether it undid.
    get(L"Undo", [this](const Arguments& a) {
      // Times defaults to 1, the only count that undoes. Undo(0) or Undo(2) closes the ended
      // record instead and answers False, with nothing taken back here.
      if (a.i4(0, 1) != 1) {
        standIn_.closeEndedRecord();
        return Variant::boolean(false);
      }
      return Variant::boolean(standIn_.takeBackEndedRecord());
    });
  }
};

}  // namespace

// The caller receives the first reference and must release it or hand the object to give.
Object* newDocument(StandIn& standIn) { return new DocumentObject(standIn); }

std::optional<Text> styleName(const StandIn& standIn, IDispatch* reference) {
  // Goes through ours before the cast, and the name is copied out, so the result stays good after
  // the style object is released. Anything but a style gives nullopt.
  if (auto* style = dynamic_cast<StyleObject*>(standIn.ours(reference))) return style->name();
  return std::nullopt;
}

}  // namespace zeloran::standin
