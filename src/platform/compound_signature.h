#pragma once

#include <array>
#include <cstdint>

namespace zq {

// How every OLE compound file begins.
inline constexpr std::array<uint8_t, 8> kCompoundFileSignature = {0xD0, 0xCF, 0x11, 0xE0,
                                                                  0xA1, 0xB1, 0x1A, 0xE1};

}  // namespace zq
