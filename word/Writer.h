// Pieces the document writer's actions share: the style names they type in, the
// recovery every insertion runs under, the reference texts and the note insertion.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/Text.h"

namespace zeloran {

class Engine;

namespace writer {

inline const Text kVersePrintedStyle = u"حفص:آية:نصي";
inline const Text kVerseHandStyle = u"حفص:آية:يدوي";
inline const Text kBracketStyle = u"حفص:أقواس";
inline const Text kInTextReferenceStyle = u"حفص:توثيق مع النص";
inline const Text kNoteTextStyle = u"حفص:حاشية سفلية";
inline const Text kNoteMarkStyle = u"حفص:رقم التوثيق";
inline const Text kBodyStyle = u"حفص:نص";
// The brackets around a note's number, in the text and in the note.
inline const Text kNoteNumberOpen = u"(";
inline const Text kNoteNumberClose = u")";

// Reference modes of Option1 and Option2.
enum ReferenceMode : int { kNoReference = 0, kInText = 1, kFootnote = 2, kEndnote = 3 };

// How an insertion ended.
enum class Outcome {
  Written,   // done, possibly after recovering
  Refused,   // stopped before writing (the page fonts are missing)
  WordGone,  // the word processor cannot be reached; the connection message was shown
  GaveUp,    // kept failing while reachable; the connection message was shown
};

// A failing insertion is tried at most this often: an endless retry would hang the program.
inline constexpr int kMaxTries = 3;

struct Recovery {
  Text undoName;
  // Open an undo group around each try and take a failed try back before the next one.
  // Off for a verse inside a block: the block's group is the one that counts, and a
  // failed verse there has typed nothing (see Range.cpp).
  bool undoGroup = true;
  // true: the word processor counts as gone when the Word check fails; false: when the
  // error is 462.
  bool goneByWordCheck = true;
};

// What keeps the program from the writer's document, as the writer can put it right.
enum class WordTrouble {
  NoDocument,    // the word processor runs with no document open: open one
  Closed,        // it was closed or cannot be reached: the program follows it when reopened
  NotAnswering,  // it runs but has not answered for a while: wait, or close and reopen it
  Failed,        // it answers but the writing failed, again and again
};
WordTrouble troubleOf(int wordErrorNumber);
// Shows the message for that trouble (title and text name the word processor).
void tellWordTrouble(Engine& engine, WordTrouble trouble);

// Runs `insertion` with the shared recovery: a missing style (5941) creates the nine styles
// and tries again; a word processor that is gone shows the connection message and stops,
// leaving what was typed; any other failure tries again, up to kMaxTries tries in all,
// then shows the connection message. A retry first takes back what the failed try typed.
Outcome runWithRecovery(Engine& engine, const Recovery& recovery, const std::function<void()>& insertion);

// The recoveries of a whole verse or block, and of a part of a verse.
Recovery verseRecovery(const Text& undoName, bool undoGroup);
Recovery partRecovery();

// The write-start action; tells the range writer how the verse went.
Outcome writeStart(Engine& engine);

// When the hand-written script is asked for without the page fonts: the warning (and the
// download page on ok), and true. Nothing may be written then.
bool warnPageFontsMissing(Engine& engine);

// The messages of the platform's plain message box for a verse request that cannot be met.
inline const Text kProgramCaption = u"زيلوران";
inline const Text kSuraEnded = u"انتهت السورة";
inline const Text kBadVerseNumbers = u"خطأ في أرقام الآيات";
inline const Text kUnknownSura = u"لم أجد سورة بهذا الاسم";
// The messages in full: what was typed and the nearest names; the sura's verse count (0 when
// it could not be read).
Text unknownSuraMessage(TextView typed, const std::vector<Text>& nearest);
Text suraEndedMessage(TextView sura, int32_t verseCount);
// Shows `message` in the plain message box and drops the toolbar's request and its number
// ticks: left set, the request would come back, with its message, on every tick, and a
// range tick would strip the next verse of its brackets.
void refuseRequest(Engine& engine, const Text& message);

// Told when the verse database cannot be read: nothing is written then, rather than
// brackets and a reference around no verse.
inline const Text kVerseUnreadable = u"تعذر قراءة هذه الآية من قاعدة الآيات";
void tellVerseUnreadable(Engine& engine);

// A command's action has run to its end (MainForm::CommandsHandled). The clipboard is not
// touched: it stays the writer's.
void commandHandled(Engine& engine);

// The reference texts: prefix, sura, separator, the verse or "first-last", suffix; the
// in-text form starts with a blank.
Text noteReference(Engine& engine, const Text& sura, int32_t first, std::optional<int32_t> last);
Text inTextReference(Engine& engine, const Text& sura, int32_t first, std::optional<int32_t> last);

// Adds a footnote (mode 2) or an endnote (mode 3) at the insertion point with its
// numbering set, then runs the note-text action.
void insertNote(Engine& engine, int mode);

// The verse's opening and closing brackets, in the bracket style. In a left-to-right
// paragraph (a verse quoted in English) the brackets and what lies between them are embedded
// right to left (U+202B ... U+202C), which Word and Writer both render: left alone, the
// paragraph's order would put the brackets and the verse's number in the wrong places. A
// command alone in a left-to-right paragraph turns that paragraph right to left instead.
// A verse written alone without brackets of its own (a toolbar panel's mode) is still
// embedded: `bracket` false types the marks alone.
void typeOpeningBracket(Engine& engine, bool bracket = true);
void typeClosingBracket(Engine& engine, bool bracket = true);

// The selected reference mode; none selected counts as no reference.
int referenceMode(const std::optional<int>& option);

// A requested verse number of a block as a whole verse, a half going to the even neighbour.
int32_t rangeVerse(double requested);

}  // namespace writer
}  // namespace zeloran
