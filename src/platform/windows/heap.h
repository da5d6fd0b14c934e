#pragma once

#include "platform/heap.h"

namespace zq {

// Forgets the filter heap, and destroys it if it is the library's own.
void DestroyFilterHeap();

}  // namespace zq
