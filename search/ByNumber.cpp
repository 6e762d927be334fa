// The lookup by number: the verse named by sura and number becomes the current verse and
// is written.
#include "core/Engine.h"
#include "search/SuraNames.h"
#include "verses/VerseDatabase.h"
#include "word/Writer.h"
#include "settings/Styles.h"

namespace zeloran {

bool MainForm::readSuraNames() {
  if (!suraNames_.empty()) return true;
  try {
    VerseConnection db;
    db.open(e_.paths.database);
    suraNames_ = db.suraNames();
  } catch (const DatabaseError&) {
  }
  return !suraNames_.empty();
}

std::optional<Text> MainForm::KnownSura(TextView typed) {
  if (!readSuraNames()) return Text(typed);
  return findSura(suraNames_, typed, e_.styles.Check8 != 0);
}

void MainForm::RefuseUnknownSura(TextView typed) {
  readSuraNames();
  writer::refuseRequest(e_, writer::unknownSuraMessage(typed, nearestSuraNames(suraNames_, typed)));
}

void MainForm::RefuseVersePastEnd(TextView sura) {
  int32_t verses = 0;
  try {
    VerseConnection db;
    db.open(e_.paths.database);
    verses = db.verseCount(sura);
  } catch (const DatabaseError&) {
  }
  writer::refuseRequest(e_, writer::suraEndedMessage(sura, verses));
}

void MainForm::ByNumber() {
  using namespace writer;
  if (Text1.empty()) return;
  SharedState& s = e_.state;
  TopBar& bar = e_.topBar;

  s.CurrentSorah = s.CommandSorah;
  int verse = 0;
  bool fits = roundHalfEven(s.CommandAyah, verse);
  if (fits) {
    s.CurrentAyah = verse;
    if (bar.Check_ManualSearch && bar.Check_One_ayah) {
      s.CurrentSorah = bar.Tx_one_sorah;
      double number = 0;
      fits = readNumber(bar.Tx_one_ayah, number) && roundHalfEven(number, verse);
      if (fits) s.CurrentAyah = verse;
    }
  }
  std::optional<Text> sura = KnownSura(s.CurrentSorah);
  if (!sura) {
    RefuseUnknownSura(s.CurrentSorah);
    return;
  }
  if (!fits) {
    RefuseVersePastEnd(*sura);
    return;
  }
  s.CurrentSorah = *sura;

  MoreVersesFollow = false;  // a verse written alone
  // A whole verse is asked for: a part-of-verse request that found nothing must not leave
  // its brackets and reference around no text.
  s.FetchOnly = false;
  s.VerseNotFound = false;
  WriteStart();
  // A verse past the sura's end is not written; the user is told rather than left guessing.
  if (s.VerseNotFound) RefuseVersePastEnd(s.CurrentSorah);
  Text1.clear();
}

}  // namespace zeloran
