/*
 * Turns the input files into checked structures, with readQuranJson first because the page and
 * glyph readers take its suras to decide whether a verse exists. It also establishes what later
 * steps index by: sura n stands at position n - 1 and verse k at k - 1, with no gaps. The two JSON
 * inputs go through parseJson, the two line-based ones through lines and readWhole. The page list
 * must cover the full text, while the glyph text may cover part of it.
 */
#include "tools/versedb/Sources.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace zeloran::versedb {
namespace {

// Opened in binary mode, so the bytes arrive unchanged on every platform; carriage returns are
// dealt with in lines.
std::string readFile(const std::filesystem::path& file, const char* what) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw BuildError("cannot read the " + std::string(what) + " " + file.string());
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

nlohmann::json parseJson(const std::filesystem::path& file, const char* what) {
  try {
    return nlohmann::json::parse(readFile(file, what));
  } catch (const nlohmann::json::exception& e) {
    // Only errors of the JSON library are reworded. The BuildError that readFile throws for an
    // unreadable file is not one of them and passes through.
    throw BuildError("the " + std::string(what) + " " + file.string() + " is not valid JSON: " + e.what());
  }
}

// The lines of a text file, CR LF or LF, a UTF-8 byte order mark at the start ignored.
std::vector<std::string> lines(const std::string& text) {
  // Empty lines are kept for the callers to skip, so that an index into the result still gives the
  // right line number in messages. A line break at the end of the file adds no extra line.
  std::vector<std::string> out;
  std::istringstream in(text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

// A whole positive decimal number, nothing else.
bool readWhole(const std::string& s, int& value) {
  // Six digits at most keep the value within an int. "286" builds up as 2, 28, 286; "0", "-1" and
  // "12a" are refused, leading zeros are accepted. The value counts only when the result is true.
  if (s.empty() || s.size() > 6) return false;
  value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value > 0;
}

bool isVerse(const std::vector<SourceSura>& suras, int sura, int verse) {
  // The sura is checked before it is used as an index; && stops at the first failure.
  return sura >= 1 && sura <= static_cast<int>(suras.size()) &&
         verse >= 1 && verse <= static_cast<int>(suras[sura - 1].verses.size());
}

std::string where(const std::filesystem::path& file, size_t lineIndex) {
  return file.string() + " line " + std::to_string(lineIndex + 1);
}

}  // namespace

std::vector<SourceSura> readQuranJson(const std::filesystem::path& file) {
  nlohmann::json doc = parseJson(file, "Quran text");
  if (!doc.is_array() || doc.size() != kSuraCount)
    throw BuildError("the Quran text " + file.string() + " must hold " + std::to_string(kSuraCount) + " suras");
  std::vector<SourceSura> suras;
  size_t total = 0;
  try {
    for (const auto& s : doc) {
      SourceSura sura;
      sura.number = s.at("id").get<int>();
      // The id must be one more than the number of suras read so far: after three suras only 4 is
      // accepted. This is what lets other code find a sura by its number minus one.
      if (sura.number != static_cast<int>(suras.size()) + 1)
        throw BuildError("the Quran text " + file.string() + " has sura " + std::to_string(sura.number) +
                         " out of order");
      sura.name = fromUtf8(s.at("name").get<std::string>());
      const auto& verses = s.at("verses");
      for (const auto& v : verses) {
        // The same rule for verses, starting again at 1 in each sura.
        if (v.at("id").get<int>() != static_cast<int>(sura.verses.size()) + 1)
          throw BuildError("the Quran text " + file.string() + " has a verse out of order in sura " +
                           std::to_string(sura.number));
        sura.verses.push_back(fromUtf8(v.at("text").get<std::string>()));
      }
      // The announced count is optional and checked only where present; contains has to come
      // first, because [] on a const object requires the key to exist.
      if (s.contains("total_verses") && s["total_verses"].get<size_t>() != sura.verses.size())
        throw BuildError("the Quran text " + file.string() + " lists " + std::to_string(sura.verses.size()) +
                         " verses for sura " + std::to_string(sura.number) + " but announces " +
                         std::to_string(s["total_verses"].get<size_t>()));
      total += sura.verses.size();
      suras.push_back(std::move(sura));
    }
  } catch (const nlohmann::json::exception& e) {
    // The BuildErrors thrown in the loop keep their own message; this handler sees only missing
    // keys and wrong types.
    throw BuildError("the Quran text " + file.string() + " has an unexpected layout: " + e.what());
  }
  // Catches a text whose suras are each numbered without gaps but break off early.
  if (total != kVerseCount)
    throw BuildError("the Quran text " + file.string() + " holds " + std::to_string(total) + " verses, not " +
                     std::to_string(kVerseCount));
  return suras;
}

std::map<VerseKey, int> readPages(const std::filesystem::path& file, const std::vector<SourceSura>& suras) {
  std::map<VerseKey, int> pages;
  auto all = lines(readFile(file, "page list"));
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i].empty()) continue;
    std::istringstream fields(all[i]);
    std::string a, b, c, extra;
    int sura, verse, page;
    // The fourth getline has to fail: it succeeds when more text follows a third tab. The numbers
    // are read only after all three fields were found, and short-circuiting means they are all set
    // once this test is passed.
    if (!std::getline(fields, a, '\t') || !std::getline(fields, b, '\t') || !std::getline(fields, c, '\t') ||
        std::getline(fields, extra) || !readWhole(a, sura) || !readWhole(b, verse) || !readWhole(c, page))
      throw BuildError(where(file, i) + ": expected sura<TAB>verse<TAB>page");
    if (!isVerse(suras, sura, verse)) throw BuildError(where(file, i) + ": no such verse " + a + ":" + b);
    if (page > kPageCount) throw BuildError(where(file, i) + ": page " + c + " is past the last page");
    // emplace leaves an existing entry alone and returns false, so a repeated verse is an error
    // even when both lines give the same page.
    if (!pages.emplace(VerseKey{sura, verse}, page).second)
      throw BuildError(where(file, i) + ": verse " + a + ":" + b + " is listed twice");
  }
  // Every key is a real verse and none repeats, so the right count proves that no verse lacks a
  // page. makeVerseRows depends on this.
  if (pages.size() != kVerseCount)
    throw BuildError("the page list " + file.string() + " gives pages for " + std::to_string(pages.size()) +
                     " verses, not " + std::to_string(kVerseCount));
  return pages;
}

