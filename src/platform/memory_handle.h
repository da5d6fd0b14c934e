// The memory handles that are exchanged with the host. GlobalBlock is their owner.
#pragma once

#include <cstddef>

namespace zq {

// `size` bytes, not zeroed; null when there is no memory.
void* AllocateMemoryHandle(size_t size);
void FreeMemoryHandle(void* handle);

// Gives an unlocked handle of ours `size` bytes, of which it keeps the first it had; the handle may
// change. Null when there is no memory, and then `handle` is as it was.
void* ResizeMemoryHandle(void* handle, size_t size);

// Whether a value from the host can be used as a memory handle; null cannot.
bool IsValidMemoryHandle(void* handle);

size_t MemoryHandleSize(void* handle);

// The bytes stay in place until they are unlocked. Null on failure.
void* LockMemoryHandle(void* handle);
void UnlockMemoryHandle(void* handle);

}  // namespace zq
