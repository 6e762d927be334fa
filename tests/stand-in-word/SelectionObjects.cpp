// Selection and what hangs from it: the insertion point's font and paragraph format, the
// note options, the notes, and ranges (the selection's and the whole main text's).
#include "stand-in-word/WordObjects.h"
#include "word/memory/Story.h"

namespace zeloran::standin {
namespace {

using com::Variant;

// Word's error for a member that is there but cannot serve here.
constexpr int kNotAvailable = 4605;

// Takes NameBi only, and only as a put: the name goes straight to the document and nothing is kept
// here.
class SelectionFont : public Object {
 public:
  explicit SelectionFont(StandIn& s) : Object(s) {
    put(L"NameBi", [this](const Arguments&, const VARIANT& v) {
      standIn_.document().setFontNameBi(Arguments::valueText(v));
    });
  }
};

// The memory document takes a paragraph's format whole: the members put on one
// ParagraphFormat object are gathered, and the whole is given again after each. Alignment
// alone is the paragraph alignment of its own.
class ParagraphFormatObject : public Object {
 public:
  // Each fetch of Selection.ParagraphFormat makes a new object, so members are gathered only while
  // the client holds on to one. Setting Alignment to 1 and then LeftIndent to 36 on the same
  // object first sets the paragraph alignment alone, then gives a whole format with both values.
  explicit ParagraphFormatObject(StandIn& s) : Object(s) {
    put(L"Alignment", [this](const Arguments&, const VARIANT& v) {
      // Stored even when only the alignment is sent, so that a later apply() carries it along.
      format_.alignment = Arguments::valueLong(v);
      if (whole_) apply();
      else standIn_.document().setParagraphAlignment(format_.alignment);
    });
    length(L"LeftIndent", &ParagraphFormat::leftIndentPt);
    length(L"RightIndent", &ParagraphFormat::rightIndentPt);
    length(L"FirstLineIndent", &ParagraphFormat::firstLineIndentPt);
    length(L"SpaceBefore", &ParagraphFormat::spaceBefore);
    length(L"SpaceAfter", &ParagraphFormat::spaceAfter);
    number(L"LineSpacingRule", &ParagraphFormat::lineSpacingRule);
    number(L"OutlineLevel", &ParagraphFormat::outlineLevel);
    number(L"ReadingOrder", &ParagraphFormat::readingOrder);
    flag(L"WidowControl", &ParagraphFormat::widowControl);
    flag(L"KeepWithNext", &ParagraphFormat::keepWithNext);
    flag(L"KeepTogether", &ParagraphFormat::keepTogether);
    flag(L"PageBreakBefore", &ParagraphFormat::pageBreakBefore);
    flag(L"NoLineNumber", &ParagraphFormat::noLineNumbers);
    flag(L"Hyphenation", &ParagraphFormat::hyphenation);
    // Members the memory document keeps nothing of: taken, and nothing changes.
    for (const wchar_t* kept : {L"SpaceBeforeAuto", L"SpaceAfterAuto", L"CharacterUnitLeftIndent",
                                L"CharacterUnitRightIndent", L"CharacterUnitFirstLineIndent", L"LineUnitBefore",
                                L"LineUnitAfter", L"MirrorIndents", L"TextboxTightWrap"})
      put(kept, [](const Arguments&, const VARIANT&) {});
  }

 private:
  // Called after each member but Alignment. Fields the client has not set go out with their
  // initial values, as format_ is never read from the document.
  void apply() {
    // Never reset: from here on Alignment too must go through the whole format.
    whole_ = true;
    standIn_.document().setSelectionParagraphFormat(format_);
  }
  // The handler outlives this call, so the member pointer is captured by value; one body then
  // serves every field of the type.
  void length(const wchar_t* name, double ParagraphFormat::*field) {
    put(name, [this, field](const Arguments&, const VARIANT& v) {
      format_.*field = Arguments::valueNumber(v);
      apply();
    });
  }
  void number(const wchar_t* name, int ParagraphFormat::*field) {
    put(name, [this, field](const Arguments&, const VARIANT& v) {
      format_.*field = Arguments::valueLong(v);
      apply();
    });
  }
  void flag(const wchar_t* name, bool ParagraphFormat::*field) {
    put(name, [this, field](const Arguments&, const VARIANT& v) {
      // Anything but zero is true, so both automation's VARIANT_TRUE (-1) and a plain 1 switch the
      // flag on.
      format_.*field = Arguments::valueLong(v) != 0;
      apply();
    });
  }
  ParagraphFormat format_;
  bool whole_ = false;
};

// FootnoteOptions and EndnoteOptions: each member read and set on its own.
class NoteOptionsObject : public Object {
 public:
  // Both kinds share the same four fields; kind_ alone decides which of the document's two sets is
  // read and written.
  NoteOptionsObject(StandIn& s, NoteKind kind) : Object(s), kind_(kind) {
    option(L"Location", &NoteOptions::location);
    option(L"NumberStyle", &NoteOptions::numberStyle);
    option(L"StartingNumber", &NoteOptions::startingNumber);
    option(L"NumberingRule", &NoteOptions::numberingRule);
  }

