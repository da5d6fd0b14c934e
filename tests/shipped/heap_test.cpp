#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace zq {
namespace {

// Small blocks come from the C library's caches, large ones as whole huge pages.
TEST(Library, ItsOperatorNewGivesAlignedBlocksOfEverySize) {
  for (const size_t size : {0, 24, 5000, (1 << 20) - 1, 1 << 20, 3'000'001}) {
    for (int use = 0; use < 3; ++use) {
      auto* bytes = static_cast<char*>(operator new(size));
      ASSERT_TRUE(bytes);
      EXPECT_EQ(reinterpret_cast<uintptr_t>(bytes) % alignof(std::max_align_t), 0U) << size;
      std::memset(bytes, 1, size);
      operator delete(bytes);
    }
  }
}

}  // namespace
}  // namespace zq
