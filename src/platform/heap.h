// The filter heap, which all calls share. In the shipped library it is behind operator new.
#pragma once

#include <cstddef>

namespace zq {

// Whether there is a heap afterwards.
bool EnsureFilterHeap();

// Zero-filled; null when there is no memory.
void* FilterHeapAlloc(size_t size);

// Null is ignored.
void FreeMemory(void* block);

}  // namespace zq
