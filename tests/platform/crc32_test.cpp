#include "platform/crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

#include "frame/bytes.h"

namespace zq {
namespace {

// Long runs take a faster way than short ones; both must give what zlib gives, from any start,
// at any alignment, and in pieces as a part is written.
TEST(Crc32, GivesZlibsChecksumForEveryLengthAndStart) {
  std::mt19937 random(7);
  ByteVector bytes(5000);
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
  for (const size_t size : {0, 1, 15, 255, 256, 257, 271, 319, 320, 321, 1000, 4093}) {
    for (size_t offset = 0; offset < 4; ++offset) {
      const ByteSpan data = ByteSpan(bytes).subspan(offset, size);
      for (const uint32_t start : {0U, 0xCBF43926U}) {
        const auto expected = static_cast<uint32_t>(crc32_z(start, data.data(), data.size()));
        EXPECT_EQ(Crc32(start, data), expected) << size << " from " << offset;
      }
      const size_t half = size / 2;
      EXPECT_EQ(Crc32(Crc32(0, data.first(half)), data.subspan(half)), Crc32(0, data)) << size;
    }
  }
}

TEST(Crc32, TellsAnyOneFlippedBitOfALongRun) {
  ByteVector bytes(1024, 0x5A);
  const uint32_t whole = Crc32(0, bytes);
  for (size_t bit = 0; bit < 8 * bytes.size(); bit += 37) {
    bytes[bit / 8] ^= static_cast<uint8_t>(1 << bit % 8);
    EXPECT_NE(Crc32(0, bytes), whole) << bit;
    bytes[bit / 8] ^= static_cast<uint8_t>(1 << bit % 8);
  }
}

}  // namespace
}  // namespace zq
