#pragma once

#include <array>
#include <cstdint>

#include "export/lists/list_level.h"

namespace zq {

// How far the numbered paragraphs of one kind have come in a story.
class LevelCounters {
 public:
  // The number of the paragraph, after which all deeper levels start anew.
  uint32_t Count(const LevelLook& look, const ListBlock& list);
  uint32_t LastNumber(const LevelLook& look) const;

  // Notes the list that the paragraph became part of.
  void EnterList(const LevelLook& look, uint32_t numId);

  // 0 before the first paragraph at that level or above it.
  uint32_t CurrentList(uint8_t level) const { return m_currentLists[level]; }
  // The list of the last paragraph with this level and type since one at a level above; 0: none.
  uint32_t ListOfType(const LevelLook& look) const {
    return m_typeLists[look.level][ToIndex(look.type)];
  }

  // Whether the text went straight from a level above this one to a level below it.
  bool WasPassedOver(uint8_t level) const { return m_passedOver[level]; }

 private:
  using NumbersByType = std::array<uint32_t, kListTypeCount>;

  // Clears the levels below `level` up to `end`, beyond which all are clear already, and returns
  // the new end. A list seldom uses more than a few of its levels, and a paragraph clears those
  // below its own.
  static uint8_t ClearBelow(std::array<NumbersByType, kListLevels>& levels, uint8_t level,
                            uint8_t end);

  std::array<NumbersByType, kListLevels> m_numbers{};
  std::array<uint32_t, kListLevels> m_currentLists{};
  std::array<NumbersByType, kListLevels> m_typeLists{};
  std::array<bool, kListLevels> m_passedOver{};
  uint8_t m_lastLevel = 0;
  // The levels from these on hold only zeros.
  uint8_t m_numbersEnd = 0;
  uint8_t m_typeListsEnd = 0;
};

// Outline numbers and plain ones count independently of each other.
struct ListCounters {
  LevelCounters plain;
  LevelCounters outline;
};

}  // namespace zq
