/*
 * Numbers paragraphs by level and type, and remembers the current list of each level and the last
 * list of each type there. A paragraph wipes what deeper levels held, within the used range.
 */
#include "export/lists/list_counters.h"

#include <algorithm>

namespace zq {

uint32_t LevelCounters::Count(const LevelLook& look, const ListBlock& list) {
  uint32_t& number = m_numbers[look.level][ToIndex(look.type)];
  number = number == 0 || list.flags.Has(ListFlag::Restart) ? list.number.Get() : number + 1;
  m_numbersEnd = ClearBelow(m_numbers, look.level, m_numbersEnd);
  return number;
}

uint32_t LevelCounters::LastNumber(const LevelLook& look) const {
  return m_numbers[look.level][ToIndex(look.type)];
}

void LevelCounters::EnterList(const LevelLook& look, uint32_t numId) {
  const uint8_t level = look.level;
  std::fill(m_passedOver.begin() + level, m_passedOver.end(), false);
  for (size_t between = m_lastLevel + 1; between < level; ++between) m_passedOver[between] = true;
  // Deeper levels inherit this list until they enter their own.
  std::fill(m_currentLists.begin() + level, m_currentLists.end(), numId);
  m_typeListsEnd = ClearBelow(m_typeLists, level, m_typeListsEnd);
  m_typeLists[level][ToIndex(look.type)] = numId;
  m_lastLevel = level;
}

uint8_t LevelCounters::ClearBelow(std::array<NumbersByType, kListLevels>& levels, uint8_t level,
                                  uint8_t end) {
  const auto below = static_cast<uint8_t>(level + 1);
  // After level 4 the end is 5; a paragraph at level 1 then clears levels 2 to 4 and returns 2.
  if (below < end) std::fill(levels.begin() + below, levels.begin() + end, NumbersByType{});
  return below;
}

}  // namespace zq
