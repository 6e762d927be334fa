#include <gtest/gtest.h>

#include "search/SuraNames.h"
#include "support/TestEngine.h"
#include "verses/VerseDatabase.h"

namespace zeloran {
namespace {

std::vector<Text> storedNames() {
  VerseConnection db;
  db.open(testing::verseDatabasePath());
  return db.suraNames();
}

// A name the writer misspelt is answered with the names meant, the nearest first.
TEST(SuraNamesTest, AMisspeltNameOffersTheNamesMeantFirst) {
  const std::vector<Text> names = storedNames();
  ASSERT_EQ(names.size(), 114u);
  const struct {
    const char16_t* typed;
    const char16_t* first;
  } cases[] = {
      {u"البقره", u"البقرة"},      // ه for ة
      {u"بقرة", u"البقرة"},        // no "ال"
      {u"ال عمرن", u"آل عمران"},   // a letter left out, no hamza
      {u"يوسوف", u"يوسف"},         // a letter too many
      {u"الكهب", u"الكهف"},        // a letter wrong
      {u"الاخلاص", u"الإخلاص"},
      {u" المُلك ", u"الملك"},      // a mark and blanks
  };
  for (const auto& c : cases) {
    const std::vector<Text> nearest = nearestSuraNames(names, c.typed);
    ASSERT_EQ(nearest.size(), 3u) << toUtf8(c.typed);
    EXPECT_EQ(nearest.front(), c.first) << toUtf8(c.typed);
    for (const Text& n : nearest) EXPECT_NE(std::find(names.begin(), names.end(), n), names.end());
  }
  EXPECT_TRUE(nearestSuraNames(names, u"  ").empty());
  EXPECT_EQ(nearestSuraNames(names, u"البقره", 1), std::vector<Text>{u"البقرة"});
}

TEST(SuraNamesTest, EachSuraHasItsVerseCount) {
  VerseConnection db;
  db.open(testing::verseDatabasePath());
  EXPECT_EQ(db.verseCount(u"الفاتحة"), 7);
  EXPECT_EQ(db.verseCount(u"البقرة"), 286);
  EXPECT_EQ(db.verseCount(u"الناس"), 6);
  EXPECT_EQ(db.verseCount(u"الفلانية"), 0);
}

}  // namespace
}  // namespace zeloran
