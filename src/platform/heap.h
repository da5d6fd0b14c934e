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

// Brackets a call. While one lives on a thread, a large block that is freed there may be kept to
// serve a later allocation, which costs less than fresh memory from the system; the outermost one
// gives back what is left. They nest, as calls may.
class CallHeap {
 public:
  CallHeap();
  ~CallHeap();
  CallHeap(const CallHeap&) = delete;
  CallHeap& operator=(const CallHeap&) = delete;

 private:
  int m_outerCalls = 0;
};

}  // namespace zq
