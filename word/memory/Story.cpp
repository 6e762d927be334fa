/*
 * Edits and reads a story as paragraphs of runs, addressed by a paragraph index and a character
 * offset. An edit inside a run first splits it, so that the work is done on whole runs; erasing
 * and restyling then merge equal neighbours again at the seams. An offset equal to the paragraph's
 * length stands before its paragraph mark, and length + 1 stands past it, which serves selections
 * but not a caret. No state is kept between calls, and every story passed in must hold at least
 * one paragraph.
 */
#include "word/memory/Story.h"

#include <algorithm>

namespace zeloran::memory {
namespace {

// Word's character separator for a note reference in Selection.Text.
constexpr char16_t kMarkCharacter = u'\x02';

struct RunSpot {
  std::size_t index = 0;
  int inRun = 0;  // offset inside the run, 1..length
};

// The run that holds the character just before `off` (off > 0). Searched from the end,
// where nearly all typing happens, so appending to a long paragraph stays cheap.
RunSpot locate(const Paragraph& paragraph, int off) {
  // A boundary belongs to the run on its left: with runs "abc" and "de", offset 3 gives run 0 with
  // inRun 3, and offset 4 gives run 1 with inRun 1. An offset past the end lands in the last run
  // with inRun beyond its length, which splitAt accepts as the end.
  int end = paragraphLength(paragraph);
  for (std::size_t i = paragraph.runs.size(); i-- > 0;) {
    int start = end - runLength(paragraph.runs[i]);
    if (start < off) return {i, off - start};
    end = start;
  }
  // Reached when the paragraph has no runs; index 0 is then not a valid run, so callers rule that
  // case out first.
  return {};
}

// A mark never grows, because its length is fixed at one position and text put into it would not
// be counted.
bool canGrow(const Run& run, const Attrs& attrs) { return !isMark(run) && attrsOf(run) == attrs; }

// How Word's word moves group characters: a word is a stretch of one class.
enum class CharClass { Blank, Letter, Punctuation, Mark, None };

bool isPunctuation(char16_t c) {
  if (c < 0x80) return (c >= u'!' && c <= u'/') || (c >= u':' && c <= u'@') ||
                       (c >= u'[' && c <= u'`') || (c >= u'{' && c <= u'~');
  switch (c) {
    case u'«': case u'»': case u'،': case u'؛': case u'؟': case u'﴾': case u'﴿': case u'۔':
      return true;
    default:
      // Whatever is left over, digits and Arabic letters included, is classed as Letter, so "12ab"
      // moves as one word.
      return c >= 0x2010 && c <= 0x2027;  // dashes, quotation marks, ellipsis
  }
}

CharClass classAt(const Paragraph& paragraph, int off) {
  if (off < 0 || off >= paragraphLength(paragraph)) return CharClass::None;
  RunSpot spot = locate(paragraph, off + 1);
  const Run& run = paragraph.runs[spot.index];
  if (isMark(run)) return CharClass::Mark;
  char16_t c = run.text[spot.inRun - 1];
  if (c == u' ' || c == u'\t') return CharClass::Blank;
  return isPunctuation(c) ? CharClass::Punctuation : CharClass::Letter;
}

int lastIndex(const Story& story) { return static_cast<int>(story.size()) - 1; }

}  // namespace

// A mark takes one position whatever number it displays, so these offsets cannot index
// Paragraph::text(), where note 12 takes two characters.
int runLength(const Run& run) { return isMark(run) ? 1 : static_cast<int>(run.text.size()); }

int paragraphLength(const Paragraph& paragraph) {
  int length = 0;
  for (const Run& run : paragraph.runs) length += runLength(run);
  return length;
}

// Returns the index of the run that starts at `off`, or the run count at the end. Splitting "abcd"
// at 1 leaves "a" and "bcd" and returns 1; on an existing boundary nothing is split. Inserting can
// reallocate the runs, so references to them do not survive this call.
std::size_t splitAt(Paragraph& paragraph, int off) {
  if (off <= 0 || paragraph.runs.empty()) return 0;
  RunSpot spot = locate(paragraph, off);
  Run& run = paragraph.runs[spot.index];
  if (spot.inRun >= runLength(run)) return spot.index + 1;
  Run tail = run;
  tail.text = run.text.substr(static_cast<std::size_t>(spot.inRun));
  run.text.resize(static_cast<std::size_t>(spot.inRun));
  paragraph.runs.insert(paragraph.runs.begin() + static_cast<std::ptrdiff_t>(spot.index) + 1,
                        std::move(tail));
  return spot.index + 1;
}

void normalize(Paragraph& paragraph) { normalize(paragraph, 0, paragraph.runs.size()); }

// Drops empty text runs and merges neighbours with equal attributes around the runs from `first`
// to `last`. It begins one run early because the run before `first` may now match it.
void normalize(Paragraph& paragraph, std::size_t first, std::size_t last) {
  auto& runs = paragraph.runs;
  auto empty = [](const Run& run) { return !isMark(run) && run.text.empty(); };
  auto erase = [&](std::size_t i) { runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(i)); };
  std::size_t i = first > 0 ? first - 1 : 0;
  std::size_t stop = std::min(last + 1, runs.size());
  while (i < stop && i < runs.size()) {
    if (empty(runs[i])) {
      erase(i);
      // `i` stays put after a removal, so the run that moved into its place is examined too, and a
      // chain of equal runs collapses into one.
      --stop;
    } else if (i + 1 < runs.size() && (empty(runs[i + 1]) || (canGrow(runs[i], attrsOf(runs[i + 1])) && !isMark(runs[i + 1])))) {
      runs[i].text += runs[i + 1].text;
      erase(i + 1);
      // The limit shrinks only when the absorbed run lay inside the range; one taken from beyond
      // it leaves the limit as it was.
      if (stop > i + 1) --stop;
    } else {
      ++i;
    }
  }
}

