// The CRC-32 of ZIP entries, with what help the processor has for it.
#pragma once

#include <cstdint>

#include "platform/raw_bytes.h"

namespace zq {

// Continues `crc`, which is 0 before the first byte, over `data`. The result is zlib's.
uint32_t Crc32(uint32_t crc, ByteSpan data);

}  // namespace zq
