// The copy-tracking loop: every tick takes a newly copied text (or a toolbar request),
// adds the toolbar's modes, parses it and runs one action.
#include "core/Engine.h"
#include "core/Urls.h"
#include "search/Normalise.h"
#include "tracking/CommandText.h"
#include "word/Writer.h"
#include "settings/Styles.h"
#include "word/WordSession.h"

namespace zeloran {
namespace {

constexpr char16_t kHandledMark = u'\r';
constexpr size_t kTitleLength = 1023;  // what is read of the foreground window's title

const Text kPartSuffix = u":جزء";
const Text kWholeSuraSuffix = u":كاملة";
const Text kHandWord = u"يدوي";
const Text kHandSuffix = u" " + kHandWord;
const Text kReferenceStyleCommand = u"ح";
const Text kUnassignedCommand = u"ر";
const Text kHelpCommand = u"مساعدة";

constexpr int kPartSlot = 2, kWholeSuraSlot = 3;
constexpr int kStyleSlots[] = {6, 7, 8};
constexpr uint8_t kReferenceStyleIndex = 3;

// Indicator and pause. false: tracking is paused and the tick ends.
bool flipIndicator(SharedState& s, TopBar& bar) {
  switch (s.TrackingState) {
    case 0: bar.Searching = Indicator::On; s.TrackingState = 1; return true;
    case 1: bar.Searching = Indicator::Off; s.TrackingState = 0; return true;
    default: bar.Searching = Indicator::Blank; return false;
  }
}

// One tick's work, on the engine's state.
class Tick {
 public:
  explicit Tick(Engine& engine) : e_(engine), m_(engine.main), s_(engine.state), bar_(engine.topBar) {}
  void run();

 private:
  bool takeCommandText();
  bool copyOfSelection(const Text& copied);
  bool handSuffix();
  bool runShortcutCommand(const Text& command);
  bool runVerseCommand(const CommandPieces& cmd);
  void wordPath();

