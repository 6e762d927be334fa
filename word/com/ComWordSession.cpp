/*
 * Drives a running Word through late-bound automation calls: operations walk from the Application
 * object to a document, selection or range and read, write or call a member there. application()
 * is the root of that path; it checks the calling thread, attaches on first use and caches the
 * object in application_, while document(), selection(), style() and wholeContent() fetch their
 * objects afresh on each call. Values travel as Variant, objects as Dispatch, and failures surface
 * as WordError. The constructor enters the COM apartment before Word is touched, and the
 * destructor lets go of Word before leaving it.
 */
#include "word/com/ComWordSession.h"

#include <objbase.h>
#include <windows.h>

#include <vector>

#include "platform/windows/WideText.h"

namespace zeloran::com {
namespace {

constexpr wchar_t kProgId[] = L"Word.Application";

// Relies on the MoveUnit enumerators having the numeric values Word expects, since they are passed
// on unchanged.
long unitValue(MoveUnit unit) { return static_cast<long>(unit); }

// The names of the Font members, as Word's object model spells them.
const wchar_t* fontMember(FontProperty p) {
  switch (p) {
    case FontProperty::Name: return L"Name";
    case FontProperty::NameBi: return L"NameBi";
    case FontProperty::Size: return L"Size";
    case FontProperty::SizeBi: return L"SizeBi";
    case FontProperty::Bold: return L"Bold";
    case FontProperty::BoldBi: return L"BoldBi";
    case FontProperty::Color: return L"Color";
    case FontProperty::Superscript: return L"Superscript";
    case FontProperty::Subscript: return L"Subscript";
    case FontProperty::StrikeThrough: return L"StrikeThrough";
    case FontProperty::DoubleStrikeThrough: return L"DoubleStrikeThrough";
    case FontProperty::Hidden: return L"Hidden";
    case FontProperty::SmallCaps: return L"SmallCaps";
    case FontProperty::AllCaps: return L"AllCaps";
    case FontProperty::ItalicBi: return L"ItalicBi";
  }
  return L"";
}

// Names as text, sizes as Single, flags as Word's Long True/False, colours as Long.
Variant fontValue(const FontValue& value) {
  // The variant's alternatives are tried in turn: 11.5 held as double goes out as a VT_R4, true as
  // the Long -1. The last line assumes an int, so an alternative added to FontValue needs its own
  // branch here, or std::get throws std::bad_variant_access.
  if (auto* t = std::get_if<Text>(&value)) return Variant::text(*t);
  if (auto* d = std::get_if<double>(&value)) return Variant::r4(static_cast<float>(*d));
  if (auto* b = std::get_if<bool>(&value)) return Variant::flag(*b);
  return Variant::i4(std::get<int>(value));
}

// A new Word process: Word registers its automation class for a single use, so each
// creation starts one of its own.
Dispatch createWord() {
  CLSID clsid;
  if (FAILED(CLSIDFromProgID(kProgId, &clsid))) throw WordError(kWordGone, "Word is not installed");
  IDispatch* app = nullptr;
  // CLSCTX_LOCAL_SERVER asks for the server as a separate process. The reference that comes back
  // in app is handed to the Dispatch below, which releases it.
  const HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch, reinterpret_cast<void**>(&app));
  if (FAILED(hr) || !app) throw WordError(kWordGone, "Word cannot be started");
  return Dispatch(app);
}

// Word's value for "not set" on a list level's font.
constexpr long kUndefined = 9999999;

}  // namespace

// Records the constructing thread, the one checkThread() accepts from then on. No Word is looked
// for here, so constructing the session succeeds even when none is running; the first call to
// application() does the attaching.
ComWordSession::ComWordSession() : start_(createWord), attachOnUse_(true), thread_(GetCurrentThreadId()) {
  // Fails with RPC_E_CHANGED_MODE if the thread is already in a multithreaded apartment.
  // comEntered_ then stays false, so the destructor does not undo an entry this session never
  // made.
  const HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  comEntered_ = SUCCEEDED(hr);  // S_FALSE too: this thread was in the apartment already
}

// Delegates first, so the apartment is entered before the object is touched. With attachOnUse_
// off, the session keeps to the object it was given, and a null one makes application() throw
// kWordGone instead of searching for a running Word.
ComWordSession::ComWordSession(IDispatch* application, Starter start) : ComWordSession() {
  attachOnUse_ = false;
  start_ = std::move(start);
  // Dispatch takes over a reference without adding one, and the caller keeps its own, so the
  // session adds the one it will later release.
  if (application) application->AddRef();
  application_ = Dispatch(application);
}

