// What a reader expects the word search to find, run as the search runs it on the built
// database: the typed text padded with blanks; with hamza folding, over the whole table.
#include <gtest/gtest.h>

#include <set>

#include "support/TestEngine.h"
#include "verses/VerseDatabase.h"
#include "versedb/VerseRows.h"

namespace zeloran::testing {
namespace {

using Found = std::set<std::pair<Text, int>>;

Text foldAlef(TextView t) {
  Text s = replaceAll(t, u"أ", u"ا");
  s = replaceAll(s, u"إ", u"ا");
  return replaceAll(s, u"آ", u"ا");
}

Found foldedScan(TextView typed) {
  Text needle = u" " + foldAlef(typed) + u" ";
  VerseConnection db;
  db.open(verseDatabasePath());
  Found found;
  db.wholeTableScan([&](const VerseRowView& row) {
    if (contains(foldAlef(row.Imla), needle)) found.insert({Text(row.sorah), row.Ayah});
  });
  return found;
}

Found wordQuery(TextView typed) {
  VerseConnection db;
  db.open(verseDatabasePath());
  Found found;
  for (const auto& r : db.wordQuery(u" " + Text(typed) + u" ")) found.insert({r.sorah, r.Ayah});
  return found;
}

// The verses whose printed text has the given word sequence, read by letters alone (marks
// and signs dropped): what a reader finds by looking, independent of the plain text.
Found printedVersesWith(std::vector<Text> letters) {
  Found found;
  for (const auto& v : readAllVerses(verseDatabasePath())) {
    std::vector<Text> words;
    for (const Text& w : wordsOf(v.row.OthHafsText)) words.push_back(lettersOf(w));
    for (size_t k = 0; k + letters.size() <= words.size(); ++k)
      if (std::equal(letters.begin(), letters.end(), words.begin() + static_cast<long>(k)))
        found.insert({v.row.sorah, v.row.Ayah});
  }
  return found;
}

struct Expectation {
  const char16_t* typed;
  std::vector<Text> printedLetters;  // the same words as the Mushaf spells them
};

TEST(WordSearch, FindsTheVersesAReaderExpects) {
  const Expectation cases[] = {
      {u"الصلاة", {u"الصلوة"}},
      {u"الرحمن", {u"الرحمن"}},
      {u"ذلك", {u"ذلك"}},
      {u"أولئك", {u"أولئك"}},
      {u"السماوات", {u"السموت"}},
      {u"يا أيها الذين آمنوا", {u"يأيها", u"الذين", u"ءامنوا"}},
  };
  for (const auto& c : cases) {
    Found expected = printedVersesWith(c.printedLetters);
    ASSERT_FALSE(expected.empty()) << toUtf8(c.typed);
    EXPECT_EQ(foldedScan(c.typed), expected) << toUtf8(c.typed);
    EXPECT_EQ(wordQuery(c.typed), expected) << toUtf8(c.typed) << " without folding";
  }
}

TEST(WordSearch, WellKnownCountsAndVerses) {
  Found believers = foldedScan(u"يا أيها الذين آمنوا");
  EXPECT_EQ(believers.size(), 89u);
  EXPECT_TRUE(believers.count({u"البقرة", 153}));
  EXPECT_TRUE(believers.count({u"الحجرات", 1}));
  EXPECT_TRUE(foldedScan(u"الصلاة").count({u"البقرة", 3}));
  EXPECT_TRUE(foldedScan(u"الرحمن").count({u"الفاتحة", 1}));  // its first word found as a whole word
  EXPECT_TRUE(foldedScan(u"السماوات").count({u"البقرة", 255}));
  EXPECT_TRUE(foldedScan(u"أولئك").count({u"البقرة", 5}));
  // Typed with or without its hamza, أولئك finds the same verses once folded.
  EXPECT_EQ(foldedScan(u"اولئك"), foldedScan(u"أولئك"));
}

TEST(WordSearch, FirstAndLastWordsAreWholeWords) {
  EXPECT_TRUE(foldedScan(u"ذلك").count({u"البقرة", 2}));      // first word of 2:2
  EXPECT_TRUE(foldedScan(u"العظيم").count({u"البقرة", 255}));  // last word of 2:255
}

}  // namespace
}  // namespace zeloran::testing
