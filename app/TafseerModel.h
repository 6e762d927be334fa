// The exegesis viewer (Tafseer) without its window: the book file in the settings folder,
// opened at the first page of sura 1, verse 1 and paged through the whole book, and the
// words of the page's verse selected in the page text written through the part-of-verse
// writer. What cannot be shown
// is told, never shown as an empty page.
#pragma once

#include <filesystem>
#include <vector>

#include "core/Text.h"
#include "verses/VerseDatabase.h"

namespace zeloran {

class Engine;

inline constexpr char kExegesisBookFile[] = "Zarqeli.bok";

// What the viewer says while the book is absent: what the book is and how to make one,
// with the command that makes it shown on a line of its own.
inline const Text kAbsentBookExplanation =
    u"كتاب التفسير ملف يحمل تفسيرًا للقرآن صفحةً صفحة، ولم أجده في المجلد أدناه؛ "
    u"ابنِه بالأمر التالي من ملف نصي فيه صفحة في كل سطر (رقم السورة|رقم الآية|نص الصفحة)، "
    u"ثم ضعه في ذلك المجلد:";
inline const Text kBookCommand = u"zeloran-book INPUT.txt Zarqeli.bok";

// A path or command shown inside Arabic text, isolated left to right (LRI ... PDI), so the
// right-to-left paragraph does not reorder its folders.
Text leftToRight(const Text& text);

class TafseerModel {
 public:
  explicit TafseerModel(Engine& engine);

  // What the window shows.
  Text Text1, Page, Sora, Aya;
  bool bookOpen() const { return current_ >= 0; }

  std::filesystem::path bookFile() const;  // SettingsFolder + "Zarqeli.bok"
  bool bookAbsent() const;

  void TafseerSearch();  // open the book, show its first page
  // With a text typed in the search box: the next page (after the one shown, from the
  // book's start again past its end) whose text holds it; an empty text is TafseerSearch.
  void search(const Text& sought);
  void Command2();       // next page
  void Command3();       // previous page
  // Writes the words of the page's verse that end where `selection` (the text selected in
  // the page) ends, as many as the selection has; a selection that is not in the verse
  // writes nothing and is told.
  void Command1(const Text& selection);

 private:
  bool openBook();  // reads the book; told and false when it cannot
  void show(int row);
  void tell(const Text& text);
  bool chooseVerse(Text& verseText);

  Engine& e_;
  std::vector<ExegesisPage> rows_;
  int current_ = -1;
};

}  // namespace zeloran
