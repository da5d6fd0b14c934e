// Sixteen bytes of text as one vector, whose lanes GCC and Clang compare all at once in a few
// instructions. Text that is nearly all plain is looked through this way.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace zq {

using ByteLanes [[gnu::vector_size(16)]] = uint8_t;
using UnitLanes [[gnu::vector_size(16)]] = uint16_t;

// The lanes for text of `Char`, and how many units they hold.
template <class Char>
using LanesOf = std::conditional_t<sizeof(Char) == 1, ByteLanes, UnitLanes>;
template <class Char>
constexpr size_t kUnitsPerLanes = sizeof(LanesOf<Char>) / sizeof(Char);

template <class Char>
LanesOf<Char> LoadLanes(const Char* units) {
  LanesOf<Char> lanes;
  std::memcpy(&lanes, units, sizeof lanes);
  return lanes;
}

// How many lanes come before the first that a comparison set, or all of them if it set none.
template <class Lanes>
size_t LanesBeforeFirstSet(const Lanes& compared) {
  // The first lane lies in the low bits of the first half.
  static_assert(std::endian::native == std::endian::little);
  constexpr size_t kBitsPerLane = 8 * sizeof(compared[0]);
  constexpr size_t kLanes = sizeof(Lanes) * 8 / kBitsPerLane;
  std::array<uint64_t, 2> halves{};
  std::memcpy(halves.data(), &compared, sizeof compared);
  if (halves[0] != 0) return std::countr_zero(halves[0]) / kBitsPerLane;
  if (halves[1] != 0) return kLanes / 2 + std::countr_zero(halves[1]) / kBitsPerLane;
  return kLanes;
}

}  // namespace zq
