// The first touch of a page costs more than filling it, in a virtual machine many times more. So
// the few large blocks of a conversion ask for huge pages, which the system is free to refuse, and
// a block that a call gives back serves the later ones of the same call.
#pragma once

#include <cstddef>

namespace zq {

// Half a huge page, so that no more is wasted than used.
inline constexpr size_t kLargeBlockSize = size_t{1} << 20;

// As malloc and calloc, for blocks of at least that size.
void* AllocateLarge(size_t size);
void* AllocateLargeZeroed(size_t size);

// As free, for any block of malloc's. Inside a call a large one may be kept for a later request.
void ReleaseBlock(void* block);

// A call begins on this thread, and until it ends large blocks are kept. The result is the number
// of calls that were running, for EndKeeping; when that is 0, what is kept goes back to the system.
int BeginKeeping();
void EndKeeping(int outerCalls);

}  // namespace zq
