// The lookup by number: the verse named by sura and number becomes the current verse and
// is written.
#include "core/Engine.h"
#include "search/SuraNames.h"
#include "verses/VerseDatabase.h"
#include "word/Writer.h"
#include "settings/Styles.h"

namespace zeloran {

std::optional<Text> MainForm::KnownSura(TextView typed) {
  if (suraNames_.empty()) {
    try {
      VerseConnection db;
      db.open(e_.paths.database);
      suraNames_ = db.suraNames();
    } catch (const DatabaseError&) {
      return Text(typed);
    }
  }
  return findSura(suraNames_, typed, e_.styles.Check8 != 0);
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
  if (!fits || !sura) {
    refuseRequest(e_, sura ? kSuraEnded : kUnknownSura);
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
  if (s.VerseNotFound) refuseRequest(e_, kSuraEnded);
  Text1.clear();
}

}  // namespace zeloran
