// The CRC-32 of ZIP entries.
#pragma once

#include <cstdint>

#include "frame/bytes.h"

namespace zq {

// Continues `crc`, which is 0 before the first byte, over `data`. The result is zlib's.
uint32_t Crc32(uint32_t crc, ByteSpan data);

}  // namespace zq
