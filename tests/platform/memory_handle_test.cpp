#include "platform/memory_handle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace zq {
namespace {

// A handle may grow from a small one to one of many pages, and shrink again, and it keeps its
// bytes and knows its size all the way.
TEST(MemoryHandle, KeepsItsBytesAsItGrowsAndShrinks) {
  constexpr char kStart[] = "the first bytes";
  void* handle = AllocateMemoryHandle(sizeof kStart);
  ASSERT_NE(handle, nullptr);
  std::memcpy(LockMemoryHandle(handle), kStart, sizeof kStart);
  UnlockMemoryHandle(handle);

  for (const size_t size : {size_t{100}, size_t{3} << 20, size_t{5} << 20, size_t{40}}) {
    SCOPED_TRACE(size);
    handle = ResizeMemoryHandle(handle, size);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(MemoryHandleSize(handle), size);
    auto* bytes = static_cast<uint8_t*>(LockMemoryHandle(handle));
    EXPECT_EQ(std::memcmp(bytes, kStart, sizeof kStart), 0);
    bytes[size - 1] = 1;  // all of it can be written
    UnlockMemoryHandle(handle);
  }
  FreeMemoryHandle(handle);
}

}  // namespace
}  // namespace zq
