// The range writer: verses of one sura as a single block, one bracket pair around them and
// one reference after them. A whole sura is the range 1 to 500, which ends where the sura
// does.
#include <cstdint>

#include "core/Engine.h"
#include "settings/StandInFonts.h"
#include "verses/ReadVerse.h"
#include "word/FetchVerse.h"
#include "word/Writer.h"
#include "settings/Styles.h"
#include "word/WordSession.h"

namespace zeloran {
namespace {

// Clears the block's state however the writer ends: a flag left set, here or on the
// toolbar, would strip the next single verse of its brackets and its reference.
struct BlockState {
  MainForm& m;
  TopBar& bar;
  ~BlockState() {
    m.InRange = m.MoreVersesFollow = m.RangeTyped = false;
    bar.Check_Range = bar.Check_One_ayah = false;
  }
};

}  // namespace

void MainForm::Range() {
  using namespace writer;
  SharedState& s = e_.state;
  TopBar& bar = e_.topBar;
  BlockState state{*this, bar};

  // A range typed in the search box is what the user asked for, not the range panel's.
  if (bar.Check_ManualSearch && !RangeTyped) {
    if (bar.Check_All_Sorah) s.CommandSorah = bar.tx_all;
    if (bar.Check_Range) {
      s.CommandSorah = bar.Tx_range_sorah;
      double first = 0, last = 0;
      if (!readNumber(bar.Tx_range_start, first) || !readNumber(bar.Tx_range_End, last)) {
        refuseRequest(e_, kBadVerseNumbers);
        return;
      }
      RangeStart = static_cast<float>(first);
      RangeEnd = static_cast<float>(last);
    }
  }
  if (RangeStart > RangeEnd) {
    refuseRequest(e_, kBadVerseNumbers);
    return;
  }
  std::optional<Text> sura = KnownSura(s.CommandSorah);
  if (!sura) {
    RefuseUnknownSura(s.CommandSorah);
    commandHandled(e_);
    return;
  }
  s.CommandSorah = *sura;
  // One warning for the block, not one for each of its verses.
  if (warnPageFontsMissing(e_)) return;

  const int64_t first = rangeVerse(RangeStart), last = rangeVerse(RangeEnd);
  // A flag left from an earlier single verse must not end this block after its first verse.
  s.VerseNotFound = false;
  // A block whose first verse does not exist (a wrong sura name, a start past the sura's
  // end) is not written: brackets and a reference around nothing would look like scripture.
  VerseRecord firstVerse;
  const VerseLookup found = readVerse(e_, s.CommandSorah, static_cast<int32_t>(first), firstVerse);
  if (found == VerseLookup::Unreadable) tellVerseUnreadable(e_);
  if (found == VerseLookup::NotFound) RefuseVersePastEnd(s.CommandSorah);
  if (found == VerseLookup::Found) tellIfNoGlyphText(e_, firstVerse);
  if (found == VerseLookup::Found) {
    runWithRecovery(e_, verseRecovery(u"زيلوران: آيات", true), [&] {
      WordSession& w = e_.word();
      MoreVersesFollow = true;
      typeOpeningBracket(e_);
      LastVerseWritten = static_cast<int32_t>(first) - 1;
      for (int64_t n = first; n <= last; ++n) {
        s.CurrentSorah = s.CommandSorah;
        s.CurrentAyah = static_cast<int32_t>(n);
        InRange = true;
        if (n == last) MoreVersesFollow = false;
        // The verse texts carry no blank at their ends: one blank keeps the last word of a
        // verse apart from the first of the next, in the style of the verse it follows (a
        // verse without glyph text is in the printed script, even when asked for by hand).
        const bool separated = n > first;
        if (separated) {
          w.setSelectionStyle(LastVerseStyle);
          w.typeText(u" ");
        }
        // Word is gone or keeps failing: the message has been shown; the block stays as
        // it stands rather than going on without this verse.
        FetchUnreadable = false;
        if (writeStart(e_) != Outcome::Written) return;
        // The database went away mid-block: the block ends at the last verse read.
        if (FetchUnreadable) tellVerseUnreadable(e_);
        if (s.VerseNotFound || FetchUnreadable) {
          s.VerseNotFound = false;
          if (separated) w.typeBackspace();
          break;
        }
        LastVerseWritten = static_cast<int32_t>(n);
      }
      typeClosingBracket(e_);
      write_footer();
    });
  }
  bar.Check_All_Sorah = false;
  // A toolbar request is done however the block went (its verses untick it as they are
  // written); left ticked, a failed one would come back on every tick.
  bar.Check_ManualSearch = false;
  commandHandled(e_);
  Text1.clear();
}

}  // namespace zeloran