// Tries to extend the run on the left, then the one starting at `off`, and only then adds a run,
// splitting if `off` falls inside one. `off` must not exceed the paragraph's length, since the
// string insert throws past its end.
void insertText(Paragraph& paragraph, int off, TextView text, const Attrs& attrs) {
  if (text.empty()) return;
  auto& runs = paragraph.runs;
  if (off > 0 && !runs.empty()) {
    RunSpot spot = locate(paragraph, off);
    Run& run = runs[spot.index];
    if (canGrow(run, attrs)) {
      run.text.insert(static_cast<std::size_t>(spot.inRun), text);
      return;
    }
    if (spot.inRun == runLength(run) && spot.index + 1 < runs.size() &&
        canGrow(runs[spot.index + 1], attrs)) {
      runs[spot.index + 1].text.insert(0, text);
      return;
    }
  } else if (!runs.empty() && canGrow(runs.front(), attrs)) {
    runs.front().text.insert(0, text);
    return;
  }
  insertRun(paragraph, off, Run{Text(text), attrs.style, attrs.fontBi});
}

void insertRun(Paragraph& paragraph, int off, Run run) {
  std::size_t at = splitAt(paragraph, off);
  paragraph.runs.insert(paragraph.runs.begin() + static_cast<std::ptrdiff_t>(at), std::move(run));
}

// Gives the run holding the character after `off`, the opposite side from locate, and null at the
// paragraph's end. The pointer holds until the runs change.
const Run* runAt(const Paragraph& paragraph, int off) {
  if (off < 0 || off >= paragraphLength(paragraph)) return nullptr;
  return &paragraph.runs[locate(paragraph, off + 1).index];
}

Pos clampCaret(const Story& story, Pos pos) {
  pos.para = std::clamp(pos.para, 0, lastIndex(story));
  pos.off = std::clamp(pos.off, 0, paragraphLength(story[static_cast<std::size_t>(pos.para)]));
  return pos;
}

