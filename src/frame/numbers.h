// Narrowing and arithmetic that are safe on values taken from a document.
//
// Compute in int64_t, then come back with Saturate (for a length) or Narrow (for a position, a
// count or a size, where a limited value would be a wrong one).
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

#include "frame/error.h"

namespace zq {

// The value of `To` that is nearest to `value`.
template <std::integral To, std::integral From>
constexpr To Saturate(From value) {
  if (std::in_range<To>(value)) return static_cast<To>(value);
  return std::cmp_less(value, 0) ? std::numeric_limits<To>::min() : std::numeric_limits<To>::max();
}

// `value` itself; the call fails with `code` when it does not fit.
template <std::integral To, std::integral From>
constexpr To Narrow(From value, FilterError code = FilterError::Internal) {
  if (!std::in_range<To>(value)) ThrowFilterError(code);
  return static_cast<To>(value);
}

// value * numerator / denominator, halves rounded away from zero and the result limited to 32
// bits; -1 for a denominator of 0.
constexpr int32_t MulDiv(int32_t value, int32_t numerator, int32_t denominator) {
  if (denominator == 0) return -1;
  const int64_t product = int64_t{value} * numerator;
  const int64_t half = denominator / 2;
  const bool negative = (product < 0) != (denominator < 0);
  return Saturate<int32_t>((negative ? product - half : product + half) / denominator);
}

// Between 0xRRGGBB, as documents spell a colour, and 0xBBGGRR, as the host stores it.
constexpr uint32_t SwapRedAndBlue(uint32_t color) {
  return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

template <class Enum>
constexpr auto ToIndex(Enum value) {
  return static_cast<std::underlying_type_t<Enum>>(value);
}

}  // namespace zq
