// What the plain-orthography rules cannot know from the letters and marks alone: the few
// words that standard spelling writes its own way. Each table entry says what it covers.
#pragma once

#include <span>

#include "core/Text.h"

namespace zeloran {

enum class Where { Anywhere, Start, End, Whole };

// A printed spelling the rules would read wrongly, and a printed spelling to read instead.
struct Respelling {
  const char16_t* printed;
  const char16_t* standard;
  Where where;
};

std::span<const Respelling> respellings();
// Words (letters only, as printed) whose final waw takes no alef in standard spelling.
std::span<const char16_t* const> wawWithoutAlefWords();
// Stems written without the alef of the long a that the Mushaf writes as a dagger alef.
std::span<const char16_t* const> stemsWithoutAlef();

// The word with each letter's marks in one order, as the tables are matched.
Text canonicalMarks(TextView word);

// The printed word (without pause signs) with the respellings applied, marks in canonical order.
Text respelled(TextView word);

bool wawTakesNoAlef(TextView letters);

// Whether standard spelling leaves out the long a written as the dagger alef at `dagger` in
// `skeleton` (the word's letters, with U+0670 after each letter that carries a dagger alef).
bool omitsDaggerAlef(TextView skeleton, size_t dagger);

}  // namespace zeloran