Pos storyEnd(const Story& story) {
  int last = lastIndex(story);
  return {last, paragraphLength(story[static_cast<std::size_t>(last)]) + 1};
}

// Returns the reference marks it deleted, in document order, so a caller can tell which notes lost
// their reference. Clamping both ends to caret positions keeps the story's last paragraph mark, so
// at least one paragraph remains.
std::vector<Run> eraseRange(Story& story, Pos from, Pos to) {
  std::vector<Run> removedMarks;
  from = clampCaret(story, from);
  to = clampCaret(story, to);
  if (from >= to) return removedMarks;
  auto cut = [&](Paragraph& paragraph, int a, int b) {
    std::size_t i = splitAt(paragraph, a);
    // The second split cannot disturb `i`, as it happens at or after it: cutting 1 to 3 from
    // "abcd" gives "a", "bc", "d" with i = 1 and j = 2.
    std::size_t j = splitAt(paragraph, b);
    auto first = paragraph.runs.begin() + static_cast<std::ptrdiff_t>(i);
    auto last = paragraph.runs.begin() + static_cast<std::ptrdiff_t>(j);
    for (auto it = first; it != last; ++it)
      if (isMark(*it)) removedMarks.push_back(*it);
    paragraph.runs.erase(first, last);
    return i;
  };
  auto at = [&](int index) -> Paragraph& { return story[static_cast<std::size_t>(index)]; };
  if (from.para == to.para) {
    std::size_t seam = cut(at(from.para), from.off, to.off);
    normalize(at(from.para), seam, seam);
    return removedMarks;
  }
  cut(at(from.para), from.off, paragraphLength(at(from.para)));
  for (int p = from.para + 1; p < to.para; ++p) cut(at(p), 0, paragraphLength(at(p)));
  cut(at(to.para), 0, to.off);
  // The joined paragraph keeps the format of the last one, whose paragraph mark survives, and
  // takes the first one's remaining runs in front of its own.
  Paragraph joined = std::move(at(to.para));
  std::vector<Run> runs = std::move(at(from.para).runs);
  runs.insert(runs.end(), joined.runs.begin(), joined.runs.end());
  joined.runs = std::move(runs);
  normalize(joined);
  at(from.para) = std::move(joined);
  story.erase(story.begin() + from.para + 1, story.begin() + to.para + 1);
  return removedMarks;
}

// Splits at both ends so that `change` touches nothing outside the range. Paragraphs with no
// selected characters are skipped, so selecting just a paragraph mark changes nothing.
void changeRuns(Story& story, Pos from, Pos to, const std::function<void(Run&)>& change) {
  for (int p = from.para; p <= to.para && p <= lastIndex(story); ++p) {
    Paragraph& paragraph = story[static_cast<std::size_t>(p)];
    int length = paragraphLength(paragraph);
    int a = p == from.para ? from.off : 0;
    int b = p == to.para ? std::min(to.off, length) : length;
    if (a >= b) continue;
    std::size_t i = splitAt(paragraph, a);
    std::size_t j = splitAt(paragraph, b);
    for (std::size_t k = i; k < j; ++k) change(paragraph.runs[k]);
    normalize(paragraph, i, j);
  }
}

Text textOf(const Story& story, Pos from, Pos to) {
  Text text;
  for (int p = from.para; p <= to.para && p <= lastIndex(story); ++p) {
    const Paragraph& paragraph = story[static_cast<std::size_t>(p)];
    int length = paragraphLength(paragraph);
    int a = p == from.para ? from.off : 0;
    int b = p == to.para ? std::min(to.off, length) : length;
    int start = 0;
    for (const Run& run : paragraph.runs) {
      int end = start + runLength(run);
      int lo = std::max(a, start), hi = std::min(b, end);
      if (lo < hi) {
        if (isMark(run)) text += kMarkCharacter;
        else text.append(run.text, static_cast<std::size_t>(lo - start), static_cast<std::size_t>(hi - lo));
      }
      start = end;
    }
    // A paragraph mark is added when the range goes past it: for "ab" and "cd", {0,1} to {1,3}
    // gives "b\rcd\r", while ending at {1,2} leaves out the last "\r".
    if (p < to.para || to.off > length) text += u'\r';
  }
  return text;
}

