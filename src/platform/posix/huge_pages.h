// The first touch of a page costs more than filling it, in a virtual machine many times more. So
// the few large blocks of a conversion ask for huge pages, which the system is free to refuse.
#pragma once

#include <cstddef>

namespace zq {

// Half a huge page, so that no more is wasted than used.
inline constexpr size_t kLargeBlockSize = size_t{1} << 20;

// As malloc and calloc, for blocks of at least that size; free releases them.
void* AllocateLarge(size_t size);
void* AllocateLargeZeroed(size_t size);

}  // namespace zq
