/*
 * Keeps a document in memory and carries out on it the commands a word processor would receive.
 * Commands pass through Impl::call, which counts them and throws for a closed application, a
 * missing document or a scripted failure before anything changes. They then work on the story that
 * holds the selection, the main text or one note, through the helpers in memory. Text, notes,
 * styles, selection and typing attributes sit together in one Content, so an undo group can save
 * and restore them as a single copy. Whatever adds, removes or restarts notes must end in
 * renumber, because the numbers read back rely on the order it sets.
 */
#include "word/memory/MemoryDocument.h"

#include <algorithm>
#include <functional>

#include "word/memory/Story.h"

namespace zeloran {

using memory::Attrs;
using memory::Pos;
using memory::Story;

namespace {

constexpr int kNoDocument = kNoDocumentOpen;  // "This command is not available because no document is open."
constexpr int kStyleExists = 5173;         // "This style name already exists..."
constexpr int kNotAvailableHere = 4605;    // "This method or property is not available..."

// Where the selection is: the main text or one note, and its two ends.
struct Selection {
  // None stands for the main text, and noteId then has no meaning. The anchor stays put while a
  // selection is extended and the active end moves, so either may come first; start() and end()
  // put them in order.
  NoteKind story = NoteKind::None;
  int noteId = 0;
  Pos anchor, active;
  Pos start() const { return std::min(anchor, active); }
  Pos end() const { return std::max(anchor, active); }
  bool collapsed() const { return anchor == active; }
  bool operator==(const Selection&) const = default;
};

// Everything an undo group can take back.
struct Content {
  // There is one empty paragraph from the start, so the caret has a place to stand even in a new
  // document.
  std::vector<Paragraph> paragraphs{Paragraph{}};
  std::vector<Note> footnotes, endnotes;
  std::vector<StyleDefinition> styles;
  NoteOptions footnoteOptions, endnoteOptions{1, 0, 1, 0};
  Selection selection;
  Attrs typing;  // what the next typed text carries
  // One counter serves both kinds, so an id names one note across both lists. renumber also sizes
  // its table by it.
  int nextNoteId = 1;
};

}  // namespace

struct MemoryDocument::Impl {
  Content doc;
  // Holds a value only while an undo group is open.
  std::optional<Content> undoSnapshot;  // the content when the outermost group began
  int undoDepth = 0;
  // Counts the outermost groups that were ended, not nested or cancelled ones.
  int undoClosed = 0;
  bool closed = false;
  bool hasDocument = true;
  Text version = u"16.0";
  int failNumber = 0;
  // How many coming calls still throw failNumber.
  int failCount = 0;
  int operations = 0;

  // Every operation passes here first: a closed application, a missing document and a
  // scripted failure end it as Word would.
  Content& call() {
    // Counted before the checks, so failing calls count as well. A closed application or a missing
    // document is reported first and uses up none of the scripted failures.
    ++operations;
    if (closed) throw WordError(kWordGone, "The remote server machine does not exist or is unavailable");
    if (!hasDocument) throw WordError(kNoDocument, "No document is open");
    if (failCount > 0) {
      --failCount;
      throw WordError(failNumber, "Scripted failure");
    }
    return doc;
  }

  // Any kind but Endnote gives the footnotes.
  std::vector<Note>& notes(NoteKind kind) { return kind == NoteKind::Endnote ? doc.endnotes : doc.footnotes; }
  const std::vector<Note>& notes(NoteKind kind) const {
    return kind == NoteKind::Endnote ? doc.endnotes : doc.footnotes;
  }

  // The pointer goes into the list and is void once notes are added, removed or sorted.
  Note* findNote(NoteKind kind, int id) {
    for (Note& note : notes(kind))
      if (note.id == id) return &note;
    return nullptr;
  }

  // The paragraphs the selection lies in. If its note no longer exists, the selection is switched
  // to the main text, but its two positions are kept, which is why users of the result clamp them.
  Story& story() {
    Selection& s = doc.selection;
    if (s.story != NoteKind::None)
      if (Note* note = findNote(s.story, s.noteId)) return note->paragraphs;
    s.story = NoteKind::None;
    return doc.paragraphs;
  }

