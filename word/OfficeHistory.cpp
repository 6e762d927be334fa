/*
 * Turns the office's registry text into a list of local files, most recent first.
 * officeRecentFiles loads the whole file and passes it to officePickList, which scans the tags
 * with a few state flags rather than a full XML parser and gathers addresses in a map keyed by
 * list position. pathOfFileUrl then converts each address, and those without a usable local path
 * drop out. XML entities are decoded during the scan and percent escapes only afterwards, the
 * reverse of the order in which they were applied. Nothing is kept between calls.
 */
#include "word/OfficeHistory.h"

#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace zeloran {
namespace {

// Compared with the path after unescaping, so its apostrophes match whether the file writes them
// plainly or as entities.
constexpr std::string_view kOrderList = "/org.openoffice.Office.Histories/Histories/"
                                        "org.openoffice.Office.Histories:HistoryInfo['PickList']/OrderList";

// &amp; and the other entities the office writes, and numeric ones.
std::string unescapeXml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    const std::size_t end = text.find(';', i);
    // An ampersand with no semicolon after it cannot start an entity, so the rest of the text is
    // copied unchanged.
    if (end == std::string_view::npos) {
      out += text.substr(i);
      break;
    }
    const std::string_view entity = text.substr(i + 1, end - i - 1);
    if (entity == "amp") out += '&';
    else if (entity == "lt") out += '<';
    else if (entity == "gt") out += '>';
    else if (entity == "quot") out += '"';
    else if (entity == "apos") out += '\'';
    else if (!entity.empty() && entity[0] == '#') {
      // Zero marks a number that cannot be used: stoul throws on missing digits and on overflow,
      // and the reference is then copied as it stands.
      unsigned long code = 0;
      try {
        code = entity.size() > 1 && (entity[1] == 'x' || entity[1] == 'X')
                   ? std::stoul(std::string(entity.substr(2)), nullptr, 16)
                   : std::stoul(std::string(entity.substr(1)));
      } catch (const std::exception&) {
        code = 0;
      }
      if (code == 0 || code > 0x10FFFF) {
        out.append(text.substr(i, end - i + 1));
      } else if (code < 0x80) {
        out += static_cast<char>(code);
      } else {
        std::u16string unit;
        if (code >= 0x10000) {
          // Above 0xFFFF UTF-16 needs a surrogate pair: 0x1F600 less 0x10000 is 0xF600, whose
          // upper bits 0x3D give 0xD83D and lower ten bits 0x200 give 0xDE00.
          unit += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
          unit += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
          unit += static_cast<char16_t>(code);
        }
        out += toUtf8(unit);
      }
    } else {
      out.append(text.substr(i, end - i + 1));
    }
    i = end;
  }
  return out;
}

// One attribute of a start tag's text, unescaped; nothing when absent.
std::optional<std::string> attribute(std::string_view tag, std::string_view name) {
  std::size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // A blank must come before the name, so asking for "name" does not match the end of
    // "oor:name".
    const bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' || tag[at - 1] == '\n' || tag[at - 1] == '\r');
    std::size_t p = at + name.size();
    while (p < tag.size() && tag[p] == ' ') ++p;
    if (starts && p < tag.size() && tag[p] == '=') {
      ++p;
      while (p < tag.size() && tag[p] == ' ') ++p;
      if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
        const std::size_t close = tag.find(tag[p], p + 1);
        if (close == std::string_view::npos) return std::nullopt;
        return unescapeXml(tag.substr(p + 1, close - p - 1));
      }
    }
    at += name.size();
  }
  return std::nullopt;
}

