// Saves a memory document as a .docx package. The package is written to a temporary file
// beside the target and renamed over it, so a failed save leaves no half-written file.
#include <zip.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <system_error>

#include "word/memory/DocxParts.h"

namespace zeloran {
namespace {

std::filesystem::path temporaryBeside(const std::filesystem::path& file) {
  static std::atomic<unsigned> counter{0};
  auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  // Built in UTF-16: a narrow name would pass through the ANSI code page on Windows.
  const Text name = u"." + file.filename().u16string() + u"." + fromUtf8(std::to_string(stamp)) + u"-" +
                    fromUtf8(std::to_string(counter++)) + u".tmp";
  return file.parent_path() / name;
}

void writePackage(const std::filesystem::path& path, const std::vector<docx::Part>& parts) {
  int error = 0;
#ifdef _WIN32
  const std::string name = toUtf8(path.u16string());  // libzip on Windows reads names as UTF-8
#else
  const std::string name = path.string();
#endif
  zip_t* zip = zip_open(name.c_str(), ZIP_CREATE | ZIP_EXCL, &error);
  if (!zip) {
    zip_error_t details;
    zip_error_init_with_code(&details, error);
    std::string message = zip_error_strerror(&details);
    zip_error_fini(&details);
    throw std::runtime_error("Cannot create " + toUtf8(path.u16string()) + ": " + message);
  }
  for (const docx::Part& part : parts) {
    // The parts outlive zip_close, which reads them.
    zip_source_t* source = zip_source_buffer(zip, part.xml.data(), part.xml.size(), 0);
    if (!source || zip_file_add(zip, part.name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      if (source) zip_source_free(source);
      std::string message = zip_strerror(zip);
      zip_discard(zip);
      throw std::runtime_error("Cannot write " + part.name + ": " + message);
    }
  }
  if (zip_close(zip) != 0) {
    std::string message = zip_strerror(zip);
    zip_discard(zip);
    throw std::runtime_error("Cannot write " + toUtf8(path.u16string()) + ": " + message);
  }
}

}  // namespace

void MemoryDocument::saveDocx(const std::filesystem::path& file) const {
  std::vector<docx::Part> parts = docx::buildParts(*this, file.extension() == ".dotx");
  std::filesystem::path temporary = temporaryBeside(file);
  try {
    writePackage(temporary, parts);
    std::filesystem::rename(temporary, file);
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw;
  }
}

}  // namespace zeloran