  void collapseTo(Pos pos) {
    // Clamped to the current story, so a position left over from longer text becomes valid.
    pos = memory::clampCaret(story(), pos);
    doc.selection.anchor = doc.selection.active = pos;
  }

  // After a move the insertion point takes the attributes of the character before it
  // (of the one after it at the start of a paragraph). A move that changes nothing keeps
  // a style just set at the insertion point, as Word keeps it.
  void moved(const Selection& before) {
    // Takes the selection from before the move. At offset 5 the character at 4 decides, at offset
    // 0 the one at 0. If there is no run, as in an empty paragraph, the typing attributes stay.
    Selection& s = doc.selection;
    if (s == before || !s.collapsed()) return;
    const Paragraph& paragraph = story()[static_cast<std::size_t>(s.active.para)];
    const Run* run = memory::runAt(paragraph, s.active.off > 0 ? s.active.off - 1 : 0);
    if (run) doc.typing = memory::attrsOf(*run);
  }

  using Step = std::function<Pos(const Story&, Pos)>;

  // Home and End: from the active end when extending, else from the selection's side.
  void jump(bool extend, bool towardEnd, const Step& target) {
    // Copied before the change so that moved() can tell whether anything moved.
    Selection before = doc.selection;
    Selection& s = doc.selection;
    Pos from = extend ? s.active : towardEnd ? s.end() : s.start();
    s.active = target(story(), from);
    if (!extend) s.anchor = s.active;
    moved(before);
  }

  // The arrow keys, `count` times. Without extend a selection first collapses to the side
  // of the move, which counts as one unit; with extend the active end moves and the
  // anchor stays.
  void move(int count, bool extend, bool forward, const Step& step) {
    // With three characters selected, moving right by 2 first collapses to the selection's end and
    // then moves on by one. A count of zero or less changes nothing.
    Selection before = doc.selection;
    Selection& s = doc.selection;
    const Story& text = story();
    for (int i = 0; i < count; ++i) {
      if (!extend && !s.collapsed()) {
        collapseTo(forward ? s.end() : s.start());
        continue;
      }
      s.active = step(text, s.active);
      if (!extend) s.anchor = s.active;
    }
    moved(before);
  }

  // Deletes the selection; the notes whose reference marks went with it go too.
  void deleteSelection() {
    // The start is copied first, because after the erase the selection's far end may lie beyond
    // the text. Only marks deleted from the main text remove notes, and the remaining notes are
    // then numbered anew.
    Selection& s = doc.selection;
    Pos start = s.start();
    std::vector<Run> marks = memory::eraseRange(story(), start, s.end());
    collapseTo(start);
    if (s.story == NoteKind::None && !marks.empty()) {
      for (const Run& mark : marks)
        std::erase_if(notes(mark.note), [&](const Note& n) { return n.id == mark.noteId; });
      renumber();
    }
  }

  // Displayed numbers follow the document order of the reference marks; each mark's
  // text is kept as its number's digits, and each note list in that order.
  void renumber() {
    // Ids run from 1 to nextNoteId - 1, so each fits and slot 0 stays unused. addNote must
    // therefore raise the counter before it calls this.
    std::vector<int> numbers(static_cast<std::size_t>(doc.nextNoteId), 0);  // by note id
    int footnotes = 0, endnotes = 0;
    for (const Paragraph& paragraph : doc.paragraphs)
      for (const Run& run : paragraph.runs) {
        // Footnotes and endnotes count separately, each from its own starting number. If the marks
        // of notes 3 and 1 stand in that order and the start is 1, note 3 gets 1 and note 1 gets
        // 2.
        if (run.note == NoteKind::Footnote) numbers[run.noteId] = doc.footnoteOptions.startingNumber + footnotes++;
        if (run.note == NoteKind::Endnote) numbers[run.noteId] = doc.endnoteOptions.startingNumber + endnotes++;
      }
    auto relabel = [&](std::vector<Paragraph>& paragraphs) {
      for (Paragraph& paragraph : paragraphs)
        for (Run& run : paragraph.runs)
          if (memory::isMark(run)) {
            Text digits = decimal(numbers[run.noteId]);
            if (run.text != digits) run.text = std::move(digits);
          }
    };
    relabel(doc.paragraphs);
    // The lists must end up in mark order, because noteNumber derives a number from the position
    // in the list.
    auto byNumber = [&](const Note& a, const Note& b) { return numbers[a.id] < numbers[b.id]; };
    for (auto* list : {&doc.footnotes, &doc.endnotes}) {
      for (Note& note : *list) relabel(note.paragraphs);
      if (!std::is_sorted(list->begin(), list->end(), byNumber)) std::stable_sort(list->begin(), list->end(), byNumber);
    }
  }

