#include "platform/posix/huge_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace zq {
namespace {

// The page that holds the rest is shared with blocks that are not ours.
size_t BytesInWholePages(size_t size) { return size - size % getpagesize(); }

}  // namespace

void* AllocateHuge(size_t size) {
  void* block = nullptr;
  if (posix_memalign(&block, kHugePageSize, size) != 0) return nullptr;
  madvise(block, BytesInWholePages(size), MADV_HUGEPAGE);
  return block;
}

void* AllocateHugeZeroed(size_t size) {
  auto* block = static_cast<char*>(AllocateHuge(size));
  if (!block) return nullptr;
  // Pages that were given back read as zeros, and cost nothing until they are used.
  size_t zeroed = BytesInWholePages(size);
  if (madvise(block, zeroed, MADV_DONTNEED) != 0) zeroed = 0;
  std::memset(block + zeroed, 0, size - zeroed);
  return block;
}

}  // namespace zq