ComWordSession::~ComWordSession() {
  // Members are destroyed only after this body has run, which would release Word after
  // CoUninitialize. Emptying application_ here puts the release first.
  application_ = Dispatch();
  if (comEntered_) CoUninitialize();
}

bool ComWordSession::wordIsRunning() {
  // The running object table is reached from inside an apartment only: a caller that has not
  // entered one yet (the command line asks before it attaches) would never see Word.
  const HRESULT entered = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  bool running = false;
  CLSID clsid;
  // The object is wanted only as proof that Word is registered in the table, so its reference is
  // released at once, still inside the apartment.
  if (SUCCEEDED(CLSIDFromProgID(kProgId, &clsid))) {  // else Word is not installed
    IUnknown* object = nullptr;
    running = SUCCEEDED(GetActiveObject(clsid, nullptr, &object)) && object;
    if (object) object->Release();
  }
  // Balances only a successful entry, S_FALSE included. After a failed one the thread's existing
  // apartment belongs to someone else and is left as it is.
  if (SUCCEEDED(entered)) CoUninitialize();
  return running;
}

// The automation pointer belongs to the apartment it was obtained in and may not be used directly
// from another thread. application() calls this first, so every operation that goes through it is
// covered.
void ComWordSession::checkThread() const {
  if (GetCurrentThreadId() != thread_)
    throw WordError(kWordOtherFailure, "Word is reached only from the thread that attached to it");
}

Dispatch ComWordSession::application() {
  checkThread();
  // Two cases end here: an object is cached, or the session may not attach by itself. Only an
  // attaching session with nothing cached goes on to the lookup below.
  if (application_ || !attachOnUse_) {
    if (!application_) throw WordError(kWordGone, "no Word application");
    return application_;
  }
  CLSID clsid;
  HRESULT hr = CLSIDFromProgID(kProgId, &clsid);
  if (FAILED(hr)) throw WordError(kWordGone, "Word is not installed");
  IUnknown* running = nullptr;
  hr = GetActiveObject(clsid, nullptr, &running);
  if (FAILED(hr) || !running) throw WordError(kWordGone, "Word is not running");
  IDispatch* app = nullptr;
  hr = running->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&app));
  // The IUnknown was needed only to ask for IDispatch. It is released before the result is
  // checked, so the failing path does not leak it.
  running->Release();
  if (FAILED(hr) || !app) throw WordError(kWordGone, "Word offers no automation interface");
  application_ = Dispatch(app);
  return application_;
}

Dispatch ComWordSession::document() {
  try {
    // Callers get a Dispatch with its own reference, so emptying application_ in the handler below
    // does not invalidate objects handed out earlier.
    return application().object(L"ActiveDocument");
  } catch (const WordError& e) {
    // A Word that went away: attach anew next time (the user may start it again).
    if (e.number() == kWordGone && attachOnUse_) application_ = Dispatch();
    throw;
  }
}

// Goes through the active window rather than the document, so it follows whichever window the user
// has in front, and throws when Word has no window open.
Dispatch ComWordSession::selection() { return application().object(L"ActiveWindow").object(L"Selection"); }

Dispatch ComWordSession::style(const Text& name) {
  return document().object(L"Styles").object(L"Item", {Variant::text(name)});
}

Dispatch ComWordSession::wholeContent() {
  Dispatch doc = document();
  Dispatch content = doc.object(L"Content");
  // Start and End are character positions; passing them to Range gives a new range over the main
  // text, independent of the selection.
  const long start = content.get(L"Start").asLong();
  const long end = content.get(L"End").asLong();
  return doc.object(L"Range", {Variant::i4(start), Variant::i4(end)});
}

// The returned object is dropped at once; the call matters for the WordError it throws when no
// document is open. requireSelection() works the same way.
void ComWordSession::requireActiveDocument() { document(); }

Text ComWordSession::applicationVersion() { return application().get(L"Version").asText(); }

void ComWordSession::requireSelection() { selection(); }

void ComWordSession::switchKeyboardToArabic() { application().call(L"Keyboard", {Variant::i4(1025)}); }

