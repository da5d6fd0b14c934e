/*
 * Numbers paragraphs by level and type, and remembers which list each level is in.
 */
#include "export/list_counters.h"

#include <algorithm>

namespace zq {

uint32_t LevelCounters::Count(const LevelLook& look, const ListBlock& list) {
  uint32_t& number = m_numbers[look.level][ToIndex(look.type)];
  // 0 means not counted yet: with a start of 3, paragraphs get 3, then 4.
  number = number == 0 || list.flags.Has(ListFlag::Restart) ? list.number.Get() : number + 1;
  std::fill(m_numbers.begin() + look.level + 1, m_numbers.end(), NumbersByType{});
  return number;
}

uint32_t LevelCounters::LastNumber(const LevelLook& look) const {
  return m_numbers[look.level][ToIndex(look.type)];
}

void LevelCounters::EnterList(uint8_t level, uint32_t numId) {
  std::fill(m_passedOver.begin() + level, m_passedOver.end(), false);
  // Going from level 0 to level 3 marks levels 1 and 2.
  for (size_t between = m_lastLevel + 1; between < level; ++between) m_passedOver[between] = true;
  std::fill(m_currentLists.begin() + level, m_currentLists.end(), numId);
  m_lastLevel = level;
}

}  // namespace zq
