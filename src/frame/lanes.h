// Sixteen bytes of text as one vector, whose lanes GCC and Clang compare all at once in a few
// instructions. Text that is nearly all plain is looked through this way.
#pragma once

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
using HalfByteLanes [[gnu::vector_size(8)]] = uint8_t;

// The low byte of each unit, which is the unit itself where it is ASCII.
inline HalfByteLanes LowBytesOf(const UnitLanes& units) {
  return __builtin_convertvector(units, HalfByteLanes);
}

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
[[gnu::always_inline]] inline size_t LanesBeforeFirstSet(const Lanes& compared) {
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

// Whether a comparison set any lane: fewer steps than finding the first, for a search that finds
// nothing in most vectors.
template <class Lanes>
[[gnu::always_inline]] inline bool AnyLaneSet(const Lanes& compared) {
  std::array<uint64_t, 2> halves{};
  std::memcpy(halves.data(), &compared, sizeof compared);
  return (halves[0] | halves[1]) != 0;
}

// The lanes of a text shorter than a vector, `kHalf` to `2 * kHalf` units long: its first `kHalf`
// units, then its last `kHalf`, then zeros. The two may share units; none is read beyond the text.
template <size_t kHalf>
UnitLanes LoadBothEnds(const char16_t* units, size_t size) {
  static_assert(2 * kHalf <= kUnitsPerLanes<char16_t>);
  std::array<char16_t, kUnitsPerLanes<char16_t>> ends{};
  std::memcpy(ends.data(), units, kHalf * sizeof(char16_t));
  std::memcpy(ends.data() + kHalf, units + size - kHalf, kHalf * sizeof(char16_t));
  return LoadLanes(ends.data());
}

// FindFirstUnit of a text shorter than a vector, by one test of both of its ends at once.
template <class LanesTest>
size_t FindFirstUnitInShort(std::u16string_view text, LanesTest lanesTest) {
  const size_t size = text.size();
  if (size == 0) return 0;
  const size_t half = std::bit_floor(size);
  UnitLanes lanes;
  switch (half) {
    case 1: lanes = LoadBothEnds<1>(text.data(), size); break;
    case 2: lanes = LoadBothEnds<2>(text.data(), size); break;
    default: lanes = LoadBothEnds<4>(text.data(), size); break;
  }
  // The zeros after both ends may be set too; they stand for no unit.
  const size_t before = LanesBeforeFirstSet(lanesTest(lanes));
  if (before < half) return before;
  return before < 2 * half ? size - 2 * half + before : size;
}

// The place of the first unit of `text` whose lane `lanesTest` sets, or the size. Such units are
// rare in text, so it is looked through a vector at a time. What is left after the last whole
// vector is read as one more vector that ends where the text ends, over units already found clear:
// a unit at a time would cost more than the rest of the search in words and links.
template <class LanesTest>
size_t FindFirstUnit(std::u16string_view text, LanesTest lanesTest) {
  constexpr size_t kLanes = kUnitsPerLanes<char16_t>;
  const size_t size = text.size();
  if (size < kLanes) return FindFirstUnitInShort(text, lanesTest);
  // Two vectors are told apart only once one of them holds a unit found.
  size_t at = 0;
  for (; size - at >= 2 * kLanes; at += 2 * kLanes) {
    const auto first = lanesTest(LoadLanes(text.data() + at));
    const auto second = lanesTest(LoadLanes(text.data() + at + kLanes));
    if (!AnyLaneSet(first | second)) continue;
    const size_t before = LanesBeforeFirstSet(first);
    return at + (before < kLanes ? before : kLanes + LanesBeforeFirstSet(second));
  }
  if (size - at >= kLanes) {
    const size_t before = LanesBeforeFirstSet(lanesTest(LoadLanes(text.data() + at)));
    if (before < kLanes) return at + before;
    at += kLanes;
  }
  if (at == size) return size;
  const size_t last = size - kLanes;
  const size_t before = LanesBeforeFirstSet(lanesTest(LoadLanes(text.data() + last)));
  return before < kLanes ? last + before : size;
}

}  // namespace zq
