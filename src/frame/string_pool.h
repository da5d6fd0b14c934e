#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "frame/strings.h"
#include "frame/text_blocks.h"
#include "frame/unicode.h"

namespace zq {

// Unique strings with ids that count from 1 in the order of their first use. The empty string has
// id 0 and is never stored. Views of the strings stay valid as long as the pool.
class StringPool {
 public:
  StringPool() = default;
  StringPool(StringPool&&) = default;
  StringPool& operator=(StringPool&&) = default;

  uint32_t Intern(std::u16string_view text);

  // As Intern(source.Text(id)), but without hashing the text again: strings that are collected in
  // one pool and then spread over the pools of many chunks are hashed once.
  uint32_t InternFrom(const StringPool& source, uint32_t id);

  // Room for `count` strings in all, so that the pool grows no more until it holds them.
  void Reserve(size_t count);

  // Empty for 0 and for an id beyond the pool.
  std::u16string_view Text(uint32_t id) const;

  const std::vector<std::u16string_view>& Strings() const { return m_strings; }
  size_t Count() const { return m_strings.size(); }

  // Of all strings, each with its terminating NUL.
  size_t ByteTotal() const { return m_byteTotal; }

 private:
  uint32_t InternHashed(std::u16string_view text, size_t hash);
  void Grow();
  void Rehash(size_t slots);

  // An open table of ids, 0 for a free slot, with room for at least twice the strings: a node for
  // each would cost an allocation. A string is looked for from the slot of its hash on, up to the
  // first free one.
  std::vector<uint32_t> m_slots;
  std::vector<std::u16string_view> m_strings;  // in m_texts
  std::vector<size_t> m_hashes;                // of each string, to move it when the table grows
  TextBlocks m_texts;
  // The id of each text of one ASCII character, or 0 before it is interned. Lists ask for their
  // one-character suffixes with every numbered paragraph, and these are found without a hash.
  std::array<uint32_t, kFirstNonAscii> m_asciiIds{};
  size_t m_byteTotal = 0;
};

}  // namespace zq
