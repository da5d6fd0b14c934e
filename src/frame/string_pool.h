#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frame/strings.h"
#include "frame/text_blocks.h"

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
  // A key keeps its hash, so that a new string is hashed once, not again when it is added.
  struct Key {
    std::u16string_view text;  // in m_texts
    size_t hash = 0;

    bool operator==(const Key& other) const { return text == other.text; }
  };
  struct KeyHash {
    size_t operator()(const Key& key) const { return key.hash; }
  };

  std::unordered_map<Key, uint32_t, KeyHash> m_ids;
  std::vector<std::u16string_view> m_strings;
  TextBlocks m_texts;
  size_t m_byteTotal = 0;
};

}  // namespace zq
