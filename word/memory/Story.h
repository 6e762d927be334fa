// Editing primitives on a story (the main text or one note): runs inside a paragraph and
// positions across paragraphs. A position is a paragraph index and an offset counted in
// UTF-16 units, a note's reference mark counting as one; offset == length stands before
// the paragraph mark. Only the last paragraph of a story may hold offset length + 1, the
// end of a selection that takes in the story's final paragraph mark.
#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <vector>

#include "word/memory/MemoryDocument.h"

namespace zeloran::memory {

struct Pos {
  int para = 0;
  int off = 0;
  friend auto operator<=>(const Pos&, const Pos&) = default;
};

// The attributes typed text carries: character style and direct complex-script font.
struct Attrs {
  Text style;
  Text fontBi;
  bool operator==(const Attrs&) const = default;
};

using Story = std::vector<Paragraph>;

inline bool isMark(const Run& run) { return run.note != NoteKind::None; }
inline Attrs attrsOf(const Run& run) { return {run.style, run.fontBi}; }
int runLength(const Run& run);
int paragraphLength(const Paragraph& paragraph);

// Makes a run boundary fall at `off`; returns the index of the first run at or after it.
std::size_t splitAt(Paragraph& paragraph, int off);
// Drops empty text runs and merges neighbouring text runs with equal attributes, in the
// whole paragraph or around the runs [first, last) that an edit touched.
void normalize(Paragraph& paragraph);
void normalize(Paragraph& paragraph, std::size_t first, std::size_t last);
// Inserts text, growing a neighbouring run with the same attributes where there is one.
void insertText(Paragraph& paragraph, int off, TextView text, const Attrs& attrs);
void insertRun(Paragraph& paragraph, int off, Run run);
// The run holding the character at `off`, nullptr at or past the paragraph mark.
const Run* runAt(const Paragraph& paragraph, int off);

// Never beyond the final paragraph mark; an insertion point stands before it.
Pos clampCaret(const Story& story, Pos pos);
// The end of the whole story, final paragraph mark included.
Pos storyEnd(const Story& story);

// Deletes [from, to) (the final paragraph mark is never deleted) and returns the note
// reference marks that went with it. Joined paragraphs keep the later paragraph's format,
// whose mark survives, as Word keeps formatting in the paragraph mark.
std::vector<Run> eraseRange(Story& story, Pos from, Pos to);
// Applies `change` to every run in [from, to), splitting runs at the bounds.
void changeRuns(Story& story, Pos from, Pos to, const std::function<void(Run&)>& change);
// The text of [from, to) as Word's Selection.Text reads it: a note mark is character 2,
// a paragraph mark is a carriage return.
Text textOf(const Story& story, Pos from, Pos to);
// Enter at `at`: the new paragraph takes the format of the one it came from.
Pos splitParagraph(Story& story, Pos at);
// Finds a note's reference mark in the story.
bool findMark(const Story& story, NoteKind kind, int id, Pos& where);

// Cursor moves by one character or one word, as Word's arrow keys (with Ctrl) move.
Pos characterRight(const Story& story, Pos pos, bool extend);
Pos characterLeft(const Story& story, Pos pos);
Pos wordRight(const Story& story, Pos pos);
Pos wordLeft(const Story& story, Pos pos);

}  // namespace zeloran::memory
