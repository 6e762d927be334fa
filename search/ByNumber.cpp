// The lookup by number: the verse named by sura and number becomes the current verse and
// is written.
#include "app/Engine.h"

namespace zeloran {
namespace {

// The caption of the platform's standard message box.
const Text kProgramCaption = u"زيلوران";
const Text kSuraEnded = u"انتهت السورة";

}  // namespace

void MainForm::ByNumber() {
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
  if (!fits) {
    if (e_.ports.plainBox) e_.ports.plainBox->show(kSuraEnded, kProgramCaption);
    // A toolbar request would otherwise come back on every tick with the same message.
    bar.Check_ManualSearch = false;
    // Without the mark, the loop marks it handled on its next ticks.
    if (e_.ports.clipboard) e_.ports.clipboard->writeText(OldClipBoard);
    return;
  }

  MoreVersesFollow = false;  // a verse written alone
  // A whole verse is asked for: a part-of-verse request that found nothing must not leave
  // its brackets and reference around no text.
  s.FetchOnly = false;
  WriteStart();
  if (e_.ports.clipboard) e_.ports.clipboard->writeText(OldClipBoard + u"\r");
  Text1.clear();
}

}  // namespace zeloran
