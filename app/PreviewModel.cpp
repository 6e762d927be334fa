#include "app/PreviewModel.h"

#include "core/Engine.h"
#include "settings/Styles.h"
#include "verses/VerseDatabase.h"

namespace zeloran {
namespace {

std::vector<Text> words(TextView text) {
  Text t = trimBlanks(text);
  if (t.empty()) return {};
  return split(t, u" ");
}

}  // namespace

Text selectedPhrase(TextView verse, int start, int length) {
  if (start < 0 || length <= 0 || start >= static_cast<int>(verse.size())) return {};
  size_t begin = static_cast<size_t>(start);
  size_t end = std::min(verse.size(), begin + static_cast<size_t>(length));
  // Blanks at the ends of a selection select no word: without this a selection ending in a
  // blank would take in the next word.
  while (begin < end && verse[begin] == u' ') ++begin;
  while (end > begin && verse[end - 1] == u' ') --end;
  if (begin == end) return {};

  const std::vector<Text> all = words(verse);
  // The text up to one character past the selection: a selection ending inside a word
  // reaches that word's end.
  const std::vector<Text> head = words(verse.substr(0, std::min(verse.size(), end + 1)));
  const std::vector<Text> chosen = words(verse.substr(begin, end - begin));
  if (head.empty() || chosen.empty()) return {};
  const size_t last = head.size() - 1;
  const size_t count = chosen.size();
  if (count > last + 1 || last >= all.size()) return {};
  Text phrase;
  for (size_t i = last + 1 - count; i <= last; ++i) phrase += u" " + all[i];
  return phrase;
}

void PreviewModel::load() { e_.MakeTopmost(WindowName::Hint); }

bool PreviewModel::showVerse() {
  SharedState& s = e_.state;
  if (s.CurrentSorah == u"السورة" || s.CurrentSorah.empty()) return false;
  Text imla;
  try {
    VerseConnection db;
    db.open(e_.paths.database);
    auto rows = db.verseRows(s.CurrentSorah, s.CurrentAyah);
    if (rows.empty()) return false;
    imla = rows.front().Imla;
  } catch (const DatabaseError&) {
    return false;
  }
  shown_ = PreviewText{trimBlanks(imla), 0, 0};
  MainForm& m = e_.main;
  m.LSorah = {s.CurrentSorah + u"^" + decimal(s.CurrentAyah) + u"^" + imla};
  m.LSorahSelected = 0;
  item_ = 0;
  s.SelectedRowIndex = 1;
  s.FetchOnly = false;
  e_.topBar.Check_ManualSearch = false;
  return true;
}

void PreviewModel::showItem(int item, const PreviewText& text) {
  item_ = item;
  shown_ = text;
}

void PreviewModel::writeWholeVerse() {
  // A part-of-verse command may have left FetchOnly set, which would write brackets and a
  // reference around no verse text; the write-start action brings the usual recovery.
  MainForm& m = e_.main;
  e_.state.FetchOnly = false;
  m.InRange = false;
  m.MoreVersesFollow = false;
  m.WriteStart();
}

void PreviewModel::writeChosenResult() {
  // A part-of-verse request that found several verses: the words asked for are written from
  // the chosen one, as when a single verse is found. The flag stays for the writer's next
  // choice; the next command clears it.
  if (e_.styles.Check11) {
    MainForm& m = e_.main;
    m.Text1 = e_.state.LastSearchText;
    m.PartOfAyah();
    return;
  }
  writeWholeVerse();
}

void PreviewModel::writeSelected(int selectionStart, int selectionLength) {
  MainForm& m = e_.main;
  SharedState& s = e_.state;
  if (item_ < 0 || item_ >= static_cast<int>(m.LSorah.size())) return;
  m.LSorahSelected = item_;
  const ResultRow row = splitResultItem(m.LSorah[item_]);
  s.CurrentSorah = row.sorah;
  double number = 0;
  int verse = 0;
  if (readNumber(row.ayah, number) && roundHalfEven(number, verse)) s.CurrentAyah = verse;
  // The selection is on the trimmed text the preview shows.
  const Text phrase = selectedPhrase(trimBlanks(row.verse), selectionStart, selectionLength);
  if (phrase.empty()) {
    e_.ShowMessageBox(u"خطأ في التحديد", u"فضلا، حدد جزء من الآية ثم أعد المحاولة", 1, 0);
    return;
  }
  m.Text1 = trimBlanks(phrase);
  m.PartOfAyah();
}

}  // namespace zeloran
