// The C library's heap serves: it is always there, and never ours to destroy.
#include "platform/heap.h"

#include <cstdlib>
#include <cstring>

#include "platform/posix/huge_pages.h"

namespace zq {

bool EnsureFilterHeap() { return true; }

void* FilterHeapAlloc(size_t size) {
  if (size >= kLargeBlockSize) return AllocateLargeZeroed(size);

  // calloc leaves fresh pages untouched, but passes by the thread's cache of small blocks.
  constexpr size_t kLargestCachedBlock = 1024;
  if (size > kLargestCachedBlock) return std::calloc(1, size);

  void* block = std::malloc(size);
  // With memset, the compiler would make a calloc of the two.
  if (block) explicit_bzero(block, size);
  return block;
}

void FreeMemory(void* block) { ReleaseBlock(block); }

CallHeap::CallHeap() : m_outerCalls(BeginKeeping()) {}

CallHeap::~CallHeap() { EndKeeping(m_outerCalls); }

}  // namespace zq