std::map<VerseKey, Text> readHand(const std::filesystem::path& file, const std::vector<SourceSura>& suras) {
  std::map<VerseKey, Text> hand;
  auto all = lines(readFile(file, "glyph text"));
  for (size_t i = 0; i < all.size(); ++i) {
    const std::string& line = all[i];
    if (line.empty()) continue;
    size_t bar1 = line.find('|');
    // For "2|255|x" the bars are at 1 and 5, the verse is the three characters from 2, and the
    // text starts at 6. Without a first bar the second is npos too, so one test covers both.
    // Further bars belong to the glyph text.
    size_t bar2 = bar1 == std::string::npos ? bar1 : line.find('|', bar1 + 1);
    int sura, verse;
    if (bar2 == std::string::npos || !readWhole(line.substr(0, bar1), sura) ||
        !readWhole(line.substr(bar1 + 1, bar2 - bar1 - 1), verse))
      throw BuildError(where(file, i) + ": expected sura|verse|glyph words");
    if (!isVerse(suras, sura, verse))
      throw BuildError(where(file, i) + ": no such verse " + std::to_string(sura) + ":" + std::to_string(verse));
    // The text after the second bar may be empty; such a verse still counts as listed.
    if (!hand.emplace(VerseKey{sura, verse}, fromUtf8(line.substr(bar2 + 1))).second)
      throw BuildError(where(file, i) + ": verse " + std::to_string(sura) + ":" + std::to_string(verse) +
                       " is listed twice");
  }
  return hand;
}

std::vector<PackageInfo> readPackageLock(const std::filesystem::path& file, const std::vector<std::string>& names) {
  nlohmann::json doc = parseJson(file, "package lock file");
  std::vector<PackageInfo> out;
  for (const auto& name : names) {
    // Both contains tests guard the lookups, since [] on this non-const document would insert a
    // missing key. The pointer refers into doc, which lives until the function returns.
    const auto* entry = doc.contains("packages") && doc["packages"].contains("node_modules/" + name)
                            ? &doc["packages"]["node_modules/" + name]
                            : nullptr;
    if (!entry || !entry->contains("version"))
      throw BuildError("the package lock file " + file.string() + " does not pin " + name);
    // The version is required, whereas a missing license or integrity becomes an empty string.
    PackageInfo info{name, (*entry)["version"].get<std::string>(), entry->value("license", ""),
                     entry->value("integrity", "")};
    out.push_back(std::move(info));
  }
  return out;
}

}  // namespace zeloran::versedb
