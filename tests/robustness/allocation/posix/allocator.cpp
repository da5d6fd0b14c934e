// The program's own malloc is also that of zlib, Expat, the C library and the memory handles.
#include <cstdlib>

#include "robustness/allocation/allocations.h"

#ifdef __SANITIZE_ADDRESS__
// These names reach the allocator beneath the replacements below, which would call themselves
// without end if they used the plain names.
#define ZQ_NEXT(name) __interceptor_##name
#else
#define ZQ_NEXT(name) __libc_##name
#endif

using Watched = zq::WatchedAllocations;

#pragma GCC visibility push(default)
extern "C" {

void* ZQ_NEXT(malloc)(size_t size);
void* ZQ_NEXT(calloc)(size_t count, size_t size);
void* ZQ_NEXT(realloc)(void* block, size_t size);
void ZQ_NEXT(free)(void* block);

void* malloc(size_t size) noexcept {
  return Watched::GrantRequest() ? Watched::NoteTaken(ZQ_NEXT(malloc)(size)) : nullptr;
}

void* calloc(size_t count, size_t size) noexcept {
  return Watched::GrantRequest() ? Watched::NoteTaken(ZQ_NEXT(calloc)(count, size)) : nullptr;
}

void* realloc(void* block, size_t size) noexcept {
  // A refusal leaves the old block valid and still counted.
  if (!Watched::GrantRequest()) return nullptr;
  // The old block is counted out and the new one in, so growing a block changes nothing, while a
  // null block adds one.
  return Watched::NoteTaken(ZQ_NEXT(realloc)(Watched::NoteReturned(block), size));
}

void free(void* block) noexcept { ZQ_NEXT(free)(Watched::NoteReturned(block)); }

}  // extern "C"
#pragma GCC visibility pop

namespace zq {

// This malloc is the one above, which already counts the request.
void* AllocateWatched(size_t size) { return malloc(size); }

void FreeWatched(void* block) { free(block); }

}  // namespace zq
