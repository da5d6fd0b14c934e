/*
 * Manages memory handles that point to a uint64_t with the size, followed by the data. Small and
 * large blocks come from different allocators but are resized and freed alike, so both must keep
 * this layout.
 */
#include "platform/memory_handle.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/pointers.h"
#include "platform/posix/huge_pages.h"
#include "zqdox/filter.h"

namespace zq {

void* AllocateMemoryHandle(size_t size) {
  if (size < kLargeBlockSize || size > PTRDIFF_MAX) return ZQ_AllocHandle(size);
  auto* handle = static_cast<uint64_t*>(AllocateLarge(sizeof(uint64_t) + size));
  if (handle) *handle = size;
  return handle;
}

void FreeMemoryHandle(void* handle) { ZQ_FreeHandle(handle); }

void* ResizeMemoryHandle(void* handle, size_t size) {
  const size_t oldSize = ZQ_HandleSize(handle);
  // A handle that grows large is made anew, so that it has the pages of a large one.
  if (oldSize < kLargeBlockSize && size >= kLargeBlockSize) {
    void* resized = AllocateMemoryHandle(size);
    // On failure the old handle stays valid and remains the caller's, as it does when realloc
    // fails below.
    if (!resized) return nullptr;
    std::memcpy(ZQ_LockHandle(resized), ZQ_LockHandle(handle), oldSize);
    FreeMemoryHandle(handle);
    return resized;
  }
  // Keeps the sum with the size field from overflowing.
  if (size > PTRDIFF_MAX - sizeof(uint64_t)) return nullptr;
  auto* resized = static_cast<uint64_t*>(std::realloc(handle, sizeof(uint64_t) + size));
  if (resized) *resized = size;
  return resized;
}

bool IsValidMemoryHandle(void* handle) {
  // The order matters: the size field must be readable before ZQ_HandleSize reads it to tell how
  // far the data reaches.
  return reinterpret_cast<uintptr_t>(handle) % alignof(uint64_t) == 0 &&
         !IsBadReadRange(handle, sizeof(uint64_t)) &&
         !IsBadReadRange(ZQ_LockHandle(handle), ZQ_HandleSize(handle));
}

size_t MemoryHandleSize(void* handle) { return ZQ_HandleSize(handle); }

void* LockMemoryHandle(void* handle) { return ZQ_LockHandle(handle); }

void UnlockMemoryHandle(void* handle) { ZQ_UnlockHandle(handle); }

}  // namespace zq
