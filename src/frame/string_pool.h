#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frame/strings.h"

namespace zq {

// Unique strings with ids that count from 1 in the order of their first use. The empty string has
// id 0 and is never stored. Views of the strings stay valid as long as the pool.
class StringPool {
 public:
  StringPool() = default;
  StringPool(StringPool&&) = default;
  StringPool& operator=(StringPool&&) = default;

  uint32_t Intern(std::u16string_view text);

  // Empty for 0 and for an id beyond the pool.
  std::u16string_view Text(uint32_t id) const;

  const std::vector<std::u16string_view>& Strings() const { return m_strings; }
  size_t Count() const { return m_strings.size(); }

  // Of all strings, each with its terminating NUL.
  size_t ByteTotal() const { return m_byteTotal; }

 private:
  // The units of a block, which holds many short strings.
  static constexpr size_t kBlockUnits = 4096;

  std::u16string_view Store(std::u16string_view text);

  std::unordered_map<std::u16string_view, uint32_t, TextHash> m_ids;  // views into m_blocks
  std::vector<std::u16string_view> m_strings;
  // Copies of the strings. Blocks never move, so the views stay valid, and most strings cost no
  // allocation of their own.
  std::vector<std::unique_ptr<char16_t[]>> m_blocks;
  std::span<char16_t> m_room;  // what is left of the last block
  size_t m_byteTotal = 0;
};

}  // namespace zq
