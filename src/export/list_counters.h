#pragma once

#include <array>
#include <cstdint>

#include "export/list_level.h"

namespace zq {

// How far the numbered paragraphs of one kind have come in a story.
class LevelCounters {
 public:
  // The number of the paragraph, after which all deeper levels start anew.
  uint32_t Count(const LevelLook& look, const ListBlock& list);
  uint32_t LastNumber(const LevelLook& look) const;

  // Notes the list that the paragraph became part of.
  void EnterList(uint8_t level, uint32_t numId);

  // 0 before the first paragraph at that level or above it.
  uint32_t CurrentList(uint8_t level) const { return m_currentLists[level]; }

  // Whether the text went straight from a level above this one to a level below it.
  bool WasPassedOver(uint8_t level) const { return m_passedOver[level]; }

 private:
  using NumbersByType = std::array<uint32_t, kListTypeCount>;

  std::array<NumbersByType, kListLevels> m_numbers{};
  std::array<uint32_t, kListLevels> m_currentLists{};
  std::array<bool, kListLevels> m_passedOver{};
  uint8_t m_lastLevel = 0;
};

// Outline numbers and plain ones count independently of each other.
struct ListCounters {
  LevelCounters plain;
  LevelCounters outline;
};

}  // namespace zq
