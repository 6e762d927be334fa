#include "verses/PlainOrthography.h"

#include <algorithm>
#include <vector>

#include "verses/PlainOrthographyExceptions.h"
#include "verses/UthmaniScript.h"

namespace zeloran {
namespace {

using namespace uthmani;

// A one-letter prefix with its own short vowel: وَ فَ كَ سَ أَ (the question), بِ، لِ or لَ.
// A shadda is allowed on the first letter only, where it marks the merging with the word before.
bool isProclitic(const Unit& p, bool first) {
  Vowel v = p.vowel();
  if (p.tanween() || (p.has(kShadda) && !first)) return false;
  switch (p.base) {
    case kWaw: case kFa: case kKaf: case kSeen: case kAlefHamza: return v == Vowel::Fatha;
    case kBa: return v == Vowel::Kasra;
    case kLam: return v == Vowel::Kasra || v == Vowel::Fatha;
    default: return false;
  }
}

// True when everything before unit i is prefixes (the interrogative, a conjunction, a
// preposition, the article), so that a hamza at i begins its word as standard spelling sees it.
bool startsStem(const Units& u, size_t i) {
  size_t k = 0;
  // The article: "ٱل", or after لِ/لَ a lam sakin whose alef the Mushaf drops (لِلۡإِيمَٰنِ).
  auto articleAt = [&](size_t p) {
    if (p + 2 == i && (u[p].base == kAlefWasla || u[p].base == kAlef) && u[p + 1].base == kLam) return true;
    return p + 1 == i && p > 0 && u[p - 1].base == kLam && u[p].base == kLam && u[p].vowel() == Vowel::Sukun;
  };
  while (k < i) {
    if (articleAt(k)) return true;
    if (k >= 3 || !isProclitic(u[k], k == 0)) return false;
    ++k;
  }
  return true;
}

// What a hamza hears before it: a short vowel, a sukun, a long vowel, a ya (long i or ya
// sakin) or a waw sakin.
enum class Before { Start, Fatha, Damma, Kasra, Sukun, LongA, LongU, Ya, WawSakin };

Before soundBefore(const Units& u, size_t i) {
  if (i == 0) return Before::Start;
  const Unit& p = u[i - 1];
  Vowel v = p.vowel();
  if (p.has(kDaggerAlef) || (p.base == kAlef && !p.silent())) return Before::LongA;
  if (p.base == kYa && (v == Vowel::None || v == Vowel::Sukun)) return Before::Ya;
  if (p.base == kWaw && v == Vowel::Sukun) return Before::WawSakin;
  if (p.base == kWaw && v == Vowel::None) return Before::LongU;
  switch (v) {
    case Vowel::Fatha: return Before::Fatha;
    case Vowel::Damma: return Before::Damma;
    case Vowel::Kasra: return Before::Kasra;
    default: return Before::Sukun;
  }
}

// Letters that do not join the letter after them.
bool joinsNoFurther(char16_t c) {
  return c == kAlef || c == kAlefHamza || c == kAlefHamzaBelow || c == kAlefMadda || c == kDal || c == kDhal ||
         c == kRa || c == kZain || c == kWaw || c == kWawHamza || c == kHamza;
}

// The seat of a hamza that does not begin its stem, by the standard rules. Inside the word: a
// kasra on it or before it (or a ya before it) gives ئ; after a long a or u or a waw sakin it
// stands on the line; then a damma gives ؤ, else أ. At the end: after a sukun or a long vowel
// on the line, else on the letter of the vowel before it.
char16_t hamzaSeat(const Units& u, size_t i, bool final) {
  Vowel own = u[i].vowel();
  Before before = soundBefore(u, i);
  // Before the alef of a fathatan the hamza counts as final; after a sukun it sits on a ya
  // when the letter before joins it (شَيۡـٔٗا، خِطۡـٔٗا) and on the line when not (جُزۡءٗا، سُوٓءًا).
  bool tanweenAlef = i + 2 == u.size() && u[i].tanweenFatha() && u[i + 1].base == kAlef;
  if (tanweenAlef && (before == Before::Sukun || before == Before::Ya))
    return joinsNoFurther(u[i - 1].base) ? kHamza : kYaHamza;
  if (final || tanweenAlef) {
    switch (before) {
      case Before::Fatha: return kAlefHamza;
      case Before::Damma: return kWawHamza;
      case Before::Kasra: return kYaHamza;
      default: return kHamza;
    }
  }
  if (own == Vowel::Kasra || before == Before::Kasra || before == Before::Ya) return kYaHamza;
  if (before == Before::LongA || before == Before::LongU || before == Before::WawSakin) return kHamza;
  if (own == Vowel::Damma || before == Before::Damma) return kWawHamza;
  return kAlefHamza;
}

bool lastLetter(const Units& u, size_t i) {
  for (size_t k = i + 1; k < u.size(); ++k) {
    const Unit& n = u[k];
    if (n.base == kTatweel && !n.hamzaCarrier() && !n.has(kDaggerAlef)) continue;
    if (n.base == kSmallWaw || n.base == kSmallYa) continue;
    if (n.silent()) continue;
    return false;
  }
  return true;
}

bool isLongAlefBefore(const Units& u, size_t i) { return soundBefore(u, i) == Before::LongA; }

class Converter {
 public:
  explicit Converter(Units units) : u_(std::move(units)), daggerAt_(u_.size(), 0) {
    // The word's letters, with a dagger mark after each letter that carries one, for the
    // stems that drop it.
    for (size_t k = 0; k < u_.size(); ++k) {
      const Unit& x = u_[k];
      if (isLetter(x.base)) {
        skeleton_.push_back(x.base == kAlefWasla ? kAlef : x.base);
        letters_.push_back(skeleton_.back());
      }
      if (x.has(kDaggerAlef)) {
        daggerAt_[k] = skeleton_.size();
        skeleton_.push_back(kDaggerAlef);
      }
    }
  }