// The position in the list an order entry's name gives ("0" is the most recent).
std::optional<int> position(const std::string& name) {
  // Six digits at most keep stoi within int, so it cannot throw here.
  if (name.empty() || name.size() > 6 || name.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoi(name);
}

// The entry named at the end of an item path below the order list: "/0" or "...['0']".
std::optional<int> positionInPath(std::string_view rest) {
  if (rest.empty() || rest[0] != '/') return std::nullopt;
  rest.remove_prefix(1);
  if (const std::size_t open = rest.find("['"); open != std::string_view::npos) {
    const std::size_t close = rest.find("']", open);
    if (close == std::string_view::npos) return std::nullopt;
    rest = rest.substr(open + 2, close - open - 2);
  }
  return position(std::string(rest));
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::filesystem::path pathOfFileUrl(std::string_view url) {
  constexpr std::string_view kScheme = "file://";
  if (url.size() <= kScheme.size()) return {};
  for (std::size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return {};
  url.remove_prefix(kScheme.size());
  if (url.rfind("localhost/", 0) == 0) url.remove_prefix(9);
  if (url.empty() || url[0] != '/') return {};  // another machine's file
  std::string bytes;
  for (std::size_t i = 0; i < url.size(); ++i) {
    // A percent sign without two hex digits after it stays as an ordinary character. "%41" gives 4
    // * 16 + 1 = 65, the letter A.
    if (url[i] == '%' && i + 2 < url.size() && hexDigit(url[i + 1]) >= 0 && hexDigit(url[i + 2]) >= 0) {
      bytes += static_cast<char>(hexDigit(url[i + 1]) * 16 + hexDigit(url[i + 2]));
      i += 2;
    } else {
      bytes += url[i];
    }
  }
  // A zero byte would cut the path short in system calls that take C strings, so such an address
  // gives no path.
  if (bytes.find('\0') != std::string::npos) return {};
  // file:///C:/... on Windows: the drive, not a folder under the root.
  if (bytes.size() >= 3 && bytes[0] == '/' && std::isalpha(static_cast<unsigned char>(bytes[1])) && bytes[2] == ':')
    bytes.erase(0, 1);
  return std::filesystem::path(fromUtf8(bytes));
}

std::vector<RecentFile> officePickList(std::string_view xml) {
  // The registry holds one <item> per changed node; later items stand over earlier ones.
  std::map<int, std::string> order;
  // An entry's position comes either from the item's own path or from a node inside the item,
  // depending on how deep the changed node lies.
  std::optional<int> itemPosition, nodePosition;
  bool inOrderList = false, inReference = false;
  std::size_t at = 0;
  while ((at = xml.find('<', at)) != std::string_view::npos) {
    if (xml.compare(at, 4, "<!--") == 0) {
      const std::size_t end = xml.find("-->", at);
      if (end == std::string_view::npos) break;
      at = end + 3;
      continue;
    }
    const std::size_t end = xml.find('>', at);
    if (end == std::string_view::npos) break;
    const std::string_view tag = xml.substr(at + 1, end - at - 1);
    const std::size_t next = end + 1;
    // The check on the fifth character keeps out longer tag names that merely begin with "item".
    if (tag.rfind("item", 0) == 0 && (tag.size() == 4 || tag[4] == ' ')) {
      const std::string path = attribute(tag, "oor:path").value_or("");
      inOrderList = path.rfind(kOrderList, 0) == 0;
      itemPosition = inOrderList ? positionInPath(std::string_view(path).substr(kOrderList.size())) : std::nullopt;
      nodePosition.reset();
    } else if (tag == "/item") {
      inOrderList = false;
    } else if (inOrderList && tag.rfind("node", 0) == 0 && (tag.size() == 4 || tag[4] == ' ')) {
      nodePosition = position(attribute(tag, "oor:name").value_or(""));
      // A removal erases what earlier items stored at this position; a later item may fill it
      // again.
      if (nodePosition && attribute(tag, "oor:op").value_or("") == "remove") order.erase(*nodePosition);
    } else if (tag == "/node") {
      nodePosition.reset();
    } else if (inOrderList && tag.rfind("prop", 0) == 0 && (tag.size() == 4 || tag[4] == ' ')) {
      inReference = attribute(tag, "oor:name").value_or("") == "HistoryItemRef";
    } else if (tag == "/prop") {
      inReference = false;
    } else if (inReference && (tag == "value" || tag.rfind("value ", 0) == 0)) {
      const std::size_t close = xml.find("</value>", next);
      if (close == std::string_view::npos) break;
      // The inner node is the more specific of the two, so its position wins. With neither known,
      // the value is skipped.
      const std::optional<int> entry = nodePosition ? nodePosition : itemPosition;
      // Assignment rather than insertion lets a later item replace an earlier address at the same
      // position.
      if (entry) order[*entry] = unescapeXml(xml.substr(next, close - next));
      // Scanning resumes at the closing value tag, which matches no branch and is simply passed
      // over.
      at = close;
      continue;
    }
    at = next;
  }
  std::vector<RecentFile> files;
  // The map runs in numeric order, so 2 comes before 10 and gaps left by removed entries do no
  // harm.
  for (const auto& [index, url] : order) {
    const std::filesystem::path file = pathOfFileUrl(url);
    if (file.empty() || !file.has_filename()) continue;
    files.push_back(RecentFile{file, file.filename().u16string()});
  }
  return files;
}

std::vector<RecentFile> officeRecentFiles(const std::filesystem::path& userInstallation) {
  std::ifstream in(userInstallation / "user" / "registrymodifications.xcu", std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<RecentFile> files = officePickList(text.str());
  // The error_code overload does not throw: a file whose status cannot be read, as on a
  // disconnected drive, counts as absent and leaves the list.
  std::erase_if(files, [](const RecentFile& file) {
    std::error_code error;
    return !std::filesystem::is_regular_file(file.path, error);
  });
  return files;
}

}  // namespace zeloran
