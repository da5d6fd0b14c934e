#include "frame/text_blocks.h"

#include <algorithm>

namespace zq {

std::u16string_view TextBlocks::Store(std::u16string_view text) {
  if (text.empty()) return {};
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

}  // namespace zq