  Text run() {
    for (i_ = 0; i_ < u_.size(); ++i_) unit();
    return out_;
  }

 private:
  const Unit& cur() const { return u_[i_]; }
  const Unit* next() const { return i_ + 1 < u_.size() ? &u_[i_ + 1] : nullptr; }

  // Dagger alef: the long a that the Mushaf writes small. Standard spelling writes it as an
  // alef except in the few words that never took one (ذلك، هذا، لكن، الرحمن ...).
  void daggerAlef() {
    // فَٱدَّٰرَٰٔتُمۡ: a dagger alef carrying a hamza is an alef-hamza.
    if (cur().has(kHamzaAbove) && cur().base != kTatweel) out_.push_back(kAlefHamza);
    else if (!omitsDaggerAlef(skeleton_, daggerAt_[i_])) out_.push_back(kAlef);
  }

  void hamza() {
    const Unit& h = cur();
    const Unit* n = next();
    // A plain fatha and an alef (or a dagger alef on a tatweel: بُرَءَـٰٓؤُاْ) make a long a;
    // a tanween and its alef do not.
    bool longAUnit = n && ((n->base == kAlef && !n->silent() && !n->has(kEasedHamza)) ||
                           (n->base == kTatweel && n->has(kDaggerAlef)));
    bool alefFollows = longAUnit && h.has(kFatha) && !h.tanweenFatha();
    bool longA = h.has(kDaggerAlef) || alefFollows;
    if (startsStem(u_, i_)) {
      if (longA) {
        out_.push_back(kAlefMadda);
        if (alefFollows) ++i_;
      } else {
        out_.push_back(h.vowel() == Vowel::Kasra ? kAlefHamzaBelow : kAlefHamza);
      }
      return;
    }
    // رَءَا، وَنَـَٔا، تَرَـٰٓءَا: the final alef of these verbs is an alef maksura (a dual's,
    // as in تَبَوَّءَا, is not: its stem is longer).
    if (alefFollows && next()->base == kAlef && i_ + 2 == u_.size() &&
        (stemLettersBefore(i_) <= 1 || isLongAlefBefore(u_, i_))) {
      char16_t seat = isLongAlefBefore(u_, i_) ? kHamza : kAlefHamza;
      out_.push_back(seat);
      out_.push_back(kAlefMaksura);
      ++i_;
      return;
    }
    char16_t seat = hamzaSeat(u_, i_, lastLetter(u_, i_));
    // سَوۡءَٰتِهِمَا: after a waw sakin a hamza with a long a is written آ.
    if (longA && seat == kHamza && soundBefore(u_, i_) == Before::WawSakin) seat = kAlefHamza;
    if (longA && seat == kAlefHamza) {
      out_.push_back(kAlefMadda);
      if (alefFollows) ++i_;
      return;
    }
    out_.push_back(seat);
    if (h.has(kDaggerAlef)) out_.push_back(kAlef);
    if (seat == kAlefHamza) skipTanweenAlef();
  }

