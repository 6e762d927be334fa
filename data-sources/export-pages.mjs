// Writes "sura<TAB>verse<TAB>page" for every verse, from the Mushaf page data of
// quran-meta (Hafs, Madinah 604-page Mushaf). The verse database tool reads it.
import { writeFileSync } from 'node:fs';
import { meta, getAyahCountInSurah, findPage } from 'quran-meta/hafs';

const out = [];
for (let sura = 1; sura <= 114; sura++) {
  const count = getAyahCountInSurah(sura);
  for (let verse = 1; verse <= count; verse++) {
    out.push(`${sura}\t${verse}\t${findPage(sura, verse)}`);
  }
}
if (out.length !== 6236) throw new Error(`expected 6236 verses, got ${out.length}`);
writeFileSync(process.argv[2], out.join('\n') + '\n');
