// Counts the allocations of this program, and makes them fail. Each system's allocator.cpp routes
// as many of them here as it can.
#pragma once

#include <cstddef>

namespace zq {

// While one exists, the allocations of its thread are watched.
class WatchedAllocations {
 public:
  // Those from `firstFailure` to `lastFailure`, counted from 0, are refused.
  WatchedAllocations(size_t firstFailure, size_t lastFailure)
      : m_firstFailure(firstFailure), m_lastFailure(lastFailure) {
    current = this;
  }
  WatchedAllocations(const WatchedAllocations&) = delete;
  WatchedAllocations& operator=(const WatchedAllocations&) = delete;
  ~WatchedAllocations() { current = nullptr; }

  bool AnyFailed() const { return m_requests > m_firstFailure; }
  ptrdiff_t BlocksHeld() const { return m_blocksHeld; }

  // For the allocator.
  static bool GrantRequest() {
    if (!current) return true;
    const size_t request = current->m_requests++;
    return request < current->m_firstFailure || request > current->m_lastFailure;
  }
  static void* NoteTaken(void* block) {
    if (current && block) ++current->m_blocksHeld;
    return block;
  }
  static void* NoteReturned(void* block) {
    if (current && block) --current->m_blocksHeld;
    return block;
  }

 private:
  static constinit inline thread_local WatchedAllocations* current = nullptr;

  size_t m_firstFailure = 0;
  size_t m_lastFailure = 0;
  size_t m_requests = 0;
  ptrdiff_t m_blocksHeld = 0;
};

// What operator new and operator delete rest on.
void* AllocateWatched(size_t size);
void FreeWatched(void* block);

}  // namespace zq