void ComWordSession::activate() {
  const Text caption = application().object(L"ActiveWindow").get(L"Caption").asText();
  const std::wstring wanted = win::wide(caption);
  // The top-level window titled with the caption; Word may add its own name after it.
  struct Search {
    std::wstring wanted;
    HWND exact = nullptr, prefixed = nullptr;
  } search{wanted};
  // EnumWindows makes its callbacks before it returns, so the pointer to the local search stays
  // valid throughout.
  EnumWindows(
      [](HWND hwnd, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        wchar_t title[512];
        const int length = GetWindowTextW(hwnd, title, 512);
        // A length of 0 means no title or a failed read, and gives an empty string. Titles longer
        // than 511 characters are compared in their cut form.
        const std::wstring t(title, length > 0 ? length : 0);
        // With the caption "Report", a window "Report - Word" is only remembered as prefixed, the
        // first such one staying, while the search goes on for a window titled exactly "Report".
        // An exact match returns FALSE, which ends the enumeration. The check for an empty caption
        // is needed because every title starts with the empty string.
        if (t == s->wanted) s->exact = hwnd;
        else if (!s->prefixed && !s->wanted.empty() && t.rfind(s->wanted, 0) == 0) s->prefixed = hwnd;
        return s->exact ? FALSE : TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  HWND window = search.exact ? search.exact : search.prefixed;
  // No match is not an error: the windows simply stay in the order they were.
  if (window) SetForegroundWindow(window);
}

void ComWordSession::setSelectionStyle(const Text& styleName) {
  // Looked up before the selection is touched, so a missing style throws with the text unchanged.
  // The local also keeps the style alive while it is being assigned.
  Dispatch s = style(styleName);  // 5941 here when the document lacks it
  selection().put(L"Style", Variant::object(s.get()));
}

void ComWordSession::setFontNameBi(const Text& family) {
  selection().object(L"Font").put(L"NameBi", Variant::text(family));
}

void ComWordSession::typeText(const Text& text) { selection().call(L"TypeText", {Variant::text(text)}); }

void ComWordSession::typeBackspace() { selection().call(L"TypeBackspace"); }

void ComWordSession::rtlPara() { selection().call(L"RtlPara"); }

Text ComWordSession::selectionText() { return selection().get(L"Text").asText(); }

// The flag becomes Word's second argument: 1 extends the selection to the new position, 0 moves
// there. endKey() and move() encode it the same way.
void ComWordSession::homeKey(MoveUnit unit, bool extend) {
  selection().call(L"HomeKey", {Variant::i4(unitValue(unit)), Variant::i4(extend ? 1 : 0)});
}

void ComWordSession::endKey(MoveUnit unit, bool extend) {
  selection().call(L"EndKey", {Variant::i4(unitValue(unit)), Variant::i4(extend ? 1 : 0)});
}

// Shared by moveRight() and moveLeft(), whose Word methods take the same three arguments and
// differ only in name.
void ComWordSession::move(const wchar_t* member, MoveUnit unit, int count, bool extend) {
  selection().call(member, {Variant::i4(unitValue(unit)), Variant::i4(count), Variant::i4(extend ? 1 : 0)});
}

void ComWordSession::moveRight(MoveUnit unit, int count, bool extend) { move(L"MoveRight", unit, count, extend); }

void ComWordSession::moveLeft(MoveUnit unit, int count, bool extend) { move(L"MoveLeft", unit, count, extend); }

void ComWordSession::wholeStory() { selection().call(L"WholeStory"); }

void ComWordSession::moveDown(MoveUnit unit, int count) {
  // The third, optional argument is left out, so Word uses its default and moves without extending
  // the selection.
  selection().call(L"MoveDown", {Variant::i4(unitValue(unit)), Variant::i4(count)});
}

bool ComWordSession::paragraphLeftToRight() {
  return selection().object(L"ParagraphFormat").get(L"ReadingOrder").asLong() == 1;  // wdReadingOrderLtr
}

void ComWordSession::setHeadingLevel(int level) {
  if (level != 1 && level != 2) throw WordError(kWordOtherFailure, "no such heading level");
  // wdStyleHeading1 and wdStyleHeading2: built in, with their outline level and Normal next.
  // The paragraph's own direction and alignment stay, whatever the style has.
  const Dispatch format = selection().object(L"ParagraphFormat");
  // Copied out as plain numbers before the style is applied, because the paragraph format is live
  // and would afterwards show the style's values.
  const long readingOrder = format.get(L"ReadingOrder").asLong(), alignment = format.get(L"Alignment").asLong();
  // Level 1 gives -2 and level 2 gives -3. The check at the top matters here, as any other level
  // would otherwise end up as -3.
  selection().object(L"Paragraphs").put(L"Style", Variant::i4(level == 1 ? -2 : -3));
  const Dispatch styled = selection().object(L"ParagraphFormat");
  styled.put(L"ReadingOrder", Variant::i4(readingOrder));
  styled.put(L"Alignment", Variant::i4(alignment));
}

bool ComWordSession::selectionIsWholeParagraph() {
  const Dispatch sel = selection();
  const Dispatch paragraph = sel.object(L"Paragraphs").object(L"Item", {Variant::i4(1)}).object(L"Range");
  // For a paragraph spanning 10 to 16 with its mark at 15, the selections 10-16 and 10-15 both
  // count as whole, while 11-16 does not. A bare insertion point never counts, even in an empty
  // paragraph, because end must exceed start. Only the first selected paragraph is compared, so a
  // selection running on into the next one fails too.
  const long start = sel.get(L"Start").asLong(), end = sel.get(L"End").asLong();
  const long paraStart = paragraph.get(L"Start").asLong(), paraEnd = paragraph.get(L"End").asLong();
  // Word's paragraph range ends after its paragraph mark.
  return end > start && start == paraStart && (end == paraEnd || end == paraEnd - 1);
}

void ComWordSession::setParagraphAlignment(int alignment) {
  selection().object(L"ParagraphFormat").put(L"Alignment", Variant::i4(alignment));
}

void ComWordSession::setNoteOptions(const Dispatch& options, const NoteOptions& values) {
  options.put(L"Location", Variant::i4(values.location));
  options.put(L"NumberStyle", Variant::i4(values.numberStyle));
  options.put(L"StartingNumber", Variant::i4(values.startingNumber));
  options.put(L"NumberingRule", Variant::i4(values.numberingRule));
}

void ComWordSession::setFootnoteOptions(const NoteOptions& options) {
  setNoteOptions(selection().object(L"FootnoteOptions"), options);
}

void ComWordSession::addFootnote() {
  Dispatch s = selection();
  // The note's reference mark goes at the selection's range. Variant::object adds its own
  // reference, so the range outlives the call whatever Word does with the argument.
  Dispatch range = s.object(L"Range");
  s.object(L"Footnotes").call(L"Add", {Variant::object(range.get()), Variant::text(u"")});
}

void ComWordSession::setEndnoteOptions(const NoteOptions& options) {
  // Endnote options are set on the range of the whole main text, unlike the footnote options,
  // which are set through the selection.
  Dispatch o = wholeContent().object(L"EndnoteOptions");
  o.put(L"Location", Variant::i4(options.location));
  o.put(L"NumberingRule", Variant::i4(options.numberingRule));
  o.put(L"StartingNumber", Variant::i4(options.startingNumber));
  o.put(L"NumberStyle", Variant::i4(options.numberStyle));
}

void ComWordSession::addEndnote() {
  Dispatch endnotes = wholeContent().object(L"Endnotes");
  Dispatch range = selection().object(L"Range");
  endnotes.call(L"Add", {Variant::object(range.get()), Variant::text(u"")});
}

void ComWordSession::leaveNote() {
  application().object(L"ActiveWindow").object(L"View").put(L"SeekView", Variant::i4(0));
}

void ComWordSession::addCharacterStyle(const Text& name) {
  document().object(L"Styles").call(L"Add", {Variant::text(name), Variant::i4(2)});
}

bool ComWordSession::hasStyle(const Text& name) {
  try {
    // Existence is tested by the lookup itself: Word's missing-style error becomes false, while
    // others, such as Word having gone, are passed on so that they are not mistaken for a missing
    // style.
    style(name);
    return true;
  } catch (const WordError& e) {
    if (e.number() == kStyleMissing) return false;
    throw;
  }
}

void ComWordSession::setStyleFont(const Text& styleName, FontProperty property, const FontValue& value) {
  style(styleName).object(L"Font").put(fontMember(property), fontValue(value));
}

void ComWordSession::applyNumberedList(const ListLevelFormat& level) {
  Dispatch app = application();
  // This is the gallery's own template, not a copy: the settings below change it in place and have
  // to be complete before ApplyListTemplate uses it. Values not overwritten here would carry over
  // from its earlier use.
  Dispatch listTemplate =
      app.object(L"ListGalleries").object(L"Item", {Variant::i4(2)}).object(L"ListTemplates").object(
          L"Item", {Variant::i4(1)});
  Dispatch l = listTemplate.object(L"ListLevels").object(L"Item", {Variant::i4(1)});
  l.put(L"NumberFormat", Variant::text(level.numberFormat));
  l.put(L"TrailingCharacter", Variant::i4(level.trailingCharacter));
  l.put(L"NumberStyle", Variant::i4(level.numberStyle));
  l.put(L"NumberPosition", Variant::r4(static_cast<float>(level.numberPositionPt)));
  l.put(L"Alignment", Variant::i4(level.alignment));
  l.put(L"TextPosition", Variant::r4(static_cast<float>(level.textPositionPt)));
  l.put(L"TabPosition", Variant::r4(static_cast<float>(level.tabPositionPt)));
  l.put(L"ResetOnHigher", Variant::i4(level.resetOnHigher));
  l.put(L"StartAt", Variant::i4(level.startAt));
  Dispatch font = l.object(L"Font");
  // Marks each font attribute as not set, which clears earlier settings of the level and lets the
  // number take its look from the paragraph's text.
  for (const wchar_t* member : {L"Bold", L"Italic", L"StrikeThrough", L"Subscript", L"Superscript", L"Shadow",
                                L"Outline", L"Emboss", L"Engrave", L"AllCaps", L"Hidden", L"Underline",
                                L"Color", L"Size", L"Animation", L"DoubleStrikeThrough", L"SizeBi", L"BoldBi",
                                L"ItalicBi"})
    font.put(member, Variant::i4(kUndefined));
  font.put(L"Name", Variant::text(u""));
  font.put(L"NameBi", Variant::text(u""));
  l.put(L"LinkedStyle", Variant::text(u""));
  listTemplate.put(L"Name", Variant::text(u""));
  // The arguments are positional. The false is ContinuePreviousList, so the numbering starts a new
  // list instead of carrying on from the one before.
  selection().object(L"Range").object(L"ListFormat").call(
      L"ApplyListTemplate",
      {Variant::object(listTemplate.get()), Variant::boolean(false), Variant::i4(0), Variant::i4(2)});
}

void ComWordSession::setSelectionParagraphFormat(const ParagraphFormat& f) {
  Dispatch p = selection().object(L"ParagraphFormat");
  p.put(L"LeftIndent", Variant::r4(static_cast<float>(f.leftIndentPt)));
  p.put(L"RightIndent", Variant::r4(static_cast<float>(f.rightIndentPt)));
  p.put(L"SpaceBefore", Variant::r4(static_cast<float>(f.spaceBefore)));
  // Automatic spacing would override the point value just written, so it is switched off here and
  // again after SpaceAfter.
  p.put(L"SpaceBeforeAuto", Variant::flag(false));
  p.put(L"SpaceAfter", Variant::r4(static_cast<float>(f.spaceAfter)));
  p.put(L"SpaceAfterAuto", Variant::flag(false));
  p.put(L"LineSpacingRule", Variant::i4(f.lineSpacingRule));
  p.put(L"Alignment", Variant::i4(f.alignment));
  p.put(L"WidowControl", Variant::flag(f.widowControl));
  p.put(L"KeepWithNext", Variant::flag(f.keepWithNext));
  p.put(L"KeepTogether", Variant::flag(f.keepTogether));
  p.put(L"PageBreakBefore", Variant::flag(f.pageBreakBefore));
  p.put(L"NoLineNumber", Variant::flag(f.noLineNumbers));
  p.put(L"Hyphenation", Variant::flag(f.hyphenation));
  p.put(L"FirstLineIndent", Variant::r4(static_cast<float>(f.firstLineIndentPt)));
  p.put(L"OutlineLevel", Variant::i4(f.outlineLevel));
  // Word keeps indents and spacing in character and line units beside those in points, and
  // non-zero ones take precedence. Zeroing them lets the point values above count.
  p.put(L"CharacterUnitLeftIndent", Variant::r4(0));
  p.put(L"CharacterUnitRightIndent", Variant::r4(0));
  p.put(L"CharacterUnitFirstLineIndent", Variant::r4(0));
  p.put(L"LineUnitBefore", Variant::r4(0));
  p.put(L"LineUnitAfter", Variant::r4(0));
  p.put(L"MirrorIndents", Variant::flag(false));
  p.put(L"TextboxTightWrap", Variant::i4(0));
  p.put(L"ReadingOrder", Variant::i4(f.readingOrder));
}

void ComWordSession::beginUndoGroup(const Text& name) {
  application().object(L"UndoRecord").call(L"StartCustomRecord", {Variant::text(name)});
}

void ComWordSession::endUndoGroup() { application().object(L"UndoRecord").call(L"EndCustomRecord"); }

void ComWordSession::cancelUndoGroup() {
  // Closing the record first turns the grouped edits into one undo entry, so a single Undo step
  // takes them back together. If closing throws, nothing is undone.
  endUndoGroup();
  document().call(L"Undo", {Variant::i4(1)});
}

}  // namespace zeloran::com
