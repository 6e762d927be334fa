#include "verses/PlainOrthographyExceptions.h"

#include <algorithm>
#include <array>

#include "verses/UthmaniScript.h"

namespace zeloran {
namespace {

// The printed text does not always put a letter's marks in the same order (fatha before
// shadda or after it); matching is done on the marks of each letter sorted.
Text sortedMarks(TextView word) {
  Text out(word);
  size_t start = 0;
  for (size_t i = 0; i <= out.size(); ++i) {
    if (i == out.size() || uthmani::isCarrier(out[i])) {
      if (start < i) std::sort(out.begin() + static_cast<long>(start), out.begin() + static_cast<long>(i));
      start = i + 1;
    }
  }
  return out;
}

// Printed spellings that the rules would read wrongly, with the spelling to read instead.
const std::array<Respelling, 13> kRespellings = {{
    // الليل: the Mushaf writes the article's lam and the noun's own as one lam with shadda.
    {u"ٱلَّيۡل", u"ٱللَّيۡل", Where::Anywhere},
    // اللذان، اللذين: the dual relative, written the same way (the plural الذين has one lam).
    {u"ٱلَّذَانِ", u"ٱللَّذَانِ", Where::Anywhere},
    {u"ٱلَّذَيۡنِ", u"ٱللَّذَيۡنِ", Where::Anywhere},
    // فاسأل، واسألوا: the imperative of سأل loses its connecting alef after و and ف.
    {u"فَسۡـَٔ", u"فَٱسۡـَٔ", Where::Start},
    {u"وَسۡـَٔ", u"وَٱسۡـَٔ", Where::Start},
    // يحيي، نحيي، أحيي، لمحيي: before a connecting alef the Mushaf writes one ya for two.
    {u"ُحۡيِ", u"ُحۡيِي", Where::End},
    // ييأس، تيأسوا، استيأس: the root ي ء س keeps its hamza on an alef after the ya sakin.
    {u"يۡـَٔس", u"يۡأَس", Where::Anywhere},
    // ليسوءوا: the Mushaf writes one waw for the root's waw and the plural's.
    {u"لِيَسُـُٔواْ", u"لِيَسُوٓءُواْ", Where::Whole},
    // يا ابن أم: the vocative, ابن and أم written as one word.
    {u"يَبۡنَؤُمَّ", u"يَٰٱبۡنَ أُمَّ", Where::Whole},
    // أقصى، الأقصى: the final alef maksura written as an alef.
    {u"أَقۡصَا", u"أَقۡصَىٰ", Where::Anywhere},
    // لدى: the same, in لَدَا ٱلۡبَابِ.
    {u"لَدَا", u"لَدَىٰ", Where::Whole},
    // الأيكة: the Mushaf leaves out the article's alef and the hamza's alef.
    {u"لۡـَٔيۡكَةِ", u"ٱلۡأَيۡكَةِ", Where::Whole},
    // بأيكم: the Mushaf writes a second ya that standard spelling does not.
    {u"بِأَييِّكُمُ", u"بِأَيِّكُمُ", Where::Whole},
}};

// Words whose final waw is the root's (a singular verb: يدعو، يتلو) or a plural's in a
// construct (أولو، ملاقو، بنو): the Mushaf gives them the silent alef of the plural verb,
// standard spelling does not. Only a long u counts: بَنَوۡاْ (they built) keeps its alef.
// Letters only, as printed, after a conjunction و or ف; a lam of emphasis stays part of
// the entry (a lam of command makes وليعفوا a plural).
const std::array<const char16_t*, 27> kWawWithoutAlef = {
    u"أدعوا", u"يدعوا", u"ندعوا", u"أندعوا",          // دعا
    u"يتلوا", u"تتلوا", u"نتلوا", u"سأتلوا",          // تلا
    u"أشكوا", u"تبلوا", u"ترجوا", u"يرجوا",           // شكا، بلا، رجا
    u"يمحوا", u"يربوا", u"يعفوا",                     // محا، ربا، عفا
    u"أولوا", u"ملقوا", u"باسطوا", u"صالوا", u"لصالوا",  // construct plurals
    u"كاشفوا", u"لتاركوا", u"لذائقوا", u"مرسلوا", u"مهلكوا", u"ناكسوا", u"بنوا",
};

// Stems that standard spelling writes without the alef of their long a; U+0670 marks it.
const std::array<const char16_t*, 9> kStemsWithoutAlef = {
    u"هٰذ",    // هذا، هذه، هذان، هذين
    u"هٰكذ",   // أهكذا
    u"ذٰلك",   // ذلك، ذلكم، ذلكما، كذلك
    u"لٰكن",   // لكن، ولكن، لكنا
    u"ولٰئك",  // أولئك
    u"هٰؤلا",  // هؤلاء
    u"إلٰه",   // إله، إلهكم، إلهين
    u"ءلٰه",   // أإله: the same after the question's hamza
    u"رحمٰن",  // الرحمن
};

}  // namespace

std::span<const Respelling> respellings() { return kRespellings; }
std::span<const char16_t* const> wawWithoutAlefWords() { return kWawWithoutAlef; }
std::span<const char16_t* const> stemsWithoutAlef() { return kStemsWithoutAlef; }

Text canonicalMarks(TextView word) { return sortedMarks(word); }

Text respelled(TextView word) {
  Text w = canonicalMarks(word);
  for (const auto& r : kRespellings) {
    Text printed = canonicalMarks(r.printed);
    size_t at = w.find(printed);
    if (at == Text::npos) continue;
    if (r.where == Where::Start && at != 0) continue;
    if (r.where == Where::Whole && printed.size() != w.size()) continue;
    if (r.where == Where::End && at + printed.size() != w.size()) continue;
    w.replace(at, printed.size(), canonicalMarks(r.standard));
  }
  return w;
}

bool wawTakesNoAlef(TextView letters) {
  auto listed = [](TextView w) {
    return std::any_of(kWawWithoutAlef.begin(), kWawWithoutAlef.end(), [&](const char16_t* e) { return w == e; });
  };
  bool conjunction = !letters.empty() && (letters[0] == u'\u0648' || letters[0] == u'\u0641');
  return listed(letters) || (conjunction && listed(letters.substr(1)));
}

bool omitsDaggerAlef(TextView skeleton, size_t dagger) {
  for (TextView stem : kStemsWithoutAlef) {
    size_t mark = stem.find(u'\u0670');
    if (dagger < mark || dagger - mark + stem.size() > skeleton.size()) continue;
    if (skeleton.substr(dagger - mark, stem.size()) == stem) return true;
  }
  return false;
}

}  // namespace zeloran
