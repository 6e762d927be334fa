/*
 * Holds an exegesis book in memory as a list of pages and moves an index through it. openBook
 * fills the list without choosing a page; TafseerSearch and search then pick one through show,
 * which sets the index and the displayed fields together. Command1 works from the page's verse in
 * the verse database, not from the page text: it locates the selection there and hands whole words
 * to the main form, while the verse reference travels through the shared engine state. Database
 * errors end here, as a message or a false result.
 */
#include "app/TafseerModel.h"

#include "core/Engine.h"

namespace zeloran {
namespace {

const Text kTitle = u"كتاب التفسير";

std::vector<Text> wordsOf(TextView text) { return split(trimBlanks(text), u" "); }

}  // namespace

Text leftToRight(const Text& text) { return u"\u2066" + text + u"\u2069"; }

TafseerModel::TafseerModel(Engine& engine) : e_(engine) {}

std::filesystem::path TafseerModel::bookFile() const { return e_.paths.settingsFolder / kExegesisBookFile; }

bool TafseerModel::bookAbsent() const {
  std::error_code error;
  // The overload taking an error code does not throw: a file whose status cannot be read gives
  // false and so counts as absent.
  return !std::filesystem::is_regular_file(bookFile(), error);
}

void TafseerModel::tell(const Text& text) { e_.ShowMessageBox(kTitle, text, 1, 0); }

bool TafseerModel::openBook() {
  // The list and the index are reset together, before any step that can fail, so current_ cannot
  // point into an emptied list.
  rows_.clear();
  current_ = -1;
  const std::filesystem::path file = bookFile();
  if (bookAbsent()) {
    show(-1);
    tell(u"لم أجد كتاب التفسير في مجلد الإعدادات:\r\n" + leftToRight(file.u16string()));
    return false;
  }
  try {
    VerseConnection book;
    book.open(file);
    // A failed read throws before the assignment, so rows_ stays empty and the next search tries
    // the file again.
    rows_ = book.exegesisBook();
  } catch (const DatabaseError&) {
    show(-1);
    tell(u"تعذرت قراءة كتاب التفسير، فالملف تالف أو ليس كتاب تفسير:\r\n" + leftToRight(file.u16string()));
    return false;
  }
  return true;
}

void TafseerModel::search(const Text& sought) {
  const Text wanted = trimBlanks(sought);
  if (wanted.empty()) return TafseerSearch();
  if (rows_.empty() && !openBook()) return;
  const int count = static_cast<int>(rows_.size());
  // With three pages and index 1 shown, the order is 2, 0, 1: the page shown is tried last. A book
  // without pages gives count 0, so the remainder below is not computed.
  for (int i = 1; i <= count; ++i) {
    const int row = (current_ + i) % count;  // current_ is -1 before any page
    if (rows_[row].text.find(wanted) != Text::npos) return show(row);
  }
  tell(u"لم أجد «" + wanted + u"» في كتاب التفسير");
}

void TafseerModel::TafseerSearch() {
  if (!openBook()) return;
  // The book opens at the first page of sura 1, verse 1 and pages on through the whole book.
  for (int row = 0; row < static_cast<int>(rows_.size()); ++row)
    if (rows_[row].Sora == 1 && rows_[row].aya == 1) return show(row);
  // Emptying the list makes the next search read the file again.
  rows_.clear();
  show(-1);
  tell(u"لا توجد في كتاب التفسير صفحات لسورة الفاتحة، الآية 1");
}

// Any negative row means no page and blanks the fields. Other values index rows_ unchecked, so
// callers must keep them below its size.
void TafseerModel::show(int row) {
  current_ = row;
  if (row < 0) {
    Text1.clear();
    Page.clear();
    Sora.clear();
    Aya.clear();
    return;
  }
  const ExegesisPage& p = rows_[row];
  Text1 = p.text;
  Page = p.Page;
  Sora = fromUtf8(std::to_string(p.Sora));
  Aya = fromUtf8(std::to_string(p.aya));
}

void TafseerModel::Command2() {
  if (!bookOpen()) return tell(u"افتح الكتاب أولًا بزر البحث");
  if (current_ + 1 >= static_cast<int>(rows_.size())) return tell(u"هذه آخر صفحة");
  show(current_ + 1);
}

void TafseerModel::Command3() {
  if (!bookOpen()) return tell(u"افتح الكتاب أولًا بزر البحث");
  if (current_ == 0) return tell(u"هذه أول صفحة");
  show(current_ - 1);
}

// The verse the page shown explains: its words are what the writer selects, and its
// reference is the one written (a results row pointed at earlier names another verse).
bool TafseerModel::chooseVerse(Text& verseText) {
  if (!bookOpen()) return false;
  const ExegesisPage& page = rows_[current_];
  try {
    VerseConnection db;
    db.open(e_.paths.database);
    const std::vector<Text> names = db.suraNames();
    // The sura number comes from the book file and counts from 1, so it is checked before it
    // becomes an index into the names.
    if (page.Sora < 1 || page.Sora > static_cast<int>(names.size())) return false;
    const std::vector<VerseRecord> rows = db.verseRows(names[page.Sora - 1], page.aya);
    if (rows.empty()) return false;
    // The reference is stored before Command1 has matched the selection, and its refusal message
    // reads it from here.
    e_.state.CurrentSorah = rows.front().sorah;
    e_.state.CurrentAyah = rows.front().Ayah;
    verseText = rows.front().Imla;
    return true;
  } catch (const DatabaseError&) {
    return false;
  }
}

void TafseerModel::Command1(const Text& selection) {
  const Text selected = trimBlanks(selection);
  if (selected.empty()) return tell(u"حدد في نص التفسير كلمات الآية التي تريد كتابتها");
  Text verseText;
  if (!chooseVerse(verseText)) return tell(u"لم أجد الآية التي أكتب منها");
  const std::vector<Text> words = wordsOf(verseText);
  // Sought trimmed: a blank selected after the last word would otherwise carry the end one
  // word too far.
  const std::size_t at = verseText.find(selected);
  // Words that are not the verse's would be written as arbitrary words of it.
  if (at == Text::npos) return tell(u"الكلمات المحددة ليست من نص الآية " + e_.state.CurrentSorah + u":" +
                                    fromUtf8(std::to_string(e_.state.CurrentAyah)) + u"\r\nفلم يكتب شيء");
  const std::size_t p = at + 1;  // 1-based
  // The word count up to the selection's end gives the last word's index. For the verse "a b c d"
  // and the selection "b c", at is 2 and p is 3, the first six units trim to "a b c", and last is
  // 2.
  const Text head = trimBlanks(TextView(verseText).substr(0, std::min(verseText.size(), p + selected.size())));
  const int last = static_cast<int>(split(head, u" ").size()) - 1;
  const int k = static_cast<int>(split(selected, u" ").size()) - 1;
  Text phrase;
  // Continuing that example, k is 1, so w runs over 1 and 2 and the phrase is "b c". A selection
  // that cuts into a word still yields that whole word.
  for (int i = 0; i <= k; ++i) {
    const int w = last - k + i;
    if (w >= 0 && w < static_cast<int>(words.size())) phrase += u" " + words[w];
  }
  e_.main.Text1 = trimBlanks(phrase);
  e_.main.PartOfAyah();
}

}  // namespace zeloran
