// The system's libraries have heaps of their own, so only operator new is watched.
#include <cstdlib>

#include "robustness/allocation/allocations.h"

namespace zq {

void* AllocateWatched(size_t size) {
  if (!WatchedAllocations::GrantRequest()) return nullptr;
  return WatchedAllocations::NoteTaken(std::malloc(size));
}

void FreeWatched(void* block) { std::free(WatchedAllocations::NoteReturned(block)); }

}  // namespace zq
