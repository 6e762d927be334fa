#include <gtest/gtest.h>

#include "tools/versedb/Sha256.h"

namespace zeloran::versedb {
namespace {

TEST(Sha256, PublishedVectors) {
  EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

// Lengths around the padding boundary: 55 bytes still fit the length in the last block,
// 56 to 63 need one more block, 64 fill a block exactly.
TEST(Sha256, PaddingBoundaries) {
  const std::pair<size_t, const char*> cases[] = {
      {55, "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {56, "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
      {63, "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
      {64, "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
  };
  for (const auto& [length, digest] : cases) EXPECT_EQ(sha256Hex(std::string(length, 'a')), digest) << length;
}

TEST(Sha256, StreamedInPiecesOfOddSizes) {
  // One million "a" (a published vector), fed in pieces that straddle the block edges.
  Sha256 sha;
  std::string piece(997, 'a');
  size_t left = 1000000;
  while (left > 0) {
    size_t n = std::min(left, piece.size());
    sha.update(std::string_view(piece).substr(0, n));
    left -= n;
  }
  auto digest = sha.finish();
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (uint8_t b : digest) hex += {kHex[b >> 4], kHex[b & 15]};
  EXPECT_EQ(hex, "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Sha256, Utf8ArabicText) { EXPECT_EQ(sha256Hex("بسم"), "afb80d4d01eaa3b551233a7ca089fab4e8c4b85d90e7126bfce63e6c99284685"); }

}  // namespace
}  // namespace zeloran::versedb
