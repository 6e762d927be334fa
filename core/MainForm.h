// The command engine: the state it keeps between and during actions, and the actions
// themselves. Each action is defined in the folder of its concern (search/, tracking/,
// word/); they all reach the rest of the program through the engine.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Text.h"

namespace zeloran {

class Engine;

// The one undo step of a heading or text-style command, as the writer's undo list names it.
inline const Text kStyleCommandUndoName = u"زيلوران: تنسيق";

class MainForm {
 public:
  explicit MainForm(Engine& engine) : e_(engine) {}

  Text Text1;         // the command text being processed
  Text OldClipBoard;  // the clipboard text last taken up by the loop
  uint64_t LastCopy = 0;  // the clipboard's copy count when the loop last took a copy
  // Counts the commands whose action ran to its end (a verse, a block, a part written): how
  // a caller that cannot read the document back tells a handled command.
  uint64_t CommandsHandled = 0;
  std::vector<Text> LSorah;  // result rows "sura^verse^Imla"
  int LSorahSelected = -1;
  Text NormalisedText;
  float RangeStart = 0, RangeEnd = 0;
  bool MoreVersesFollow = false, InRange = false;
  int32_t LastVerseWritten = 0;  // the last verse a range actually wrote
  // Part of a verse, set by PartOfAyah for WritePartOfAyah.
  Text PartVerseText;
  uint8_t PartStart = 0, PartCount = 0;
  Text PartHandFont;
  bool TickRunning = false;  // ticks never overlap
  // The range was typed in the toolbar's search box: what was typed wins over the panels.
  bool RangeTyped = false;
  // The last verse fetch of a block could not read the database: the block ends there.
  bool FetchUnreadable = false;
  // The style the last verse was typed in.
  Text LastVerseStyle;
  // The verse being written is embedded right to left in a left-to-right paragraph.
  bool VerseEmbedded = false;
  // The user has been told, once in this run, that the hand-written script has no text.
  bool HandScriptMissingTold = false;
  // A style command's undo step is open: its command text was deleted, its style is next.
  bool StyleCommandOpen = false;
  // What the style command styles is selected (false: its command had no text before it).
  bool StyleTextSelected = true;

  // Search (search/).
  void Stage1();       // command text -> NormalisedText
  bool Stage2();       // the word path's removals; false when nothing is left to search
  void AcceptAndSearch();  // the acceptance check, then the search it allows
  bool PrepareWordSearch();  // the acceptance check alone: true with Text1 ready to search
  void Tshkeel();      // diacritic-free search
  void Command1();     // word search
  void ByNumber();     // lookup by number
  // The stored name of the sura a command names (by any common spelling or by number);
  // nothing when it names no sura. The typed text itself when the database cannot be read,
  // so that the fetch reports that.
  std::optional<Text> KnownSura(TextView typed);
  // Tells the writer that `typed` names no sura, with the nearest names, and drops the request.
  void RefuseUnknownSura(TextView typed);
  // Tells the writer that the sura has no such verse, with its count, and drops the request.
  void RefuseVersePastEnd(TextView sura);

  // Copy tracking (tracking/).
  void Timer2();       // one tick of the copy-tracking loop
  void RemoveFromText(int n);

  // Document writer (word/).
  void WriteStart();
  void WriteAyah();
  void write_footer();
  void EndFooter();
  void WriteBraketsInText();
  void Range();
  void PartOfAyah();
  void WritePartOfAyah();

  // Start-up (app/).
  void StartIt();      // the start-work action

 private:
  void forgetCopy();  // the copy taken up is done with
  bool readSuraNames();  // false when the database cannot be read

  Engine& e_;
  std::vector<Text> suraNames_;  // read once: the database never changes while running
};

}  // namespace zeloran