  // The mark goes after the selected text. It enters the body and the note with the same kind and
  // id, which ties the two together, and renumber then fills in its digits. The selection moves
  // into the note last.
  void addNote(NoteKind kind) {
    Selection& s = doc.selection;
    // Thrown before anything changes.
    if (s.story != NoteKind::None) throw WordError(kNotAvailableHere, "Notes cannot be added inside a note");
    collapseTo(s.end());
    int id = doc.nextNoteId++;
    // The text is empty for now: the number depends on the marks before it, which renumber counts.
    Run mark{Text(), Text(), Text(), kind, id};
    memory::insertRun(doc.paragraphs[static_cast<std::size_t>(s.active.para)], s.active.off, mark);
    Note note{kind, id, {Paragraph{}}};
    note.paragraphs[0].runs = {mark, Run{u" ", Text(), Text()}};
    notes(kind).push_back(std::move(note));
    renumber();
    // Puts the caret behind the mark and the space, where the note's text begins; the typing
    // attributes are cleared so that the body's formatting does not carry over.
    s = Selection{kind, id, {0, 2}, {0, 2}};
    doc.typing = Attrs{};
  }

  // Null when no style has exactly this name. The pointer is void once the list of styles changes.
  StyleDefinition* findStyle(const Text& name) {
    for (StyleDefinition& style : doc.styles)
      if (style.name == name) return &style;
    return nullptr;
  }

  StyleDefinition& requireStyle(const Text& name) {
    if (StyleDefinition* style = findStyle(name)) return *style;
    throw WordError(kStyleMissing, "The requested member of the collection does not exist: " + toUtf8(name));
  }

