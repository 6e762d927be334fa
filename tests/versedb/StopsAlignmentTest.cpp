// Stops against the printed text of every verse, as the part-of-verse writer reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "support/TestEngine.h"
#include "verses/PlainOrthographyExceptions.h"
#include "versedb/VerseRows.h"

namespace zeloran::testing {
namespace {

// Stops made ready for the printed script: pause entries out, the two letters يا out
// wherever they stand, blanks folded, trimmed, split at single blanks.
std::vector<Text> preparedStops(TextView stops) {
  Text s = removeAll(stops, u"|");
  s = replaceAll(s, u"  ", u" ");
  s = removeAll(s, u"يا");
  s = replaceAll(s, u"  ", u" ");
  s = replaceAll(s, u"  ", u" ");
  return split(trimBlanks(s), u" ");
}

std::vector<Text> preparedPrinted(TextView text) {
  Text s = trimBlanks(text);
  for (int i = 0; i < 3; ++i) s = replaceAll(s, u"  ", u" ");
  return split(s, u" ");
}

size_t commonLetters(TextView a, TextView b) {
  std::vector<std::vector<size_t>> t(a.size() + 1, std::vector<size_t>(b.size() + 1, 0));
  for (size_t i = 1; i <= a.size(); ++i)
    for (size_t j = 1; j <= b.size(); ++j)
      t[i][j] = a[i - 1] == b[j - 1] ? t[i - 1][j - 1] + 1 : std::max(t[i - 1][j], t[i][j - 1]);
  return t[a.size()][b.size()];
}

// Hamza seats, alefs and alef maksura read as one letter: the spellings differ there.
Text skeleton(TextView letters) {
  Text out(letters);
  for (char16_t& c : out)
    if (c == u'ء' || c == u'أ' || c == u'إ' || c == u'آ' || c == u'ؤ' || c == u'ئ' || c == u'ى') c = u'ا';
  return out;
}

// Word k of Stops stands for word k of the printed text when most letters of the shorter
// are found, in order, in the other: a shift by one word fails this on almost every word.
bool sameWord(TextView printed, TextView plainWord) {
  Text letters = skeleton(removeAll(lettersOf(printed), u"يا"));
  Text plain = skeleton(plainWord);
  if (letters.empty() || plain.empty()) return letters == plain;
  size_t shorter = std::min(letters.size(), plain.size());
  return 2 * commonLetters(letters, plain) >= shorter + 1;
}

TEST(StopsAlignment, EveryVerseHasOneEntryPerPrintedWord) {
  size_t aligned = 0, verses = 0;
  for (const auto& v : readAllVerses(verseDatabasePath())) {
    ++verses;
    auto stops = preparedStops(v.row.Stops);
    auto printed = preparedPrinted(v.row.OthHafsText);
    bool ok = stops.size() == printed.size() && !stops.empty() && stops.back() == printed.back();
    for (size_t k = 0; ok && k + 1 < printed.size(); ++k) ok = !stops[k].empty() && sameWord(printed[k], stops[k]);
    if (ok) ++aligned;
    else
      ADD_FAILURE() << v.sura << ":" << v.row.Ayah << "\n  " << toUtf8(v.row.OthHafsText) << "\n  " << toUtf8(v.row.Stops);
  }
  std::cout << "Stops aligned with the printed text: " << aligned << "/" << verses << " verses\n";
  EXPECT_EQ(aligned, 6236u);
}

// The hand-written script keeps the "|" entries: one per pause sign of the printed text.
TEST(StopsAlignment, OnePauseEntryPerPauseSign) {
  for (const auto& v : readAllVerses(verseDatabasePath())) {
    size_t signs = 0, entries = 0;
    for (char16_t c : v.row.OthHafsText) signs += c >= 0x06D6 && c <= 0x06DC;
    for (const Text& w : wordsOf(v.row.Stops)) entries += w == u"|";
    // The small seen written on a sad (يبصط، بصطة، المصيطرون) is a letter mark, not a pause.
    size_t seenOnSad = 0;
    for (const Text& w : wordsOf(v.row.OthHafsText))
      seenOnSad += contains(w, u"\u0635\u06DC") || contains(w, u"\u0635\u064E\u06DC");
    ASSERT_EQ(entries, signs - seenOnSad) << v.sura << ":" << v.row.Ayah;
  }
}

// A table entry that no word of the text uses is dead (a mark order or a spelling that the
// text does not have) and hides a word the rules then get wrong.
TEST(ExceptionTables, EveryEntryIsUsedByTheText) {
  std::vector<Text> printedWords, letterWords;
  for (const auto& v : readAllVerses(verseDatabasePath())) {
    auto words = wordsOf(v.row.OthHafsText);
    words.pop_back();
    for (const Text& w : words) {
      Text bare;
      for (char16_t c : w)
        if (!(c >= 0x06D6 && c <= 0x06DB) && c != 0x06DE && c != 0x06E9) bare.push_back(c);
      printedWords.push_back(canonicalMarks(bare));
      letterWords.push_back(lettersOf(w));
    }
  }
  for (const auto& r : respellings()) {
    Text key = canonicalMarks(r.printed);
    bool used = std::any_of(printedWords.begin(), printedWords.end(), [&](const Text& w) {
      size_t at = w.find(key);
      if (at == Text::npos) return false;
      if (r.where == Where::Start) return at == 0;
      if (r.where == Where::End) return at + key.size() == w.size();
      if (r.where == Where::Whole) return key.size() == w.size();
      return true;
    });
    EXPECT_TRUE(used) << "respelling of " << toUtf8(r.printed);
  }
  for (const char16_t* w : wawWithoutAlefWords())
    EXPECT_NE(std::find(letterWords.begin(), letterWords.end(), Text(w)), letterWords.end()) << toUtf8(w);
  for (const char16_t* stem : stemsWithoutAlef()) {
    Text letters = removeAll(stem, u"\u0670");
    bool used = std::any_of(letterWords.begin(), letterWords.end(), [&](const Text& w) { return contains(w, letters); });
    EXPECT_TRUE(used) << toUtf8(stem);
  }
}

}  // namespace
}  // namespace zeloran::testing