  // خَطَـٔٗا، مُتَّكَـٔٗا: the alef of a fathatan is not written after an alef-hamza.
  void skipTanweenAlef() {
    const Unit* n = next();
    if (cur().tanweenFatha() && n && n->base == kAlef && !n->silent() && i_ + 2 == u_.size()) ++i_;
  }

  // Letters of the word before unit i, prefixes not counted.
  size_t stemLettersBefore(size_t i) const {
    size_t k = 0;
    while (k < i && isProclitic(u_[k], k == 0)) ++k;
    return i - k;
  }

  void unit() {
    const Unit& c = cur();
    if (c.hamzaCarrier()) {
      hamza();
      smallLetters();
      return;
    }
    switch (c.base) {
      case kTatweel:
        if (c.has(kDaggerAlef)) daggerAlef();
        break;
      case kAlefWasla:
        out_.push_back(kAlef);
        break;
      case kAlef:
        alef();
        break;
      case kWaw:
        waw();
        break;
      case kYa:
        ya();
        break;
      case kAlefMaksura:
        out_.push_back(lastLetter(u_, i_) ? kAlefMaksura : kAlef);
        break;
      case kSmallWaw:
      case kSmallYa:
        smallLetter();
        break;
      case kAlefHamza:
        if (c.has(kMadda) || c.has(kDaggerAlef)) {
          out_.push_back(kAlefMadda);  // ٱلۡأٓخِرَةِ، ءَأَٰلِهَتُنَا: hamza and long a, written آ
        } else if (lastLetter(u_, i_) && soundBefore(u_, i_) == Before::LongU) {
          out_.push_back(kHamza);  // تَبُوٓأَ، لَتَنُوٓأُ: a final hamza after a long u stands on the line
        } else {
          out_.push_back(kAlefHamza);
          skipTanweenAlef();
        }
        break;
      case kAlefHamzaBelow:
        // مَلَإِيْهِۦ: inside a word a hamza with kasra sits on a ya; at the start of a stem
        // and at the end (ٱلۡمَلَإِ) the Mushaf's alef stays.
        out_.push_back(!startsStem(u_, i_) && !lastLetter(u_, i_) ? kYaHamza : kAlefHamzaBelow);
        break;
      case kWawHamza:
        wawHamza();
        break;
      case kSad:
        out_.push_back(c.has(kSmallHighSeen) ? kSeen : kSad);
        if (c.has(kDaggerAlef)) daggerAlef();
        break;
      case kLam:
        out_.push_back(kLam);
        // ٱلَّٰتِي، ٱلَّـٰٓـِٔي: the article's lam and the word's own lam, written as one.
        if (c.has(kShadda) && i_ > 0 && u_[i_ - 1].base == kAlefWasla && longAAfter()) out_.push_back(kLam);
        if (c.has(kDaggerAlef)) daggerAlef();
        break;
      default:
        out_.push_back(c.base);
        if (c.has(kDaggerAlef)) daggerAlef();
    }
    smallLetters();
  }

  bool longAAfter() const {
    const Unit* n = next();
    return cur().has(kDaggerAlef) || (n && n->base == kTatweel && n->has(kDaggerAlef));
  }

  // Letters the Mushaf writes small above a letter: they are written in full.
  void smallLetters() {
    if (cur().has(kSmallHighYa)) out_.push_back(kYa);
    if (cur().has(kSmallHighNoon)) out_.push_back(kNoon);
  }

