// Writing one whole verse: the write-verse action types it, the write-start action runs
// that under the recovery and then tidies the toolbar and the clipboard.
#include "core/Engine.h"
#include "settings/StandInFonts.h"
#include "verses/ReadVerse.h"
#include "word/FetchVerse.h"
#include "word/Writer.h"
#include "settings/Styles.h"
#include "word/WordSession.h"

namespace zeloran {

namespace writer {

Outcome writeStart(Engine& e) {
  MainForm& m = e.main;
  if (warnPageFontsMissing(e)) return Outcome::Refused;

  // Inside a block the verse is only the fetch's three calls, of which the last types: a
  // failed try has typed nothing, and taking it back would take back the block's group.
  Outcome outcome = runWithRecovery(e, verseRecovery(u"زيلوران: آية", !m.InRange), [&] { m.WriteAyah(); });
  if (outcome == Outcome::WordGone || outcome == Outcome::GaveUp) {
    e.topBar.Check_ManualSearch = false;
    return outcome;
  }

  if (!(m.InRange && (m.MoreVersesFollow || e.state.FetchOnly))) e.topBar.resetAfterWrite();
  // Inside a block only the block's end counts as the command handled.
  if (!m.InRange) commandHandled(e);
  e.state.FetchOnly = false;
  e.topBar.Check_ManualSearch = false;
  return outcome;
}

}  // namespace writer

void MainForm::WriteStart() { writer::writeStart(e_); }

void MainForm::WriteAyah() {
  using namespace writer;
  SharedState& s = e_.state;

  // A verse written alone is read before anything is typed (one open of the database): a
  // verse that does not exist, or cannot be read, is not written at all, since brackets and
  // a reference around nothing would look like scripture. The command stays selected.
  VerseRecord row;
  if (!InRange) {
    VerseLookup found = readVerse(e_, s.CurrentSorah, s.CurrentAyah, row);
    if (found != VerseLookup::Found) {
      if (found == VerseLookup::NotFound) s.VerseNotFound = true;
      else tellVerseUnreadable(e_);
      e_.topBar.Check_ManualSearch = false;
      return;
    }
    tellIfNoGlyphText(e_, row);
  }

  const bool ownBrackets = !InRange && !e_.topBar.Check_All_Sorah && !e_.topBar.Check_Range;
  // A verse of a block is embedded with its block; one written alone always is, with or
  // without brackets of its own.
  if (!InRange) typeOpeningBracket(e_, ownBrackets);
  if (InRange) FetchVerse(e_, s.CurrentSorah, s.CurrentAyah);
  else if (!s.FetchOnly) typeVerse(e_, row);
  if (!InRange) typeClosingBracket(e_, ownBrackets);
  if (!InRange) write_footer();
  e_.topBar.Check_ManualSearch = false;
}

}  // namespace zeloran
