// The filter heap, which all calls share. In the shipped library it is behind operator new.
#pragma once

#include <cstddef>

namespace zq {

// Whether there is a heap afterwards.
bool EnsureFilterHeap();

// Null when there is no memory. The memory is not cleared: every object of the library initialises
// all of its members, and buffers are written before they are read.
void* FilterHeapAlloc(size_t size);

// Null is ignored.
void FreeMemory(void* block);

}  // namespace zq
