/*
 * Resolves typed text first as a number, then by name. Both sides of a name comparison go through
 * suraNameKey with the same foldHamza, and the result is the stored spelling.
 */
#include "search/SuraNames.h"

#include <cmath>

#include "search/Normalise.h"

namespace zeloran {

Text suraNameKey(TextView name, bool foldHamza) {
  Text key = trimBlanks(name);
  if (!foldHamza) return key;
  for (char16_t& c : key) {
    if (c == u'\u0671') c = u'\u0627';  // alef wasla, as Uthmani text gives it
    else if (c == u'\u0649') c = u'\u064A';
    else c = foldAlef(c);
  }
  return key;
}

std::optional<Text> findSura(const std::vector<Text>& names, TextView typed, bool foldHamza) {
  double number = 0;
  if (readNumber(typed, number)) {
    // With 114 names, 2 gives names[1]; 0, 115 and 2.5 give nothing and are not tried as names.
    if (number >= 1 && number <= static_cast<double>(names.size()) && number == std::floor(number))
      return names[static_cast<size_t>(number) - 1];
    return std::nullopt;
  }
  const Text key = suraNameKey(typed, foldHamza);
  if (key.empty()) return std::nullopt;
  for (const Text& name : names)
    if (suraNameKey(name, foldHamza) == key) return name;
  return std::nullopt;
}

}  // namespace zeloran
