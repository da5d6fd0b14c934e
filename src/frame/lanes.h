// Sixteen bytes of text as one vector, whose lanes GCC and Clang compare all at once in a few
// instructions. Text that is nearly all plain is looked through this way.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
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

// The place of the first unit of `text` for which `unitTest` holds, or the size. `lanesTest` tells
// the same of a vector of units at once by the lanes it sets. Such units are rare in text, so it is
// looked through a vector at a time, and only its last few units one by one.
template <class LanesTest, class UnitTest>
size_t FindFirstUnit(std::u16string_view text, LanesTest lanesTest, UnitTest unitTest) {
  size_t at = 0;
  for (; text.size() - at >= kUnitsPerLanes<char16_t>; at += kUnitsPerLanes<char16_t>) {
    const size_t before = LanesBeforeFirstSet(lanesTest(LoadLanes(text.data() + at)));
    if (before < kUnitsPerLanes<char16_t>) return at + before;
  }
  return static_cast<size_t>(std::find_if(text.begin() + at, text.end(), unitTest) - text.begin());
}

}  // namespace zq