 private:
  void option(const wchar_t* name, int NoteOptions::*field) {
    get(name, [this, field](const Arguments&) { return Variant::i4(current().*field); });
    put(name, [this, field](const Arguments&, const VARIANT& v) {
      // Read afresh and written back whole, so changing StartingNumber keeps the other three
      // fields, including what another object of the same kind has set meanwhile.
      NoteOptions options = current();
      options.*field = Arguments::valueLong(v);
      MemoryDocument& doc = standIn_.document();
      if (kind_ == NoteKind::Endnote) doc.setEndnoteOptions(options);
      else doc.setFootnoteOptions(options);
    });
  }
  // Gives a copy: a change to it reaches the document only through the setters in option().
  NoteOptions current() const {
    const MemoryDocument& doc = standIn_.document();
    return kind_ == NoteKind::Endnote ? doc.endnoteOptions() : doc.footnoteOptions();
  }
  NoteKind kind_;
};

// Footnotes and Endnotes: a note is added at the selection, the one place the memory
// document adds notes.
class NotesObject : public Object {
 public:
  // Add checks both arguments before it touches the document, so a refused call adds no note.
  NotesObject(StandIn& s, NoteKind kind) : Object(s) {
    get(L"Add", [this, kind](const Arguments& a) {
      if (!isSelectionRange(standIn_, a.object(0)))
        throw WordError(kNotAvailable, "The stand-in adds notes at the selection's range only");
      // An absent mark and an empty one both pass; only text of the client's own is refused.
      if (a.has(1) && !a.text(1).empty())
        throw WordError(kNotAvailable, "The stand-in numbers notes itself: no reference mark of your own");
      MemoryDocument& doc = standIn_.document();
      if (kind == NoteKind::Endnote) doc.addEndnote();
      else doc.addFootnote();
      return nothing();
    });
    get(L"Count", [this, kind](const Arguments&) {
      const MemoryDocument& doc = standIn_.document();
      return Variant::i4(static_cast<long>((kind == NoteKind::Endnote ? doc.endnotes() : doc.footnotes()).size()));
    });
  }
};

// Made by a range, which passes on whether it stands for the selection. The template is checked
// first, so a foreign object gives a type mismatch on either kind of range.
class ListFormatObject : public Object {
 public:
  ListFormatObject(StandIn& s, bool atSelection) : Object(s) {
    get(L"ApplyListTemplate", [this, atSelection](const Arguments& a) {
      const ListLevelFormat* level = listTemplateLevel(standIn_, a.object(0));
      if (!level) throw ArgumentError{DISP_E_TYPEMISMATCH, 0};
      if (!atSelection) throw WordError(kNotAvailable, "The stand-in applies lists at the selection only");
      standIn_.document().applyNumberedList(*level);
      return nothing();
    });
  }
};

// Holds no positions, only whether it stands for the selection or the whole main text. A range
// taken from the selection therefore follows it: after the selection moves, an older range object
// still means the current place.
class RangeObject : public Object {
 public:
  RangeObject(StandIn& s, bool selection) : Object(s), selection_(selection) {
    get(L"FootnoteOptions", [this](const Arguments&) { return give(new NoteOptionsObject(standIn_, NoteKind::Footnote)); });
    get(L"EndnoteOptions", [this](const Arguments&) { return give(new NoteOptionsObject(standIn_, NoteKind::Endnote)); });
    get(L"Footnotes", [this](const Arguments&) { return give(new NotesObject(standIn_, NoteKind::Footnote)); });
    get(L"Endnotes", [this](const Arguments&) { return give(new NotesObject(standIn_, NoteKind::Endnote)); });
    get(L"ListFormat", [this](const Arguments&) { return give(new ListFormatObject(standIn_, selection_)); });
    // Only the whole text's range answers Start and End. End is counted on each call, so it grows
    // and shrinks with the document.
    if (!selection_) {
      get(L"Start", [](const Arguments&) { return Variant::i4(0); });
      get(L"End", [this](const Arguments&) { return Variant::i4(contentEnd(standIn_.document())); });
    }
  }
  bool selection() const { return selection_; }

