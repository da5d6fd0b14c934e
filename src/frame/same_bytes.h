// Equality of plain records by their bytes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace zq {

// Equal bytes mean equal values, and padding that differs only makes two equal records count as
// different. Records that differ mostly do so in their first few fields, so those are compared in
// line, and only records that agree there cost a call for the rest.
template <typename Record>
bool SameBytes(const Record& a, const Record& b) {
  static_assert(std::is_trivially_copyable_v<Record>);
  constexpr size_t kHead = std::min(sizeof(Record), 2 * sizeof(uint64_t));
  const auto* first = reinterpret_cast<const std::byte*>(&a);
  const auto* second = reinterpret_cast<const std::byte*>(&b);
  return std::memcmp(first, second, kHead) == 0 &&
         std::memcmp(first + kHead, second + kHead, sizeof(Record) - kHead) == 0;
}

}  // namespace zq
