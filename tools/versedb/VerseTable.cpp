/*
 * Joins the mended text, the page numbers and the optional glyph text into one row per verse, and
 * derives the remaining columns from the mended verse. The unmended text travels along in each row
 * so that its digest can be recorded later.
 */
#include "tools/versedb/VerseTable.h"

#include "verses/PlainOrthography.h"

namespace zeloran::versedb {

// Shifts each digit by its distance from 0, so 255 becomes U+0662 U+0665 U+0665. The number must
// not be negative, as a minus sign would be shifted as well.
Text arabicIndicNumber(int number) {
  Text digits = decimal(number);
  for (char16_t& c : digits) c = static_cast<char16_t>(u'\u0660' + (c - u'0'));
  return digits;
}

// Pads on the left to three digits: 7 gives QCF_P007, 42 gives QCF_P042, 604 stays as it is.
Text pageFontName(int page) {
  Text digits = decimal(page);
  while (digits.size() < 3) digits.insert(digits.begin(), u'0');
  return u"QCF_P" + digits;
}

std::vector<VerseRow> makeVerseRows(const std::vector<SourceSura>& mended, const std::vector<SourceSura>& original,
                                    const std::map<VerseKey, int>& pages, const std::map<VerseKey, Text>& hand) {
  std::vector<VerseRow> rows;
  rows.reserve(kVerseCount);
  for (const auto& sura : mended) {
    for (size_t i = 0; i < sura.verses.size(); ++i) {
      VerseKey key{sura.number, static_cast<int>(i + 1)};
      VerseRow row;
      row.sura = sura.number;
      row.sorah = sura.name;
      row.Ayah = key.second;
      Text number = arabicIndicNumber(key.second);
      row.OthHafsText = sura.verses[i] + u" " + number;
      // at() throws for a verse without a page; readPages has already made sure that each one has
      // an entry.
      row.OthManiFont = pageFontName(pages.at(key));
      // A verse without glyph text keeps the empty string.
      if (auto h = hand.find(key); h != hand.end()) row.OthManiHand = h->second;
      row.Imla = imlaOfVerse(sura.verses[i]);
      row.Stops = stopsOfVerse(sura.verses[i], number);
      // Both lists share their indexes because mends alter texts in place and neither add nor
      // remove verses.
      row.sourceText = original[sura.number - 1].verses[i];
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

}  // namespace zeloran::versedb
