#include "platform/crc32.h"

#include <zlib.h>

namespace zq {

uint32_t Crc32(uint32_t crc, ByteSpan data) {
  return static_cast<uint32_t>(crc32_z(crc, data.data(), data.size()));
}

}  // namespace zq
