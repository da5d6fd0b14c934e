#include "frame/text_blocks.h"

#include <algorithm>

namespace zq {

std::u16string_view TextBlocks::Store(std::u16string_view text) {
  if (text.empty()) return {};
  if (m_room.size() < text.size()) {
    const size_t size = std::max(text.size(), kBlockUnits);
    // The filter's heap hands out zeroed memory already; clearing it again would cost a pass over
    // every block.
    m_blocks.push_back(std::make_unique_for_overwrite<char16_t[]>(size));
    m_room = {m_blocks.back().get(), size};
  }
  const std::span<char16_t> copy = m_room.first(text.size());
  // Copied as memory: the copy of ranges goes a unit at a time through the span's iterators.
  text.copy(copy.data(), copy.size());
  m_room = m_room.subspan(text.size());
  return {copy.data(), copy.size()};
}

}  // namespace zq
