// Checks for the pointers that the host passes in.
#pragma once

#include <cstddef>

namespace zq {

// An empty range is good wherever it stands.
bool IsBadReadRange(const void* start, size_t size);
bool IsBadWriteRange(const void* start, size_t size);

// The bytes from `start` to the end of the readable region that holds it; 0 outside any.
size_t ReadableBytesFrom(const void* start);

}  // namespace zq
