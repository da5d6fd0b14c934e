/*
 * Probes address ranges against pages of differing protection. GuardedPages lays out a writable
 * page, a read-only one and one without access, so each expectation sits on a border where one
 * byte more changes the answer.
 */
#include "platform/pointers.h"

#include <gtest/gtest.h>

#include "platform/memory_handle.h"
#include "platform/window.h"
#include "support/pages.h"

namespace zq {
namespace {

constexpr size_t kPage = GuardedPages::kPageSize;

TEST(Pointers, EveryPageOfARangeCounts) {
  const GuardedPages pages;
  EXPECT_FALSE(IsBadReadRange(pages.Writable(), 2 * kPage));
  EXPECT_TRUE(IsBadReadRange(pages.Writable(), 2 * kPage + 1));
  EXPECT_FALSE(IsBadWriteRange(pages.ReadOnly() - 1, 1));
  EXPECT_TRUE(IsBadWriteRange(pages.ReadOnly() - 1, 2));
  // A length that would run past the end of the address space must count as bad.
  EXPECT_TRUE(IsBadReadRange(pages.Writable(), SIZE_MAX));
  EXPECT_TRUE(IsBadReadRange(nullptr, 1));
  EXPECT_FALSE(IsBadWriteRange(nullptr, 0));
}

TEST(Pointers, ReadableBytesEndWithTheRegion) {
  const GuardedPages pages;
  // The count stops where the protection changes, although the read-only page that follows is
  // readable too.
  EXPECT_EQ(ReadableBytesFrom(pages.Writable() + 5), kPage - 5);
  EXPECT_EQ(ReadableBytesFrom(pages.NoAccess() - 1), 1U);
  EXPECT_EQ(ReadableBytesFrom(pages.NoAccess()), 0U);
  EXPECT_EQ(ReadableBytesFrom(nullptr), 0U);

  static uint8_t data[1 << 20];
  EXPECT_GE(ReadableBytesFrom(data), sizeof data);
}

TEST(Pointers, WildValuesAreNeitherHandlesNorWindows) {
  const GuardedPages pages;
  for (void* wild : {static_cast<void*>(nullptr), static_cast<void*>(pages.NoAccess())}) {
    EXPECT_FALSE(IsValidMemoryHandle(wild));
    EXPECT_FALSE(IsHostWindow(wild));
  }
}

}  // namespace
}  // namespace zq
