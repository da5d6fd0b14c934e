#include "platform/heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/memory_handle.h"

namespace zq {
namespace {

// Big enough for a call to keep it once it is freed.
constexpr size_t kLarge = size_t{5} << 20;

TEST(CallHeap, AFreedBlockComesBackZeroFilled) {
  const CallHeap call;
  // Each takes what the one before it left, whole or in part, or what is larger than asked.
  for (const size_t size : {kLarge, kLarge / 2, kLarge / 2 + 1, kLarge / 4, kLarge}) {
    auto* bytes = static_cast<char*>(FilterHeapAlloc(size));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::count(bytes, bytes + size, 0), static_cast<ptrdiff_t>(size)) << size;
    std::memset(bytes, 0xA5, size);
    FreeMemory(bytes);
  }
}

TEST(CallHeap, AHandleThatACallHandsOutIsTheHostsAfterIt) {
  const size_t size = kLarge - 100;
  void* handle = nullptr;
  {
    const CallHeap call;
    FreeMemory(FilterHeapAlloc(kLarge));
    handle = AllocateMemoryHandle(size);
    ASSERT_NE(handle, nullptr);
    std::memset(LockMemoryHandle(handle), 1, size);
    UnlockMemoryHandle(handle);
  }
  EXPECT_EQ(MemoryHandleSize(handle), size);
  auto* bytes = static_cast<char*>(LockMemoryHandle(handle));
  EXPECT_EQ(std::count(bytes, bytes + size, 1), static_cast<ptrdiff_t>(size));
  std::memset(bytes, 2, size);
  UnlockMemoryHandle(handle);
  FreeMemoryHandle(handle);
}

}  // namespace
}  // namespace zq