 private:
  bool selection_;
};

// The client's number is cast as it comes, so MoveUnit's values have to stay equal to the numbers
// clients send.
MoveUnit unitOf(const Arguments& a, size_t i, MoveUnit fallback) {
  return static_cast<MoveUnit>(a.i4(i, static_cast<long>(fallback)));
}

// Objects such as Font or Range are made anew on each fetch, while the typing and moving members
// act on the document at once through done(). No selection state is kept here: it is all in the
// document, so several Selection objects agree.
class SelectionObject : public Object {
 public:
  explicit SelectionObject(StandIn& s) : Object(s) {
    put(L"Style", [this](const Arguments&, const VARIANT& v) {
      // A Style object of this document, or a style's name.
      std::optional<Text> name = v.vt == VT_DISPATCH ? styleName(standIn_, v.pdispVal) : Arguments::valueText(v);
      if (!name) throw ArgumentError{DISP_E_TYPEMISMATCH, 0};
      standIn_.document().setSelectionStyle(*name);
    });
    get(L"Font", [this](const Arguments&) { return give(new SelectionFont(standIn_)); });
    get(L"ParagraphFormat", [this](const Arguments&) { return give(new ParagraphFormatObject(standIn_)); });
    get(L"FootnoteOptions", [this](const Arguments&) { return give(new NoteOptionsObject(standIn_, NoteKind::Footnote)); });
    get(L"Footnotes", [this](const Arguments&) { return give(new NotesObject(standIn_, NoteKind::Footnote)); });
    get(L"Range", [this](const Arguments&) { return give(new RangeObject(standIn_, true)); });
    get(L"Text", [this](const Arguments&) { return Variant::text(doc().selectionText()); });
    get(L"TypeText", [this](const Arguments& a) { return done([&] { doc().typeText(a.text(0)); }); });
    get(L"TypeBackspace", [this](const Arguments&) { return done([&] { doc().typeBackspace(); }); });
    get(L"RtlPara", [this](const Arguments&) { return done([&] { doc().rtlPara(); }); });
    get(L"WholeStory", [this](const Arguments&) { return done([&] { doc().wholeStory(); }); });
    // Word's defaults: a line for Home and End, one character to the side, moving without
    // extending.
    get(L"HomeKey", [this](const Arguments& a) {
      // Extend is argument 1 here but argument 2 in the Move calls, which have a count between.
      // has() is asked first, so that a left-out argument means no extending.
      return done([&] { doc().homeKey(unitOf(a, 0, MoveUnit::Line), a.has(1) && a.flag(1)); });
    });
    get(L"EndKey", [this](const Arguments& a) {
      return done([&] { doc().endKey(unitOf(a, 0, MoveUnit::Line), a.has(1) && a.flag(1)); });
    });
    get(L"MoveRight", [this](const Arguments& a) {
      return done([&] {
        // With no arguments this moves one character: the unit falls back to Character and the
        // count to 1.
        doc().moveRight(unitOf(a, 0, MoveUnit::Character), static_cast<int>(a.i4(1, 1)), a.has(2) && a.flag(2));
      });
    });
    get(L"MoveLeft", [this](const Arguments& a) {
      return done([&] {
        doc().moveLeft(unitOf(a, 0, MoveUnit::Character), static_cast<int>(a.i4(1, 1)), a.has(2) && a.flag(2));
      });
    });
    get(L"MoveDown", [this](const Arguments& a) {
      // Refused before moving, so the selection stays where it was.
      if (a.has(2) && a.flag(2)) throw WordError(kNotAvailable, "The stand-in moves down without extending");
      return done([&] { doc().moveDown(unitOf(a, 0, MoveUnit::Line), static_cast<int>(a.i4(1, 1))); });
    });
  }

 private:
  MemoryDocument& doc() { return standIn_.document(); }
  // Runs the step before returning, which is why the callers' lambdas may capture their arguments
  // by reference. An exception from the step passes through and no result is made.
  template <typename Step>
  Variant done(Step step) {
    step();
    return nothing();
  }
};

}  // namespace

Object* newSelection(StandIn& standIn) { return new SelectionObject(standIn); }
Object* newContentRange(StandIn& standIn) { return new RangeObject(standIn, false); }

bool isSelectionRange(const StandIn& standIn, IDispatch* reference) {
  // ours() gives null for a null or foreign reference, and the cast gives null for an object of
  // another kind; both end as false.
  auto* range = dynamic_cast<RangeObject*>(standIn.ours(reference));
  return range && range->selection();
}

// Paragraphs of 5 and 0 characters give (5 + 1) + (0 + 1) = 7; a document without paragraphs gives
// 0.
long contentEnd(const MemoryDocument& document) {
  long end = 0;
  for (const Paragraph& paragraph : document.paragraphs()) end += memory::paragraphLength(paragraph) + 1;
  return end;
}

}  // namespace zeloran::standin
