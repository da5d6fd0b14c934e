#include "export/lists/list_counters.h"

#include <algorithm>

namespace zq {

uint32_t LevelCounters::Count(const LevelLook& look, const ListBlock& list) {
  uint32_t& number = m_numbers[look.level][ToIndex(look.type)];
  number = number == 0 || list.flags.Has(ListFlag::Restart) ? list.number.Get() : number + 1;
  std::fill(m_numbers.begin() + look.level + 1, m_numbers.end(), NumbersByType{});
  return number;
}

uint32_t LevelCounters::LastNumber(const LevelLook& look) const {
  return m_numbers[look.level][ToIndex(look.type)];
}

void LevelCounters::EnterList(const LevelLook& look, uint32_t numId) {
  const uint8_t level = look.level;
  std::fill(m_passedOver.begin() + level, m_passedOver.end(), false);
  for (size_t between = m_lastLevel + 1; between < level; ++between) m_passedOver[between] = true;
  std::fill(m_currentLists.begin() + level, m_currentLists.end(), numId);
  std::fill(m_typeLists.begin() + level + 1, m_typeLists.end(), NumbersByType{});
  m_typeLists[level][ToIndex(look.type)] = numId;
  m_lastLevel = level;
}

}  // namespace zq