Pos splitParagraph(Story& story, Pos at) {
  at = clampCaret(story, at);
  Paragraph& paragraph = story[static_cast<std::size_t>(at.para)];
  std::size_t i = splitAt(paragraph, at.off);
  Paragraph next = paragraph;  // same format
  // Enter at a heading's end starts body text, as the heading styles' next style has it.
  if (i == paragraph.runs.size()) next.outlineLevel = 0;
  next.runs.assign(paragraph.runs.begin() + static_cast<std::ptrdiff_t>(i), paragraph.runs.end());
  paragraph.runs.resize(i);
  // Inserting can reallocate the story, so `paragraph` must not be used after this.
  story.insert(story.begin() + at.para + 1, std::move(next));
  return {at.para + 1, 0};
}

bool findMark(const Story& story, NoteKind kind, int id, Pos& where) {
  for (std::size_t p = 0; p < story.size(); ++p) {
    int off = 0;
    for (const Run& run : story[p].runs) {
      if (run.note == kind && run.noteId == id) {
        where = {static_cast<int>(p), off};
        return true;
      }
      off += runLength(run);
    }
  }
  return false;
}

Pos characterRight(const Story& story, Pos pos, bool extend) {
  int length = paragraphLength(story[static_cast<std::size_t>(pos.para)]);
  if (pos.off < length) return {pos.para, pos.off + 1};
  if (pos.para < lastIndex(story)) return {pos.para + 1, 0};
  return extend ? Pos{pos.para, length + 1} : pos;  // only a selection takes in the last mark
}

Pos characterLeft(const Story& story, Pos pos) {
  int length = paragraphLength(story[static_cast<std::size_t>(pos.para)]);
  if (pos.off > length) return {pos.para, length};
  if (pos.off > 0) return {pos.para, pos.off - 1};
  if (pos.para > 0) return {pos.para - 1, paragraphLength(story[static_cast<std::size_t>(pos.para - 1)])};
  return pos;
}

// To the start of the next word, past the blanks after the current one; a paragraph
// mark is a word of its own.
Pos wordRight(const Story& story, Pos pos) {
  const Paragraph& paragraph = story[static_cast<std::size_t>(pos.para)];
  int length = paragraphLength(paragraph);
  if (pos.off >= length) return pos.para < lastIndex(story) ? Pos{pos.para + 1, 0} : Pos{pos.para, length};
  int off = pos.off;
  CharClass kind = classAt(paragraph, off);
  // Marks are passed one at a time, so two adjacent marks are two stops. In "ab, cd" the stops
  // from 0 are 2, 4 and 6.
  if (kind == CharClass::Mark) {
    ++off;
  } else if (kind != CharClass::Blank) {
    while (off < length && classAt(paragraph, off) == kind) ++off;
  }
  while (off < length && classAt(paragraph, off) == CharClass::Blank) ++off;
  return {pos.para, off};
}

// To the start of the word before the insertion point (or of the one it stands in).
Pos wordLeft(const Story& story, Pos pos) {
  const Paragraph& paragraph = story[static_cast<std::size_t>(pos.para)];
  int off = std::min(pos.off, paragraphLength(paragraph));
  // At a paragraph's start this steps to the end of the previous paragraph, or stays at the start
  // of the story.
  if (off == 0) return characterLeft(story, {pos.para, 0});
  while (off > 0 && classAt(paragraph, off - 1) == CharClass::Blank) --off;
  if (off == 0) return {pos.para, 0};
  CharClass kind = classAt(paragraph, off - 1);
  if (kind == CharClass::Mark) return {pos.para, off - 1};
  while (off > 0 && classAt(paragraph, off - 1) == kind) --off;
  return {pos.para, off};
}

}  // namespace zeloran::memory