  void alef() {
    const Unit& c = cur();
    if (c.has(kEasedHamza)) {  // ءَا۬عۡجَمِيّٞ: the second hamza of أأعجمي, read eased
      out_.push_back(kAlefHamza);
      return;
    }
    if (c.silent()) {
      const Unit* p = i_ > 0 ? &u_[i_ - 1] : nullptr;
      const Unit* n = next();
      // The alef after the plural waw stays (كفروا); after a waw with fatha it is the
      // Mushaf's alef after a verb's own waw (نَبۡلُوَاْ) and goes, as every other silent
      // alef does (لَأَاْذۡبَحَنَّهُۥ، ثَمُودَاْ), except in مائة.
      bool pluralWaw = p && (p->base == kWaw || p->base == kSmallWaw) && p->vowel() != Vowel::Fatha &&
                       !p->has(kDaggerAlef);
      bool longU = pluralWaw && i_ >= 2 && u_[i_ - 2].vowel() == Vowel::Damma;
      bool hundred = n && n->base == kYaHamza;
      if ((pluralWaw && !(longU && wawTakesNoAlef(letters_))) || hundred) out_.push_back(kAlef);
      return;
    }
    // ٱلرِّبَوٰاْ: the alef after a waw that stands for an alef.
    if (i_ > 0 && isWawOfAlef(u_[i_ - 1])) return;
    out_.push_back(kAlef);
    if (c.has(kDaggerAlef)) daggerAlef();
  }

  static bool isWawOfAlef(const Unit& w) { return w.base == kWaw && w.has(kDaggerAlef) && w.vowel() == Vowel::None; }

  void waw() {
    const Unit& c = cur();
    if (isWawOfAlef(c)) {  // ٱلصَّلَوٰةَ، ٱلۡحَيَوٰةِ: a waw written for a long a
      out_.push_back(kAlef);
      return;
    }
    if (c.has(kHamzaBelow)) {  // ٱللُّؤۡلُوِٕ: a hamza written under its waw
      out_.push_back(kWawHamza);
      return;
    }
    if (c.silent()) {
      // أُوْلَٰٓئِكَ، أُوْلُواْ، أُوْلِي keep their silent waw; سَأُوْرِيكُمۡ does not.
      const Unit* n = next();
      if (n && n->base == kLam) out_.push_back(kWaw);
      return;
    }
    out_.push_back(kWaw);
    if (c.has(kDaggerAlef)) daggerAlef();
    // جَآءُو، وَبَآءُو، تَبَوَّءُو: the plural verb's alef, which the Mushaf leaves out after a hamza.
    if (i_ + 1 == u_.size() && c.vowel() == Vowel::None && i_ > 0 && u_[i_ - 1].hamzaCarrier() &&
        u_[i_ - 1].vowel() == Vowel::Damma)
      out_.push_back(kAlef);
  }

  void ya() {
    const Unit& c = cur();
    if (c.silent()) return;  // أَفَإِيْن، بِأَيۡيْدٖ
    if (c.has(kHamzaBelow)) {
      // تِلۡقَآيِٕ، وَرَآيِٕ: after a long alef the hamza stands alone; ٱمۡرِيٕٖ، شَٰطِيِٕ: on its ya.
      out_.push_back(isLongAlefBefore(u_, i_) ? kHamza : kYaHamza);
      return;
    }
    out_.push_back(kYa);
    if (c.has(kDaggerAlef)) daggerAlef();
  }

  void wawHamza() {
    const Unit& c = cur();
    const Unit* n = next();
    // A final hamza the Mushaf puts on a waw before a silent alef (نَبَؤُاْ، ٱلۡعُلَمَٰٓؤُاْ):
    // standard spelling seats it by what comes before.
    if (n && n->base == kAlef && n->silent() && i_ + 2 == u_.size()) {
      if (isLongAlefBefore(u_, i_)) out_.push_back(kHamza);
      else if (soundBefore(u_, i_) == Before::Fatha) out_.push_back(kAlefHamza);
      else out_.push_back(kWawHamza);
      ++i_;
      return;
    }
    out_.push_back(kWawHamza);
    if (c.has(kDaggerAlef)) daggerAlef();
  }

