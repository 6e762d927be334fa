// The search actions of the command engine: the normalisation of the command text, the
// acceptance check, the diacritic-free search and the word search with its follow-ups.
#include "core/Engine.h"
#include "search/Normalise.h"
#include "search/WordSearch.h"
#include "verses/VerseDatabase.h"
#include "settings/Styles.h"

namespace zeloran {

void MainForm::Stage1() { NormalisedText = normaliseCommand(Text1, e_.styles.Check8 != 0); }

bool MainForm::Stage2() {
  WordPathText r = wordPathText(NormalisedText);
  NormalisedText = std::move(r.normalised);
  Text1 = std::move(r.searchText);
  return !Text1.empty();
}

bool MainForm::PrepareWordSearch() {
  switch (acceptance(Text1)) {
    case Acceptance::Search: return true;
    case Acceptance::DiacriticFree: Text1 = diacriticFreeText(NormalisedText); return true;
    case Acceptance::Reject: return false;
  }
  return false;
}

// The diacritic-free outcome is Tshkeel's text followed by the word search.
void MainForm::AcceptAndSearch() {
  if (PrepareWordSearch()) Command1();
}

void MainForm::Tshkeel() {
  Text1 = diacriticFreeText(NormalisedText);
  Command1();
}

void MainForm::forgetCopy() {
  // The clipboard itself stays the writer's: the loop takes each copy once without it.
  OldClipBoard.clear();
}

void MainForm::Command1() {
  // A text of blanks alone would match every verse once its blanks are trimmed.
  if (trimBlanks(Text1).empty()) return;
  EngineWindows* windows = e_.ports.windows;
  if (windows) {
    windows->closeResults();
    windows->closePreview();
    windows->processEvents();
  }
  LSorah.clear();
  LSorahSelected = -1;

  std::vector<Text> rows;
  try {
    VerseConnection db;
    db.open(e_.paths.database);
    Text1 = paddedSearchText(Text1);
    e_.state.LastSearchText = Text1;
    rows = wordSearchRows(db, Text1, e_.styles.Check8 != 0, e_.styles.Check9 != 0);
  } catch (const DatabaseError&) {
    return;  // no database: nothing is found, nothing is shown
  }
  LSorah = std::move(rows);
  if (LSorah.empty()) return;  // nothing shown, Text1 and the clipboard left as they are

  if (LSorah.size() == 1) {
    LSorahSelected = 0;
    if (auto key = readResultRow(LSorah[0])) {
      e_.state.CurrentSorah = key->sura;
      e_.state.CurrentAyah = key->verse;
    }
    if (e_.styles.Check11) {
      PartOfAyah();
      e_.state.FetchOnly = false;
      e_.styles.Check11 = false;
    } else if (e_.topBar.Check_custum) {
      if (windows) windows->showPreview();
    } else {
      WriteStart();
      forgetCopy();
      Text1.clear();
    }
    return;
  }
  // Several verses: the clipboard is emptied so the loop stays idle until the next copy.
  forgetCopy();
  Text1.clear();
  LSorahSelected = 0;
  if (windows) {
    windows->showResults();
    windows->processEvents();
  }
}

}  // namespace zeloran
