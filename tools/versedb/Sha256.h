// SHA-256 (FIPS 180-4), so that the database can record a digest of every verse text
// without a crypto library.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zeloran::versedb {

class Sha256 {
 public:
  Sha256();
  void update(std::string_view bytes);
  // Finishes the digest; the object is spent afterwards.
  std::array<uint8_t, 32> finish();

 private:
  void block(const uint8_t* p);
  std::array<uint32_t, 8> h_;
  std::array<uint8_t, 64> buffer_{};
  size_t buffered_ = 0;
  uint64_t length_ = 0;
};

// The digest of the bytes as 64 lower-case hex digits.
std::string sha256Hex(std::string_view bytes);

}  // namespace zeloran::versedb
