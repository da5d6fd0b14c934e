#include "frame/string_pool.h"

#include "frame/bytes.h"
#include "frame/numbers.h"

namespace zq {

uint32_t StringPool::Intern(std::u16string_view text) {
  if (text.empty()) return 0;
  const Key key{text, TextHash{}(text)};
  if (const auto known = m_ids.find(key); known != m_ids.end()) return known->second;

  const auto id = Narrow<uint32_t>(m_strings.size() + 1);
  const std::u16string_view stored = m_texts.Store(text);
  m_ids.emplace(Key{stored, key.hash}, id);
  m_strings.push_back(stored);
  m_byteTotal += StringBytes(text);
  return id;
}

std::u16string_view StringPool::Text(uint32_t id) const {
  return id == 0 || id > m_strings.size() ? std::u16string_view() : m_strings[id - 1];
}

}  // namespace zq
