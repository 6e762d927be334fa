/*
 * Runs the build in a fixed order: the verse text is read, mended and scanned first, because the
 * page and glyph readers check their verse references against it. Rows are then made from the
 * mended text together with an unmended copy, and writing comes last. The summary gathered on the
 * way serves twice: it goes back to the caller and its mends and glyph count are turned into
 * entries of the meta table.
 */
#include "tools/versedb/BuildDatabase.h"

#include "tools/versedb/DatabaseWriter.h"
#include "tools/versedb/SourceFaults.h"

namespace zeloran::versedb {
namespace {

constexpr const char* kTextPackage = "quran-json";
constexpr const char* kPagePackage = "quran-meta";

MetaEntries metaEntries(const std::vector<PackageInfo>& packages, const BuildSummary& summary) {
  MetaEntries meta;
  for (const auto& p : packages) {
    meta.emplace_back("source." + p.name + ".version", p.version);
    meta.emplace_back("source." + p.name + ".license", p.license);
    meta.emplace_back("source." + p.name + ".integrity", p.integrity);
  }
  meta.emplace_back("credit.text",
                    "Verse text: the npm package quran-json by Risan Bagja Pradana "
                    "(https://github.com/risan/quran-json), licence CC-BY-4.0 by its package metadata and "
                    "CC BY-SA 4.0 by its LICENSE.txt (this adaptation follows the latter), Uthmani text of the "
                    "Noble Qur'an Encyclopedia (https://quranenc.com); mended as the mend entries say.");
  meta.emplace_back("credit.pages", "Mushaf pages: the npm package quran-meta by Huseyn Guliyev, MIT licence.");
  meta.emplace_back("columns.Imla_Stops", "plain orthography made from OthHafsText by the Zeloran converter");
  meta.emplace_back("columns.OthManiHand", summary.handVerses ? "glyph text file given to the build" : "none given");
  meta.emplace_back("verse_sha256",
                    "SHA-256 of each verse's UTF-8 text: source_sha256 of the package text as published, "
                    "text_sha256 of OthHafsText as stored");
  // Numbered from 1 in the order mendSources reports them, verse mends before name mends: mend.1
  // to mend.3 are verses, mend.4 to mend.9 names.
  for (size_t i = 0; i < summary.mends.size(); ++i)
    meta.emplace_back("mend." + std::to_string(i + 1), summary.mends[i]);
  return meta;
}

}  // namespace

BuildSummary buildVerseDatabase(const BuildInputs& in) {
  std::vector<SourceSura> original = readQuranJson(in.quran);
  // A full copy, since mendSources changes its argument in place while the source digests need the
  // verses as they were read.
  std::vector<SourceSura> suras = original;
  BuildSummary summary;
  summary.mends = mendSources(suras);
  // Scanned after mending, so a fault found here is one the lists do not cover. The faults are
  // joined into one message instead of stopping at the first.
  if (auto faults = scanForFaults(suras); !faults.empty()) {
    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    throw BuildError("the Quran text " + in.quran.string() + " has faults that no mend covers:" + all);
  }
  auto pages = readPages(in.pages, suras);
  std::map<VerseKey, Text> hand;
  if (in.hand) hand = readHand(*in.hand, suras);
  auto packages = readPackageLock(in.packageLock, {kTextPackage, kPagePackage});
  auto rows = makeVerseRows(suras, original, pages, hand);
  summary.verses = rows.size();
  // Has to be set before metaEntries runs, which reads it: zero, also from a glyph file without
  // entries, gives "none given".
  summary.handVerses = hand.size();
  writeDatabase(in.out, rows, metaEntries(packages, summary));
  return summary;
}

}  // namespace zeloran::versedb
