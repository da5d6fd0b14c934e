// The library's own allocation functions. They are not exported, so the host keeps its own; the
// array and non-throwing forms come here through the runtime that is linked in.
#include <new>

#include "platform/heap.h"

void* operator new(size_t size) {
  void* block = zq::FilterHeapAlloc(size);
  if (!block) throw std::bad_alloc();
  return block;
}

void operator delete(void* block) noexcept { zq::FreeMemory(block); }

void operator delete(void* block, size_t /*size*/) noexcept { zq::FreeMemory(block); }