  // The small waw and ya: the lengthening of a pronoun's vowel (لَهُۥ، بِهِۦ) is not
  // written; a letter the Mushaf leaves out of the word (يَلۡوُۥنَ، يُحۡيِۦ) is.
  void smallLetter() {
    const Unit& c = cur();
    bool final = i_ + 1 == u_.size();
    bool afterPronoun = i_ > 0 && u_[i_ - 1].base == kHeh;
    if (final && afterPronoun && c.vowel() == Vowel::None) return;
    out_.push_back(c.base == kSmallWaw ? kWaw : kYa);
  }

  Units u_;
  Text skeleton_, letters_;
  std::vector<size_t> daggerAt_;
  size_t i_ = 0;
  Text out_;
};

// يَٰٓأَيُّهَا، وَيَٰقَوۡمِ، يَـٰٓـَٔادَمُ: the vocative ya, joined to its noun in the Mushaf.
// The units [start, end) are the vocative's ya and its long a; end is 0 when there is none.
struct Span {
  size_t start = 0, end = 0;
};

Span vocative(const Units& u) {
  size_t k = 0;
  if (u.size() > 2 && (u[0].base == kWaw || u[0].base == kFa) && u[1].base == kYa) k = 1;
  if (k + 1 >= u.size() || u[k].base != kYa || u[k].vowel() != Vowel::Fatha) return {};
  if (u[k].has(kDaggerAlef)) return {k, k + 1};
  if (u[k + 1].base == kTatweel && u[k + 1].has(kDaggerAlef)) return {k, k + 2};
  return {};
}

// هَٰٓأَنتُمۡ: the ha of attention, joined to the pronoun in the Mushaf.
size_t attentionEnd(const Units& u) {
  if (u.size() < 3 || u[0].base != kHeh) return 0;
  if (u[0].has(kDaggerAlef) && u[1].base == kAlefHamza) return 1;
  if (u[1].base == kTatweel && u[1].has(kDaggerAlef) && u[2].base == kAlefHamza) return 2;
  return 0;
}

Text convertUnits(Units units) { return Converter(std::move(units)).run(); }

// The spellings the search normaliser gives a typed text, so that typed and stored agree.
Text asNormalised(Text word) {
  word = replaceAll(word, u"السموات", u"السماوات");
  word = replaceAll(word, u"أإذا", u"أئذا");
  return replaceAll(word, u"ؤو", u"ئؤ");
}

}  // namespace

Text plainWord(TextView word) {
  Text bare = respelled(withoutSigns(word));
  if (contains(bare, u" ")) {  // a respelling into two words
    std::vector<Text> parts;
    for (const Text& part : split(bare, u" ")) parts.push_back(plainWord(part));
    return join(parts, u" ");
  }
  Units units = unitsOf(bare);
  Text plain;
  if (Span v = vocative(units); v.end) {
    plain = convertUnits(Units(units.begin(), units.begin() + v.start)) + u"يا ";
    units.erase(units.begin(), units.begin() + v.end);
  } else if (size_t end = attentionEnd(units)) {
    plain = u"ها ";
    units.erase(units.begin(), units.begin() + end);
  }
  return asNormalised(plain + convertUnits(std::move(units)));
}

int pauseSignCount(TextView word) { return uthmani::pauseSigns(word); }

Text imlaOfVerse(TextView verse) {
  Text out = u" ";
  for (const Text& w : split(verse, u" ")) {
    if (w.empty()) continue;
    out += plainWord(w);
    out += u' ';
  }
  return out;
}

Text stopsOfVerse(TextView verse, TextView verseNumber) {
  std::vector<Text> entries;
  for (const Text& w : split(verse, u" ")) {
    if (w.empty()) continue;
    entries.push_back(removeAll(plainWord(w), u" "));
    for (int k = pauseSignCount(w); k > 0; --k) entries.push_back(u"|");
  }
  entries.push_back(Text(verseNumber));
  return join(entries, u" ");
}

}  // namespace zeloran
