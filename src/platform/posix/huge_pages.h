// The first touch of a page costs more than filling it, in a virtual machine many times more. So
// the few large blocks of a conversion ask for huge pages, which the system is free to refuse.
#pragma once

#include <cstddef>

namespace zq {

inline constexpr size_t kHugePageSize = size_t{2} << 20;

// As malloc and calloc, for blocks of at least that size; free releases them.
void* AllocateHuge(size_t size);
void* AllocateHugeZeroed(size_t size);

}  // namespace zq
