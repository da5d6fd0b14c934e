/*
 * Checks that operator new hands out zeroed memory even after blocks of the same size were filled
 * and freed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace zq {
namespace {

TEST(Library, ItsOperatorNewZeroFillsUsedMemory) {
  for (const size_t size : {24, 5000, 3'000'001}) {
    for (int use = 0; use < 3; ++use) {
      auto* bytes = static_cast<char*>(operator new(size));
      EXPECT_EQ(std::count(bytes, bytes + size, 0), static_cast<ptrdiff_t>(size));
      // Dirties the block, so that a later round that gets the same memory would count too few
      // zeros.
      std::memset(bytes, 1, size);
      operator delete(bytes);
    }
  }
}

}  // namespace
}  // namespace zq
