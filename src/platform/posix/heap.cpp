// The C library's heap serves: it is always there, and never ours to destroy.
#include "platform/heap.h"

#include <cstdlib>

#include "platform/posix/huge_pages.h"

namespace zq {

bool EnsureFilterHeap() { return true; }

void* FilterHeapAlloc(size_t size) {
  return size >= kLargeBlockSize ? AllocateLarge(size) : std::malloc(size);
}

void FreeMemory(void* block) { std::free(block); }

}  // namespace zq
