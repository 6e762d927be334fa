/*
 * Checks that abort the process on a finding, plus the two ways a fuzz input becomes text. Saved
 * documents are checked at two depths: the parts straight from memory, or a real file written,
 * reopened as a zip and read entry by entry. Both paths end in the same namespace-aware expat
 * parse, and each failure goes through one function that prints and aborts.
 */
#include "fuzz/FuzzChecks.h"

#include <expat.h>
#include <zip.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <unistd.h>

#include "word/memory/DocxParts.h"

namespace zeloran::fuzz {
namespace {

// Written by length, not as a C string, since a message can carry a whole XML part with a NUL
// inside.
[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "fuzz check failed: ");
  std::fwrite(message.data(), 1, message.size(), stderr);
  std::fputc('\n', stderr);
  std::abort();
}

// A file name of this process's own, reused by every run.
std::filesystem::path scratchDocx() {
  // Built once per process; the process id keeps fuzzers running side by side off each other's
  // file.
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("zeloran-fuzz-" + std::to_string(::getpid()) + ".docx");
  return path;
}

std::string readEntry(zip_t* zip, zip_uint64_t index, const char* name) {
  zip_stat_t st;
  if (zip_stat_index(zip, index, 0, &st) != 0) fail(std::string("cannot stat ") + name);
  std::string bytes(st.size, '\0');
  zip_file_t* f = zip_fopen_index(zip, index, 0);
  if (!f) fail(std::string("cannot open ") + name);
  zip_int64_t got = zip_fread(f, bytes.data(), bytes.size());
  zip_fclose(f);
  // The sign is tested before the cast, which would turn an error's -1 into a huge count.
  if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) fail(std::string("cannot read ") + name);
  return bytes;
}

}  // namespace

Text edgeText(const uint8_t* data, size_t size) {
  return fromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
}

Text rawUtf16(const uint8_t* data, size_t size) {
  Text text(size / 2, u'\0');
  // Low byte first: 0x41 0x06 becomes U+0641.
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  return text;
}

bool wellFormed(TextView text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // A high half counts only with a low half right after it, and both are stepped over: D83D DE00
    // passes, DE00 D83D fails at its first unit.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      ++i;
      continue;
    }
    if (c >= 0xD800 && c < 0xE000) return false;
  }
  return true;
}

void requireWellFormedXml(const std::string& partName, const std::string& xml) {
  XML_Parser parser = XML_ParserCreateNS(nullptr, ' ');
  if (!parser) fail("no XML parser");
  // The final 1 marks the end of input, so a truncated or empty part is an error too.
  const bool ok = XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), 1) == XML_STATUS_OK;
  std::string message;
  // Built before the parser is freed, because the error code and position are read from it.
  if (!ok)
    message = partName + " does not parse: " + XML_ErrorString(XML_GetErrorCode(parser)) + " at line " +
              std::to_string(XML_GetCurrentLineNumber(parser)) + ", column " +
              std::to_string(XML_GetCurrentColumnNumber(parser)) + "\n" + xml;
  XML_ParserFree(parser);
  if (!ok) fail(message);
}

void requireWellFormedParts(const MemoryDocument& doc) {
  for (const docx::Part& part : docx::buildParts(doc)) requireWellFormedXml(part.name, part.xml);
}

void requireWellFormedDocx(const MemoryDocument& doc) {
  const std::filesystem::path file = scratchDocx();
  doc.saveDocx(file);
  int error = 0;
  zip_t* zip = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!zip) fail("the saved .docx is not a readable package");
  const zip_int64_t count = zip_get_num_entries(zip, 0);
  bool hasDocument = false;
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(zip, static_cast<zip_uint64_t>(i), 0);
    if (!name) fail("an entry without a name");
    const std::string entry = name;
    hasDocument = hasDocument || entry == "word/document.xml";
    if (entry.ends_with(".xml") || entry.ends_with(".rels"))
      requireWellFormedXml(entry, readEntry(zip, static_cast<zip_uint64_t>(i), name));
  }
  // Closes the archive without writing anything back. A failed check in the loop aborts before
  // this, leaving the file on disk.
  zip_discard(zip);
  std::filesystem::remove(file);
  if (!hasDocument) fail("the saved .docx has no word/document.xml");
}

void require(bool condition, const char* what) {
  if (!condition) fail(what);
}

}  // namespace zeloran::fuzz
