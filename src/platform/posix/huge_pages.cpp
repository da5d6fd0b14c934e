#include "platform/posix/huge_pages.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace zq {
namespace {

constexpr size_t kHugePageSize = 2 * kLargeBlockSize;

// No page is shared with a block that is not ours.
size_t InWholePages(size_t size) {
  return (size + kHugePageSize - 1) / kHugePageSize * kHugePageSize;
}

}  // namespace

void* AllocateLarge(size_t size) {
  if (size > PTRDIFF_MAX) return nullptr;
  void* block = std::aligned_alloc(kHugePageSize, InWholePages(size));
  if (block) madvise(block, InWholePages(size), MADV_HUGEPAGE);
  return block;
}

void* AllocateLargeZeroed(size_t size) {
  void* block = AllocateLarge(size);
  // Pages that were given back read as zeros, and cost nothing until they are used.
  if (block && madvise(block, InWholePages(size), MADV_DONTNEED) != 0) std::memset(block, 0, size);
  return block;
}

}  // namespace zq
