/*
 * Holds the two lists of known mends, applies them to the suras in place, and scans the result for
 * anything else out of order. Mending is strict: each entry must match what it expects, or the
 * build stops with BuildError. Scanning is lenient: it changes nothing and gathers its findings as
 * lines for the caller to judge. The scan belongs after the mends, since it would otherwise report
 * faults the lists already cover.
 */
#include "tools/versedb/SourceFaults.h"

#include "verses/UthmaniScript.h"

namespace zeloran::versedb {
namespace {

using uthmani::isLetter;
using uthmani::isMark;

std::string ref(int sura, int verse) { return std::to_string(sura) + ":" + std::to_string(verse); }

// Takes the four hex digits from the highest down, with shifts of 12, 8, 4 and 0: a thin space
// gives 2, 0, 0, 9, so "U+2009".
std::string hex(char16_t c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "U+";
  for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kHex[(c >> shift) & 15]);
  return out;
}

}  // namespace

// The bad pieces are searched for by code unit, so an entry must give letters and marks in exactly
// the order the package stores them; the same word with two marks swapped would not be found.
const std::vector<TextMend>& textMends() {
  static const std::vector<TextMend> mends = {
      // فادّارأتم: a thin space splits the word before its last syllable, so the verse
      // reads as one word too many.
      {2, 72, u"\u0641\u064E\u0671\u062F\u0651\u064E\u0640\u0670\u0631\u064E\u2009\u0670\u0654\u062A\u064F\u0645\u06E1",
       u"\u0641\u064E\u0671\u062F\u0651\u064E\u0640\u0670\u0631\u064E\u0670\u0654\u062A\u064F\u0645\u06E1",
       "a thin space (U+2009) splits the word \u0641\u0627\u062F\u0627\u0631\u0623\u062A\u0645 in two"},
      // لَّوۡ مَا and وَمَا مِنَّآ are two words each in the Mushaf; a missing blank joins them.
      {15, 7, u"\u0644\u0651\u064E\u0648\u06E1\u0645\u064E\u0627", u"\u0644\u0651\u064E\u0648\u06E1 \u0645\u064E\u0627", "a missing blank joins the two words لو ما"},
      {37, 164, u"\u0648\u064E\u0645\u064E\u0627\u0645\u0650\u0646\u0651\u064E\u0627\u0653",
       u"\u0648\u064E\u0645\u064E\u0627 \u0645\u0650\u0646\u0651\u064E\u0627\u0653", "a missing blank joins the two words وما منا"},
  };
  return mends;
}

const std::vector<NameMend>& nameMends() {
  // The verse lookup compares the typed sura name exactly, so the names are the ones
  // writers type: standard spelling rather than the Mushaf's or a transcriber's.
  static const std::vector<NameMend> mends = {
      {14, u"ابراهيم", u"إبراهيم", "the hamza of the initial alef is missing"},
      {34, u"سبإ", u"سبأ", "the Mushaf spelling of the final hamza, where writers put it on an alef"},
      {76, u"الانسان", u"الإنسان", "the hamza of the alef is missing"},
      {78, u"النبإ", u"النبأ", "the Mushaf spelling of the final hamza, where writers put it on an alef"},
      {82, u"الإنفطار", u"الانفطار", "a hamza on a connecting alef"},
      {84, u"الإنشقاق", u"الانشقاق", "a hamza on a connecting alef"},
  };
  return mends;
}

// Works once on a given text: after a mend the bad piece is gone, so a second call would throw at
// the first entry. An exception midway leaves the earlier mends applied, and the suras should then
// be discarded.
std::vector<std::string> mendSources(std::vector<SourceSura>& suras) {
  std::vector<std::string> done;
  for (const auto& m : textMends()) {
    // Suras and verses are numbered from 1, the vectors from 0.
    Text& text = suras.at(m.sura - 1).verses.at(m.verse - 1);
    Text bad(m.bad);
    // The piece must occur exactly once. With no match there is nothing to mend, and with two it
    // would be unclear which one is meant; the second search starts one unit further on, so
    // overlapping matches count as well.
    size_t at = text.find(bad);
    if (at == Text::npos || text.find(bad, at + 1) != Text::npos)
      throw BuildError("the mend of verse " + ref(m.sura, m.verse) + " (" + m.fault +
                       ") no longer matches the text once: the source has changed, review the mends");
    // Bad and good pieces may differ in length: the one of 15:7 grows from 8 to 9 code units, the
    // one of 2:72 shrinks from 17 to 16.
    text.replace(at, bad.size(), m.good);
    done.push_back("verse " + ref(m.sura, m.verse) + ": " + m.fault);
  }
  for (const auto& m : nameMends()) {
    Text& name = suras.at(m.sura - 1).name;
    // Names are compared whole, unlike verses, so a name that is already right fails here too.
    if (name != m.bad)
      throw BuildError("the name mend of sura " + std::to_string(m.sura) + " (" + m.fault +
                       ") no longer matches: the source has changed, review the mends");
    name = m.good;
    done.push_back("sura " + std::to_string(m.sura) + " name " + toUtf8(m.bad) + " -> " + toUtf8(m.good) + ": " +
                   m.fault);
  }
  return done;
}

// Goes through the whole text without stopping, so one run shows all the findings. One spot can
// give several lines, for example a word that begins with a character that is neither letter nor
// mark.
std::vector<std::string> scanForFaults(const std::vector<SourceSura>& suras) {
  std::vector<std::string> faults;
  for (const auto& sura : suras) {
    for (char16_t c : sura.name)
      if (!isLetter(c) && c != u' ')
        faults.push_back("sura " + std::to_string(sura.number) + " name: unexpected character " + hex(c));
    if (sura.name.empty() || sura.name != trimBlanks(sura.name) || contains(sura.name, u"  "))
      faults.push_back("sura " + std::to_string(sura.number) + " name: empty or odd blanks");
    for (size_t v = 0; v < sura.verses.size(); ++v) {
      const Text& text = sura.verses[v];
      std::string at = "verse " + ref(sura.number, static_cast<int>(v + 1));
      // The test for an empty text comes first, because front() and back() may not be called on
      // one.
      if (text.empty() || text.front() == u' ' || text.back() == u' ')
        faults.push_back(at + ": empty, or a blank at an end");
      if (contains(text, u"  ")) faults.push_back(at + ": doubled blank");
      for (const Text& word : split(text, u" ")) {
        // Doubled blanks and blanks at an end give empty pieces. They are reported above, and
        // word[0] below needs at least one character.
        if (word.empty()) continue;
        // A word begins with a letter, or with the quarter sign before its letter.
        char16_t first = word[0] == uthmani::kRubElHizb && word.size() > 1 ? word[1] : word[0];
        // Here `first` is the second character when the quarter sign leads a longer word; a sign
        // standing alone is tested itself.
        if (!isLetter(first)) faults.push_back(at + ": a word begins with " + hex(first));
        // The split is at plain blanks only, so another kind of space stays inside its word and
        // has to pass this test.
        for (char16_t c : word)
          if (!isLetter(c) && !isMark(c)) faults.push_back(at + ": unexpected character " + hex(c));
      }
    }
  }
  return faults;
}

}  // namespace zeloran::versedb
