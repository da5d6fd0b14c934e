#include "platform/memory_handle.h"

#include <windows.h>

#include "platform/pointers.h"

namespace zq {

void* AllocateMemoryHandle(size_t size) { return GlobalAlloc(GMEM_MOVEABLE, size); }

void FreeMemoryHandle(void* handle) { GlobalFree(handle); }

void* ResizeMemoryHandle(void* handle, size_t size) {
  return GlobalReAlloc(handle, size, GMEM_MOVEABLE);
}

// A handle is the address of its bytes or of a table entry, and the system looks there unchecked.
bool IsValidMemoryHandle(void* handle) {
  return !IsBadReadRange(handle, 1) && GlobalFlags(handle) != GMEM_INVALID_HANDLE;
}

size_t MemoryHandleSize(void* handle) { return GlobalSize(handle); }

void* LockMemoryHandle(void* handle) { return GlobalLock(handle); }

void UnlockMemoryHandle(void* handle) { GlobalUnlock(handle); }

}  // namespace zq