  // Paragraph properties go on every paragraph the selection touches.
  template <typename Change>
  void changeParagraphs(Change change) {
    Story& text = story();
    // Both end paragraphs are included: a selection from paragraph 1 into paragraph 3 changes 1, 2
    // and 3, and a caret changes its own paragraph.
    Pos start = doc.selection.start(), end = memory::clampCaret(text, doc.selection.end());
    for (int p = start.para; p <= end.para; ++p) change(text[static_cast<std::size_t>(p)]);
  }
};

// Note marks contribute their digits, which renumber keeps in the run's text.
Text Paragraph::text() const {
  Text text;
  for (const Run& run : runs) text += run.text;
  return text;
}

MemoryDocument::MemoryDocument() : impl_(std::make_shared<Impl>()), app_(newApplication()) {}

// The lighter check for commands that need no open document: it looks only at the closed switch
// and leaves scripted failures untouched.
void MemoryDocument::checkApplication() {
  ++impl_->operations;
  if (impl_->closed) throw WordError(kWordGone, "The remote server machine does not exist or is unavailable");
}

// Open undo groups are dropped, since their snapshot belongs to the old content. The counters, the
// version and the scripted failures stay.
void MemoryDocument::replaceContent() {
  impl_->doc = Content{};
  impl_->undoSnapshot.reset();
  impl_->undoDepth = 0;
  impl_->hasDocument = true;
}

// --- Connection ---

void MemoryDocument::requireActiveDocument() { impl_->call(); }
Text MemoryDocument::applicationVersion() {
  impl_->call();
  return impl_->version;
}
// This and the next two change nothing in the document, but they go through call(), so they are
// counted and can fail.
void MemoryDocument::requireSelection() { impl_->call(); }
void MemoryDocument::switchKeyboardToArabic() { impl_->call(); }
void MemoryDocument::activate() { impl_->call(); }
// A fact about the application's windows, not a call into it: it answers even when closed.
Text MemoryDocument::windowTitleMarker() const { return u"Word"; }

// --- At the insertion point ---

void MemoryDocument::setSelectionStyle(const Text& styleName) {
  Content& doc = impl_->call();
  // An unknown style throws here, before the typing attributes or any run change.
  impl_->requireStyle(styleName);
  Selection& s = doc.selection;
  if (s.collapsed()) {
    doc.typing = Attrs{styleName, Text()};  // the style's formatting replaces the direct one
    return;
  }
  memory::changeRuns(impl_->story(), s.start(), s.end(), [&](Run& run) { run.style = styleName; });
}

void MemoryDocument::setFontNameBi(const Text& family) {
  Content& doc = impl_->call();
  Selection& s = doc.selection;
  if (s.collapsed()) {
    // Only the font changes, so a style set just before at the insertion point stays in force.
    doc.typing.fontBi = family;
    return;
  }
  memory::changeRuns(impl_->story(), s.start(), s.end(), [&](Run& run) { run.fontBi = family; });
}

void MemoryDocument::typeText(const Text& text) {
  Content& doc = impl_->call();
  Selection& s = doc.selection;
  if (!s.collapsed()) {
    // Typed text takes the formatting of the first character it replaces.
    Pos start = s.start();
    // Read before the deletion, which removes that character.
    if (const Run* run = memory::runAt(impl_->story()[static_cast<std::size_t>(start.para)], start.off))
      doc.typing = memory::attrsOf(*run);
    impl_->deleteSelection();
  }
  Story& story = impl_->story();
  std::size_t from = 0;
  // Each pass types one line and splits the paragraph at its break. For ab, CR LF, cd the first
  // pass inserts ab and splits, and the second starts at index 4 and inserts cd. The loop also
  // runs when from equals the size, so a trailing break ends in an empty new paragraph.
  while (from <= text.size()) {
    std::size_t stop = text.find_first_of(u"\r\n", from);
    std::size_t count = (stop == Text::npos ? text.size() : stop) - from;
    Pos& at = s.active;
    memory::insertText(story[static_cast<std::size_t>(at.para)], at.off, TextView(text).substr(from, count), doc.typing);
    at.off += static_cast<int>(count);
    if (stop == Text::npos) break;
    at = memory::splitParagraph(story, at);
    // CR LF counts as one break, while a lone CR or LF is a break too.
    from = stop + (text.compare(stop, 2, u"\r\n") == 0 ? 2 : 1);
  }
  s.anchor = s.active;
}

void MemoryDocument::typeBackspace() {
  Content& doc = impl_->call();
  Selection& s = doc.selection;
  // A caret is first widened by one character to the left, so both cases end in deleteSelection
  // and a deleted note mark takes its note with it.
  if (s.collapsed()) s.anchor = memory::characterLeft(impl_->story(), s.active);
  impl_->deleteSelection();
}

// The user's Enter key, not a call of the program: neither counted nor failed.
void MemoryDocument::typeParagraph() {
  Content& doc = impl_->doc;
  if (!doc.selection.collapsed()) impl_->deleteSelection();
  Pos at = memory::splitParagraph(impl_->story(), doc.selection.active);
  doc.selection.anchor = doc.selection.active = at;
}

void MemoryDocument::rtlPara() {
  impl_->call();
  impl_->changeParagraphs([](Paragraph& p) { p.rightToLeft = true; });
}

bool MemoryDocument::paragraphLeftToRight() {
  Content& doc = impl_->call();
  const Story& text = impl_->story();
  // The selection's first paragraph answers for all of it.
  const Pos at = memory::clampCaret(text, doc.selection.start());
  return !text[static_cast<std::size_t>(at.para)].rightToLeft;
}

// The level is stored as given. On saving, 1 to 9 are written, and 0 leaves the choice to the
// paragraph's format.
void MemoryDocument::setHeadingLevel(int level) {
  impl_->call();
  impl_->changeParagraphs([&](Paragraph& p) { p.outlineLevel = level; });
}

bool MemoryDocument::selectionIsWholeParagraph() {
  Content& doc = impl_->call();
  const Story& text = impl_->story();
  // Both ends must lie in one paragraph and span all its text, 0 to 12 for twelve characters. A
  // caret in an empty paragraph does not count, because end.off must be above 0.
  const Pos start = doc.selection.start(), end = memory::clampCaret(text, doc.selection.end());
  return start.para == end.para && start.off == 0 &&
         end.off == static_cast<int>(text[static_cast<std::size_t>(end.para)].text().size()) && end.off > 0;
}

void MemoryDocument::setParagraphAlignment(int alignment) {
  impl_->call();
  impl_->changeParagraphs([&](Paragraph& p) { p.alignment = alignment; });
}

void MemoryDocument::applyNumberedList(const ListLevelFormat& level) {
  impl_->call();
  impl_->changeParagraphs([&](Paragraph& p) { p.list = level; });
}

void MemoryDocument::setSelectionParagraphFormat(const ParagraphFormat& format) {
  impl_->call();
  impl_->changeParagraphs([&](Paragraph& p) {
    // Alignment and direction are also copied to the paragraph's own fields, since those are what
    // the .docx writer reads.
    p.format = format;
    p.alignment = format.alignment;
    p.rightToLeft = format.readingOrder == 0;  // Word's reading orders: 0 right-to-left, 1 left-to-right
  });
}

// Word gives the character after an insertion point.
Text MemoryDocument::selectionText() {
  Content& doc = impl_->call();
  const Selection& s = doc.selection;
  Story& story = impl_->story();
  // Nothing is selected by this: the widened end is local and the caret stays where it is.
  Pos end = s.collapsed() ? memory::characterRight(story, s.active, true) : s.end();
  return memory::textOf(story, s.start(), end);
}

// --- Moves ---

namespace {
// Runs after call(), so a command with a unit it does not support is still counted.
void requireUnit(MoveUnit unit, std::initializer_list<MoveUnit> allowed) {
  if (std::find(allowed.begin(), allowed.end(), unit) == allowed.end())
    throw WordError(kWordOtherFailure, "Bad parameter");
}
}  // namespace

void MemoryDocument::homeKey(MoveUnit unit, bool extend) {
  impl_->call();
  requireUnit(unit, {MoveUnit::Line});
  // A line is the whole paragraph here, so Home goes to its first position.
  impl_->jump(extend, false, [](const Story&, Pos at) { return Pos{at.para, 0}; });
}

void MemoryDocument::endKey(MoveUnit unit, bool extend) {
  impl_->call();
  requireUnit(unit, {MoveUnit::Line, MoveUnit::Story});
  impl_->jump(extend, true, [unit](const Story& story, Pos at) {
    // The story's end (Word's wdStory), or the line's.
    const int para = unit == MoveUnit::Story ? static_cast<int>(story.size()) - 1 : at.para;
    return Pos{para, memory::paragraphLength(story[static_cast<std::size_t>(para)])};
  });
}

void MemoryDocument::moveRight(MoveUnit unit, int count, bool extend) {
  impl_->call();
  requireUnit(unit, {MoveUnit::Character, MoveUnit::Word});
  impl_->move(count, extend, true, [&](const Story& story, Pos at) {
    return unit == MoveUnit::Word ? memory::wordRight(story, at) : memory::characterRight(story, at, extend);
  });
}

void MemoryDocument::moveLeft(MoveUnit unit, int count, bool extend) {
  impl_->call();
  requireUnit(unit, {MoveUnit::Character, MoveUnit::Word});
  impl_->move(count, extend, false, [&](const Story& story, Pos at) {
    return unit == MoveUnit::Word ? memory::wordLeft(story, at) : memory::characterLeft(story, at);
  });
}

// Selects the story the selection is in, so inside a note it takes that note alone. The typing
// attributes are left as they were.
void MemoryDocument::wholeStory() {
  Content& doc = impl_->call();
  doc.selection.anchor = {0, 0};
  doc.selection.active = memory::storyEnd(impl_->story());
}

// A line is a paragraph here; a selection collapses to its end first.
void MemoryDocument::moveDown(MoveUnit unit, int count) {
  Content& doc = impl_->call();
  requireUnit(unit, {MoveUnit::Line});
  Selection before = doc.selection;
  const Story& story = impl_->story();
  Pos at = memory::clampCaret(story, doc.selection.end());
  int last = static_cast<int>(story.size()) - 1;
  // The offset is kept and clamped to the target paragraph. From paragraph 2 of five, moving by 3
  // would pass the last index, 4, so the caret goes to the end of the story.
  if (at.para + count <= last) at = memory::clampCaret(story, {at.para + count, at.off});
  else at = {last, memory::paragraphLength(story.back())};
  impl_->collapseTo(at);
  impl_->moved(before);
}

// --- Notes ---

void MemoryDocument::setFootnoteOptions(const NoteOptions& options) {
  impl_->call().footnoteOptions = options;
  // A new starting number changes the digits kept in the marks, so they are rewritten at once.
  impl_->renumber();
}

void MemoryDocument::setEndnoteOptions(const NoteOptions& options) {
  impl_->call().endnoteOptions = options;
  impl_->renumber();
}

void MemoryDocument::addFootnote() {
  impl_->call();
  impl_->addNote(NoteKind::Footnote);
}

void MemoryDocument::addEndnote() {
  impl_->call();
  impl_->addNote(NoteKind::Endnote);
}

void MemoryDocument::leaveNote() {
  Content& doc = impl_->call();
  Selection& s = doc.selection;
  if (s.story == NoteKind::None) return;
  Selection before = s;
  Pos mark;
  // The mark is looked up while the selection still names the note. The reset then makes the main
  // text the current story, which collapseTo needs for its clamp. If no mark is found, the caret
  // goes to the start of the text.
  bool found = memory::findMark(doc.paragraphs, s.story, s.noteId, mark);
  s = Selection{};
  impl_->collapseTo(found ? mark : Pos{});
  impl_->moved(before);
}

// --- Styles ---

void MemoryDocument::addCharacterStyle(const Text& name) {
  Content& doc = impl_->call();
  if (impl_->findStyle(name)) throw WordError(kStyleExists, "The style exists already: " + toUtf8(name));
  // Type 2 is a character style. Its font starts empty, so it sets nothing until setStyleFont is
  // called.
  doc.styles.push_back(StyleDefinition{name, 2, {}});
}

bool MemoryDocument::hasStyle(const Text& name) {
  impl_->call();
  return impl_->findStyle(name) != nullptr;
}

void MemoryDocument::setStyleFont(const Text& styleName, FontProperty property, const FontValue& value) {
  impl_->call();
  // Adds the property or replaces its earlier value; an unknown style throws.
  impl_->requireStyle(styleName).font[property] = value;
}

// Text in a deleted style falls back to the default, as in Word.
void MemoryDocument::deleteStyle(const Text& name) {
  // Takes the content directly, so it is not counted, cannot fail and ignores a name that does not
  // exist.
  Content& doc = impl_->doc;
  std::erase_if(doc.styles, [&](const StyleDefinition& s) { return s.name == name; });
  auto reset = [&](std::vector<Paragraph>& paragraphs) {
    for (Paragraph& paragraph : paragraphs) {
      for (Run& run : paragraph.runs)
        if (run.style == name) run.style.clear();
      // Once the name is cleared, neighbouring runs may carry the same formatting, so the
      // paragraph is normalized after the reset.
      memory::normalize(paragraph);
    }
  };
  reset(doc.paragraphs);
  for (auto* list : {&doc.footnotes, &doc.endnotes})
    for (Note& note : *list) reset(note.paragraphs);
  if (doc.typing.style == name) doc.typing.style.clear();
}

// --- Undo groups ---

void MemoryDocument::beginUndoGroup(const Text&) {
  Content& doc = impl_->call();
  // Only the outermost group takes the copy; nested ones just raise the depth.
  if (impl_->undoDepth++ == 0) impl_->undoSnapshot = doc;
}

void MemoryDocument::endUndoGroup() {
  impl_->call();
  // An end without a beginning is ignored. With two groups open, the first end lowers the depth to
  // 1 and the second drops the snapshot and counts the group.
  if (impl_->undoDepth == 0) return;
  if (--impl_->undoDepth == 0) {
    ++impl_->undoClosed;
    impl_->undoSnapshot.reset();
  }
}

void MemoryDocument::cancelUndoGroup() {
  Content& doc = impl_->call();
  if (impl_->undoDepth == 0) return;
  // Cancelling at any depth goes back to the start of the outermost group and closes all of them.
  // Selection, typing attributes and the note counter return with the text.
  doc = std::move(*impl_->undoSnapshot);
  impl_->undoSnapshot.reset();
  impl_->undoDepth = 0;
}

// --- Switches ---

void MemoryDocument::setClosed(bool closed) { impl_->closed = closed; }
void MemoryDocument::setHasDocument(bool has) { impl_->hasDocument = has; }
void MemoryDocument::setVersion(const Text& version) { impl_->version = version; }
// With a count of 2 the next two operations that reach the scripted check throw this number and
// later ones work again. A count of 0 clears what is pending.
void MemoryDocument::failNextCalls(int number, int count) {
  impl_->failNumber = number;
  impl_->failCount = count;
}

// --- Reading back ---

const std::vector<Paragraph>& MemoryDocument::paragraphs() const { return impl_->doc.paragraphs; }
// Like the other readers here it returns a reference to the live content, which later commands
// change.
const std::vector<Note>& MemoryDocument::footnotes() const { return impl_->doc.footnotes; }
const std::vector<Note>& MemoryDocument::endnotes() const { return impl_->doc.endnotes; }
const NoteOptions& MemoryDocument::footnoteOptions() const { return impl_->doc.footnoteOptions; }
const NoteOptions& MemoryDocument::endnoteOptions() const { return impl_->doc.endnoteOptions; }
const std::vector<StyleDefinition>& MemoryDocument::styles() const { return impl_->doc.styles; }
bool MemoryDocument::inNote() const { return impl_->doc.selection.story != NoteKind::None; }
int MemoryDocument::undoGroupsClosed() const { return impl_->undoClosed; }
int MemoryDocument::operationCount() const { return impl_->operations; }

const StyleDefinition* MemoryDocument::style(const Text& name) const { return impl_->findStyle(name); }

// Works from the position in the list, which renumber keeps in mark order: the second note with a
// starting number of 3 is 4. An unknown id gives 0.
int MemoryDocument::noteNumber(NoteKind kind, int id) const {
  const auto& list = impl_->notes(kind);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].id == id) {
      const NoteOptions& options = kind == NoteKind::Endnote ? endnoteOptions() : footnoteOptions();
      return options.startingNumber + static_cast<int>(i);
    }
  return 0;
}

namespace {
Text joinParagraphs(const std::vector<Paragraph>& paragraphs) {
  Text text;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    // The line feed goes between paragraphs, not after the last, so a single empty paragraph gives
    // an empty text.
    if (i) text += u'\n';
    text += paragraphs[i].text();
  }
  return text;
}
}  // namespace

Text MemoryDocument::mainText() const { return joinParagraphs(paragraphs()); }

// Looks a note up by its displayed number, not its id. The text begins with the note's own mark,
// so abc typed into footnote 1 reads back as 1 abc. An unused number gives an empty text.
Text MemoryDocument::noteText(NoteKind kind, int number) const {
  for (const Note& note : impl_->notes(kind))
    if (noteNumber(kind, note.id) == number) return joinParagraphs(note.paragraphs);
  return Text();
}

}  // namespace zeloran
