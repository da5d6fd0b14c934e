#include "frame/string_pool.h"

#include <algorithm>

#include "frame/bytes.h"
#include "frame/numbers.h"

namespace zq {

uint32_t StringPool::Intern(std::u16string_view text) {
  if (text.empty()) return 0;
  if (const auto known = m_ids.find(text); known != m_ids.end()) return known->second;

  const auto id = Narrow<uint32_t>(m_strings.size() + 1);
  const std::u16string_view stored = Store(text);
  m_ids.emplace(stored, id);
  m_strings.push_back(stored);
  m_byteTotal += StringBytes(text);
  return id;
}

std::u16string_view StringPool::Store(std::u16string_view text) {
  if (m_room.size() < text.size()) {
    const size_t size = std::max(text.size(), kBlockUnits);
    m_blocks.push_back(std::make_unique<char16_t[]>(size));
    m_room = {m_blocks.back().get(), size};
  }
  const std::span<char16_t> copy = m_room.first(text.size());
  std::ranges::copy(text, copy.begin());
  m_room = m_room.subspan(text.size());
  return {copy.data(), copy.size()};
}

std::u16string_view StringPool::Text(uint32_t id) const {
  return id == 0 || id > m_strings.size() ? std::u16string_view() : m_strings[id - 1];
}

}  // namespace zq
