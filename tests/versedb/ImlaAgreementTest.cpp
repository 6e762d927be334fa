// Measures the plain-orthography column against an independent plain text of suras 1-20.
// The reference sits outside the repository and is read here only, to measure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>

#include "support/TestEngine.h"
#include "versedb/VerseRows.h"

namespace zeloran::testing {
namespace {

using Words = std::vector<Text>;

// An empty word also counts as a sign, as the loop finds nothing against it.
bool isSignWord(TextView w) {
  for (char16_t c : w)
    if (c < 0x06D6 || c > 0x06ED) return false;
  return true;
}

// The reference verse made comparable: its pause signs and the basmala that opens the first
// verse of every sura but 1 and 9 dropped, and the three spellings the search normaliser
// produces applied.
Words comparableReference(int sura, int verse, TextView text) {
  Words words;
  for (Text& w : wordsOf(text))
    if (!isSignWord(w)) words.push_back(std::move(w));
  static const Words basmala = wordsOf(u"بسم الله الرحمن الرحيم");
  // The length is tested first because std::equal reads four words from the verse whatever its
  // size. Suras 1 and 9 are left out: in 1 the basmala is the verse itself, and 9 does not open
  // with one.
  if (verse == 1 && sura != 1 && sura != 9 && words.size() >= 4 &&
      std::equal(basmala.begin(), basmala.end(), words.begin()))
    words.erase(words.begin(), words.begin() + 4);
  Text joined = join(words, u" ");
  joined = replaceAll(joined, u"السموات", u"السماوات");
  joined = replaceAll(joined, u"أإذا", u"أئذا");
  joined = replaceAll(joined, u"ؤو", u"ئؤ");
  return wordsOf(joined);
}

std::map<std::pair<int, int>, Words> readReference() {
  std::ifstream in(std::filesystem::path(ZELORAN_REFERENCE_DIR) / "tanzil-simple-clean-suras-1-20.txt");
  std::map<std::pair<int, int>, Words> out;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    // A line reads sura|verse|text: in one that starts 2|255| the bars are at 1 and 5, and the
    // middle field is 3 characters from 2. Without a bar, a is npos, a + 1 wraps to 0 and b is
    // npos too, so the line is skipped.
    size_t a = line.find('|'), b = line.find('|', a + 1);
    if (b == std::string::npos) continue;
    int sura = std::stoi(line.substr(0, a)), verse = std::stoi(line.substr(a + 1, b - a - 1));
    out[{sura, verse}] = comparableReference(sura, verse, fromUtf8(line.substr(b + 1)));
  }
  return out;
}

// Longest common subsequence by words, so one missing word does not put the rest out of step: a b
// c d against a c d gives 3, where a comparison by position gives 1.
size_t commonWords(const Words& a, const Words& b) {
  std::vector<std::vector<size_t>> lcs(a.size() + 1, std::vector<size_t>(b.size() + 1, 0));
  for (size_t i = 1; i <= a.size(); ++i)
    for (size_t j = 1; j <= b.size(); ++j)
      lcs[i][j] = a[i - 1] == b[j - 1] ? lcs[i - 1][j - 1] + 1 : std::max(lcs[i - 1][j], lcs[i][j - 1]);
  return lcs[a.size()][b.size()];
}

TEST(ImlaAgreement, MatchesTheReferenceOnSuras1To20) {
  auto reference = readReference();
  // Stops on a missing or cut-off file, before an empty map could lead to a division by zero
  // below.
  ASSERT_GT(reference.size(), 2000u) << "reference sample missing under " << ZELORAN_REFERENCE_DIR;
  bool show = std::getenv("ZELORAN_SHOW_DISAGREEMENTS") != nullptr;
  size_t words = 0, wordsAgreeing = 0, verses = 0, versesAgreeing = 0;
  for (const auto& v : readAllVerses(verseDatabasePath())) {
    auto ref = reference.find({v.sura, v.row.Ayah});
    if (ref == reference.end()) continue;
    Words ours = wordsOf(v.row.Imla);
    ++verses;
    // The rate is taken over the reference words, so an extra word of ours does not lower it; it
    // does make the verse unequal.
    words += ref->second.size();
    wordsAgreeing += commonWords(ref->second, ours);
    if (ours == ref->second) ++versesAgreeing;
    else if (show)
      std::cout << v.sura << ":" << v.row.Ayah << "\n  ref  " << toUtf8(join(ref->second, u" ")) << "\n  ours "
                << toUtf8(join(ours, u" ")) << "\n";
  }
  ASSERT_EQ(verses, reference.size()) << "every reference verse has a row";
  double wordRate = 100.0 * wordsAgreeing / words, verseRate = 100.0 * versesAgreeing / verses;
  std::cout << "Imla agreement, suras 1-20: words " << wordsAgreeing << "/" << words << " (" << wordRate
            << "%), verses " << versesAgreeing << "/" << verses << " (" << verseRate << "%)\n";
  EXPECT_GE(wordRate, 99.5);
  EXPECT_GE(verseRate, 97.0);
}

}  // namespace
}  // namespace zeloran::testing
