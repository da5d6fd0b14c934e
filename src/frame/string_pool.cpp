/*
 * Finds a text's id by linear probing in a table of ids, and adds the text when the search ends at
 * a free slot. The string and hash of an id lie at index id - 1 of two parallel vectors, which
 * must grow together. Growing rebuilds the table from the kept hashes alone, so ids and views stay
 * as they are.
 */
#include "frame/string_pool.h"

#include <algorithm>
#include <bit>

#include "frame/bytes.h"
#include "frame/numbers.h"

namespace zq {

uint32_t StringPool::Intern(std::u16string_view text) {
  if (text.empty()) return 0;
  if (text.size() > 1 || text.front() >= kFirstNonAscii) {
    return InternHashed(text, TextHash{}(text));
  }
  uint32_t& id = m_asciiIds[text.front()];
  if (id == 0) id = InternHashed(text, TextHash{}(text));
  return id;
}

uint32_t StringPool::InternFrom(const StringPool& source, uint32_t id) {
  const std::u16string_view text = source.Text(id);
  if (text.size() <= 1) return Intern(text);
  // A text this long proves that `id` is in range, as Text gives an empty one otherwise.
  return InternHashed(text, source.m_hashes[id - 1]);
}

uint32_t StringPool::InternHashed(std::u16string_view text, size_t hash) {
  // This comes before the mask and the slot are worked out, since it replaces the table. At least
  // half the slots stay free, so the search ends: with 16 slots, the ninth string finds 18 > 16
  // and makes it 32.
  if (2 * (m_strings.size() + 1) > m_slots.size()) Grow();
  const size_t mask = m_slots.size() - 1;
  size_t slot = hash & mask;
  for (; m_slots[slot] != 0; slot = (slot + 1) & mask) {
    const uint32_t id = m_slots[slot];
    if (m_hashes[id - 1] == hash && m_strings[id - 1] == text) return id;
  }

  m_strings.push_back(m_texts.Store(text));
  m_hashes.push_back(hash);
  m_byteTotal += StringBytes(text);
  m_slots[slot] = Narrow<uint32_t>(m_strings.size());
  return m_slots[slot];
}

void StringPool::Reserve(size_t count) {
  m_strings.reserve(count);
  m_hashes.reserve(count);
  if (2 * count > m_slots.size()) Rehash(std::bit_ceil(2 * count));
}

void StringPool::Grow() {
  constexpr size_t kFirstSlots = 16;
  Rehash(std::max(kFirstSlots, 2 * m_slots.size()));
}

// `slots` is a power of two.
void StringPool::Rehash(size_t slots) {
  m_slots.assign(slots, 0);
  const size_t mask = m_slots.size() - 1;
  for (size_t index = 0; index < m_strings.size(); ++index) {
    size_t slot = m_hashes[index] & mask;
    while (m_slots[slot] != 0) slot = (slot + 1) & mask;
    m_slots[slot] = static_cast<uint32_t>(index + 1);  // as Intern gave it
  }
}

std::u16string_view StringPool::Text(uint32_t id) const {
  return id == 0 || id > m_strings.size() ? std::u16string_view() : m_strings[id - 1];
}

}  // namespace zq
