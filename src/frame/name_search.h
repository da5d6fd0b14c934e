// Binary search in constant tables of names. A row is a name, or a struct with a `name` member.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "frame/strings.h"

namespace zq {

template <class Row>
constexpr std::u16string_view NameOfRow(const Row& row) {
  if constexpr (requires { row.name; }) {
    return row.name;
  } else {
    return row;
  }
}

// Orders names as if their ASCII letters were lower case.
struct LessNoCase {
  constexpr bool operator()(std::u16string_view a, std::u16string_view b) const {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](char16_t x, char16_t y) { return AsciiLower(x) < AsciiLower(y); });
  }
};

// Assert this of every table: a search in an unsorted one misses rows without a word.
template <class Table, class Less = std::less<>>
constexpr bool IsSortedByName(const Table& table, Less less = {}) {
  for (size_t i = 1; i < std::size(table); ++i) {
    if (!less(NameOfRow(table[i - 1]), NameOfRow(table[i]))) return false;
  }
  return true;
}

template <class Table, class Less = std::less<>>
constexpr std::optional<size_t> FindNameIndex(std::u16string_view key, const Table& table,
                                              Less less = {}) {
  const auto row = std::partition_point(std::begin(table), std::end(table), [&](const auto& each) {
    return less(NameOfRow(each), key);
  });
  if (row == std::end(table) || less(key, NameOfRow(*row))) return std::nullopt;
  return static_cast<size_t>(row - std::begin(table));
}

template <class Table>
constexpr std::optional<size_t> FindNameIndexNoCase(std::u16string_view key, const Table& table) {
  return FindNameIndex(key, table, LessNoCase{});
}

}  // namespace zq
