// The range writer: verses of one sura as a single block, one bracket pair around them and
// one reference after them. A whole sura is the range 1 to 500, which ends where the sura
// does.
#include <cstdint>

#include "app/Engine.h"
#include "verses/FetchVerse.h"
#include "word/Writer.h"

namespace zeloran {
namespace {

const Text kProgramCaption = u"زيلوران";
const Text kBadVerseNumbers = u"خطأ في أرقام الآيات";

// Refuses the request with the platform's message box. A toolbar request is dropped, or
// the loop would repeat it, and the message, on every tick.
void refuseNumbers(Engine& e) {
  if (e.ports.plainBox) e.ports.plainBox->show(kBadVerseNumbers, kProgramCaption);
  e.topBar.Check_ManualSearch = false;
}

// Clears the block's state however the writer ends: a flag left set would strip the next
// single verse of its brackets and its reference.
struct BlockState {
  MainForm& m;
  ~BlockState() { m.InRange = m.MoreVersesFollow = false; }
};

}  // namespace

void MainForm::Range() {
  using namespace writer;
  SharedState& s = e_.state;
  TopBar& bar = e_.topBar;

  if (bar.Check_ManualSearch) {
    if (bar.Check_All_Sorah) s.CommandSorah = bar.tx_all;
    if (bar.Check_Range) {
      s.CommandSorah = bar.Tx_range_sorah;
      double first = 0, last = 0;
      if (!readNumber(bar.Tx_range_start, first) || !readNumber(bar.Tx_range_End, last)) {
        refuseNumbers(e_);
        return;
      }
      RangeStart = static_cast<float>(first);
      RangeEnd = static_cast<float>(last);
    }
  }
  if (RangeStart > RangeEnd) {
    refuseNumbers(e_);
    return;
  }
  // One warning for the block, not one for each of its verses.
  if (warnPageFontsMissing(e_)) return;

  const int64_t first = rangeVerse(RangeStart), last = rangeVerse(RangeEnd);
  BlockState state{*this};
  // A flag left from an earlier single verse must not end this block after its first verse.
  s.VerseNotFound = false;
  // A block whose first verse does not exist (a wrong sura name, a start past the sura's
  // end) is not written: brackets and a reference around nothing would look like scripture.
  VerseRecord firstVerse;
  const VerseLookup found = readVerse(e_, s.CommandSorah, static_cast<int32_t>(first), firstVerse);
  if (found == VerseLookup::Unreadable) tellVerseUnreadable(e_);
  if (found == VerseLookup::Found) {
    runWithRecovery(e_, verseRecovery(u"زيلوران: آيات", true), [&] {
      WordSession& w = e_.word();
      MoreVersesFollow = true;
      w.setSelectionStyle(kBracketStyle);
      w.typeText(e_.styles.OpenItOth);
      LastVerseWritten = static_cast<int32_t>(first) - 1;
      for (int64_t n = first; n <= last; ++n) {
        s.CurrentSorah = s.CommandSorah;
        s.CurrentAyah = static_cast<int32_t>(n);
        InRange = true;
        if (n == last) MoreVersesFollow = false;
        // The verse texts carry no blank at their ends: one blank in the verse style keeps
        // the last word of a verse apart from the first of the next.
        const bool separated = n > first;
        if (separated) {
          w.setSelectionStyle(bar.Check_Hand_Search ? kVerseHandStyle : kVersePrintedStyle);
          w.typeText(u" ");
        }
        // Word is gone or keeps failing: the message has been shown; the block stays as
        // it stands rather than going on without this verse.
        if (writeStart(e_) != Outcome::Written) return;
        if (s.VerseNotFound) {
          s.VerseNotFound = false;
          if (separated) w.typeBackspace();
          break;
        }
        LastVerseWritten = static_cast<int32_t>(n);
      }
      w.setSelectionStyle(kBracketStyle);
      w.typeText(e_.styles.CloseItOth);
      write_footer();
    });
  }
  bar.Check_All_Sorah = false;
  // A toolbar request is done however the block went (its verses untick it as they are
  // written); left ticked, a failed one would come back on every tick.
  bar.Check_ManualSearch = false;
  markClipboardHandled(e_);
  Text1.clear();
}

}  // namespace zeloran