  Engine& e_;
  MainForm& m_;
  SharedState& s_;
  TopBar& bar_;
};

void Tick::run() {
  if (!flipIndicator(s_, bar_)) return;
  const bool request = bar_.Check_ManualSearch;
  if (!takeCommandText()) return;
  // A part-of-verse flag left by an earlier request (nothing found, or several results) belongs
  // to that request: a new command starts without it.
  s_.FetchOnly = false;
  e_.styles.Check11 = false;

  if (bar_.Check_PartOfAyah && !bar_.Check_All_Sorah) m_.Text1 += kPartSuffix;
  // The whole-sura panel's own request; a copied text is a command of its own and is never
  // replaced by the panel's sura.
  if (bar_.Check_All_Sorah && request) m_.Text1 = bar_.tx_all + kWholeSuraSuffix;
  if (bar_.Check_Hand_Search) m_.Text1 += kHandSuffix;
  if (m_.Text1.empty()) return;
  bar_.Check_Hand_Search = false;
  if (!handSuffix()) return;

  CommandPieces cmd = splitCommand(m_.Text1);
  s_.CommandAyah = 0;
  s_.CommandSorah = cmd.sura;
  if (cmd.count() >= 2 && runShortcutCommand(cmd.command)) return;
  m_.Stage1();
  if (cmd.count() >= 2 && runVerseCommand(cmd)) return;
  wordPath();
}

// The clipboard, or the toolbar's request. false: nothing to do on this tick.
bool Tick::takeCommandText() {
  if (bar_.Check_ManualSearch) {
    m_.Text1 = bar_.Search;
    if (bar_.Check_One_ayah) m_.Text1 = bar_.Tx_one_sorah + u":" + bar_.Tx_one_ayah;
    if (bar_.Check_Range) m_.Text1 = bar_.Tx_range_sorah + u":" + bar_.Tx_range_start + u"-" + bar_.Tx_range_End;
    return true;
  }
  Clipboard* clipboard = e_.ports.clipboard;
  if (!clipboard) return false;
  // Each copy is taken once, on the first tick that sees it, whatever it holds.
  const uint64_t copy = clipboard->copyCount();
  if (copy == m_.LastCopy) return false;
  // Another program may put ill-formed UTF-16 there; the engine holds only valid text.
  Text copied = validUtf16(clipboard->readText());
  m_.LastCopy = copy;
  // A text marked handled by an earlier version of the program is still never a command.
  if (copied.empty() || copied.back() == kHandledMark) return false;
  // Only a copy the writer made in the word processor, of the text selected there, is a
  // command. A copy made in another program (a clipboard tool, a browser, a terminal) would
  // otherwise replace whatever the writer has selected, or be typed in at the cursor; so would
  // a command announced again with no new copy. Such a copy is passed over for good.
  if (!clipboard->madeInWordProcessor()) return false;
  // Copied while another program was in front: that copy is not a command.
  Text title = e_.ports.foreground ? e_.ports.foreground->title() : Text();
  if (!contains(TextView(title).substr(0, kTitleLength), e_.word().windowTitleMarker())) return false;
  if (!copyOfSelection(copied)) return false;
  m_.OldClipBoard = copied;
  m_.Text1 = copied;
  return true;
}

bool Tick::copyOfSelection(const Text& copied) {
  try {
    return sameCopiedText(copied, e_.word().selectionText());
  } catch (const WordError&) {
    // The word processor cannot be asked: the action meets the same failure and says so.
    return true;
  }
}

// The hand-written suffix. false: the page fonts are missing and the tick ends.
bool Tick::handSuffix() {
  if (!endsWith(m_.Text1, kHandWord)) return true;
  if (!s_.HandFontsInstalled) {
    e_.ShowMessageBox(u"تنبيه خطوط المصحف",
                      u"لم يتم تثبيت خطوط  مصحف المدينة إلى جهازك\r\nهل تريد الذهاب إلى الموقع لتنزيلها\r\n", 2, 0);
    if (s_.messageAnswer == MessageAnswer::Ok) {
      s_.PendingUrl = kMushafFontsPageUrl;
      e_.GoToStite();
    }
    bar_.Im_hand_on = false;
    // Refused: a toolbar request left ticked would bring the warning back on every tick.
    bar_.Check_ManualSearch = false;
    return false;
  }
  m_.Text1.resize(m_.Text1.size() - kHandWord.size());
  bar_.Check_Hand_Search = true;
  return true;
}

// The commands recognised before normalisation: styles, "ح", "ر" and the whole sura.
bool Tick::runShortcutCommand(const Text& command) {
  // An empty command ("text:") is no shortcut, even where a damaged settings file left a
  // shortcut empty.
  if (command.empty()) return false;
  for (int slot : kStyleSlots) {
    if (command == s_.ShortcutTable[slot]) {
      m_.RemoveFromText(static_cast<int>(s_.ShortcutTable[slot].size()));
      s_.StyleToApply = static_cast<uint8_t>(slot);
      e_.styles.WriteStyle();
      return true;
    }
  }
  if (command == kReferenceStyleCommand) {
    // The whole selection, command included, takes the reference style.
    s_.StyleToApply = kReferenceStyleIndex;
    e_.styles.WriteStyle();
    return true;
  }
  // Recognised so that it is never searched; no action is attached to it.
  if (command == kUnassignedCommand) return true;
  if (command == s_.ShortcutTable[kWholeSuraSlot]) {
    s_.FetchOnly = false;  // whole verses: a part request that found nothing is over
    m_.RangeStart = 1;
    m_.RangeEnd = 500;  // the range writer stops at the first verse the sura lacks
    m_.Range();
    return true;
  }
  return false;
}

// Part of a verse, a single verse, a range. false: the text goes to the word path.
bool Tick::runVerseCommand(const CommandPieces& cmd) {
  if (!cmd.command.empty() && cmd.command == trimBlanks(s_.ShortcutTable[kPartSlot])) {
    m_.Text1 = trimBlanks(split(m_.NormalisedText, u":").front());
    // The text before the command is what the write actions put back on the clipboard.
    m_.OldClipBoard = s_.CommandSorah;
    e_.styles.Check11 = true;
    s_.FetchOnly = true;
    m_.Command1();
    return true;
  }
  if (cmd.count() != 2) return false;
  std::optional<NumberForm> number = readNumberForm(cmd.pieces[1]);
  if (!number) {
    // A sura's name with a mistyped number is no phrase to search: searched, the bare name
    // would find whatever verse holds it and write that as if it had been asked for.
    if (!m_.KnownSura(cmd.sura)) return false;
    writer::refuseRequest(e_, writer::kBadVerseNumbers);
    return true;
  }
  if (!number->last) {
    s_.CommandAyah = static_cast<float>(number->first);
    m_.ByNumber();
    return true;
  }
  // Text typed in the search box wins over the range panel that a ticked range reads.
  m_.RangeTyped = bar_.Check_ManualSearch && !bar_.Check_Range;
  bar_.Check_Range = true;
  s_.FetchOnly = false;  // whole verses: a part request that found nothing is over
  m_.RangeStart = static_cast<float>(number->first);
  m_.RangeEnd = static_cast<float>(*number->last);
  m_.Range();
  return true;
}

void Tick::wordPath() {
  if (!m_.Stage2()) return;
  m_.AcceptAndSearch();
  // Nothing found for the help word: the search left it in place.
  if (trimBlanks(m_.Text1) == kHelpCommand && e_.ports.windows) e_.ports.windows->showShortcutHelp();
}

}  // namespace

void MainForm::Timer2() {
  if (TickRunning) return;  // an earlier tick still waits, e.g. on a message box
  TickRunning = true;
  const bool request = e_.topBar.Check_ManualSearch;
  try {
    Tick(e_).run();
  } catch (...) {
    // A clipboard held by another program, or an action that failed without handling it:
    // the tick ends. A copy not yet read is taken on a later tick.
  }
  // A toolbar request is answered once, whatever the answer (nothing found included): left
  // standing, it would shut out every copy after it.
  if (request && e_.state.TrackingState != 2) e_.topBar.Check_ManualSearch = false;
  TickRunning = false;
}

}  // namespace zeloran
