#include "platform/windows/heap.h"

#include <malloc.h>
#include <windows.h>

#include <utility>

namespace zq {
namespace {

// Written only while the library is loaded or unloaded.
HANDLE filterHeap = nullptr;
bool heapOwned = false;

}  // namespace

bool EnsureFilterHeap() {
  if (!filterHeap) filterHeap = reinterpret_cast<HANDLE>(_get_heap_handle());
  if (!filterHeap) {
    filterHeap = HeapCreate(0, 1, 0);
    heapOwned = filterHeap != nullptr;
  }
  return filterHeap != nullptr;
}

void DestroyFilterHeap() {
  if (std::exchange(heapOwned, false)) HeapDestroy(filterHeap);
  filterHeap = nullptr;
}

void* FilterHeapAlloc(size_t size) {
  return EnsureFilterHeap() ? HeapAlloc(filterHeap, HEAP_ZERO_MEMORY, size) : nullptr;
}

void FreeMemory(void* block) {
  if (block && filterHeap) HeapFree(filterHeap, 0, block);
}

// The heap keeps what is freed for the next allocation itself.
CallHeap::CallHeap() = default;
CallHeap::~CallHeap() = default;

}  // namespace zq
