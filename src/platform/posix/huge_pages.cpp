#include "platform/posix/huge_pages.h"

#include <malloc.h>
#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

namespace zq {
namespace {

constexpr size_t kHugePageSize = 2 * kLargeBlockSize;

// No page is shared with a block that is not ours.
size_t InWholePages(size_t size) {
  return (size + kHugePageSize - 1) / kHugePageSize * kHugePageSize;
}

// Large blocks start on a huge page, which few small ones do; their size tells those apart.
bool MayBeLarge(const void* block) {
  return block && reinterpret_cast<uintptr_t>(block) % kHugePageSize == 0;
}

struct KeptBlock {
  void* block = nullptr;
  size_t capacity = 0;
};

// The large blocks that the calls running on a thread have given back. They are only ever blocks
// that the call has held, and a conversion has a few dozen, so a few places are enough.
struct KeptBlocks {
  int calls = 0;
  size_t count = 0;
  std::array<KeptBlock, 8> blocks = {};
};

// Trivially destroyed, as the thread may outlive the library; it is empty outside a call.
thread_local KeptBlocks kept;

// The smallest that fits: what is taken from a larger one is its first pages, and the rest goes
// back to the system.
void* TakeKept(size_t size) {
  KeptBlocks& blocks = kept;
  const size_t wanted = InWholePages(size);
  KeptBlock* best = nullptr;
  for (KeptBlock& candidate : std::span(blocks.blocks).first(blocks.count)) {
    if (candidate.capacity >= wanted && (!best || candidate.capacity < best->capacity)) {
      best = &candidate;
    }
  }
  if (!best) return nullptr;
  void* block = best->block;
  const size_t capacity = best->capacity;
  *best = blocks.blocks[--blocks.count];
  if (capacity - wanted < kHugePageSize) return block;
  // Shrinking stays in place; should it not, the block still serves, with fewer huge pages.
  void* smaller = std::realloc(block, wanted);
  return smaller ? smaller : block;
}

void GiveBackKept() {
  KeptBlocks& blocks = kept;
  for (const KeptBlock& block : std::span(blocks.blocks).first(blocks.count)) {
    std::free(block.block);
  }
  blocks.count = 0;
}

}  // namespace

void* AllocateLarge(size_t size) {
  if (size > PTRDIFF_MAX) return nullptr;
  if (void* block = TakeKept(size)) return block;
  // The blocks of a conversion grow as it goes on: those kept, which are all smaller than this one,
  // would only hold on to memory beside the fresh block.
  GiveBackKept();
  void* block = std::aligned_alloc(kHugePageSize, InWholePages(size));
  if (block) madvise(block, InWholePages(size), MADV_HUGEPAGE);
  return block;
}

// A kept block serves best where it is written over, as it needs no clearing. Clearing it here
// would touch all of it where the caller may use only the start, while pages that are given back
// read as zeros and are taken again only as they are used.
void* AllocateLargeZeroed(size_t size) {
  void* block = AllocateLarge(size);
  if (block && madvise(block, InWholePages(size), MADV_DONTNEED) != 0) std::memset(block, 0, size);
  return block;
}

void ReleaseBlock(void* block) {
  if (MayBeLarge(block)) {
    KeptBlocks& blocks = kept;
    const size_t capacity = malloc_usable_size(block);
    if (blocks.calls > 0 && blocks.count < blocks.blocks.size() && capacity >= kLargeBlockSize) {
      blocks.blocks[blocks.count++] = {block, capacity};
      return;
    }
  }
  std::free(block);
}

int BeginKeeping() { return kept.calls++; }

// An inner call that a fault abandoned has left its count behind; the outer one restores its own.
void EndKeeping(int outerCalls) {
  KeptBlocks& blocks = kept;
  blocks.calls = outerCalls;
  if (blocks.calls == 0) GiveBackKept();
}

}  // namespace zq
