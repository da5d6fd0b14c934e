/*
 * Predicts the number a reader will give to a paragraph, so that the lists can be corrected where
 * it differs from the host's. Expect looks without changing anything; Count must follow with the
 * list that was finally chosen and the number used, or later predictions go astray. The counts
 * belong to the definition, the restarts already taken to the single list.
 */
#include "export/lists/list_reading.h"

#include <algorithm>

namespace zq {

using fltexp::FE_LIST;
using fltexp::FE_LISTDEF;

void ListReading::BeginStory() {
  m_definitions.clear();
  m_restartsTaken.clear();
}

ListReading::Expected ListReading::Expect(uint32_t numId, const FE_LIST& list,
                                          const FE_LISTDEF& definition, uint8_t level) const {
  // A list beyond the end has had no paragraph in this story, so its restarts are still to come.
  const bool taken = numId <= m_restartsTaken.size() && m_restartsTaken[numId - 1][level];
  if (list.restartAt[level] != 0 && !taken) return {list.restartAt[level], true};

  const fltexp::FE_LISTLEVEL* overriding = list.FindOverride(level);
  const uint32_t start = definition.levels[level].Start();
  // Nothing of this definition was counted in this story yet.
  if (list.definition >= m_definitions.size()) return {start, false};
  const Level& counted = m_definitions[list.definition].levels[level];
  switch (counted.state) {
    case State::Fresh: return {start, false};
    case State::Counting: return {counted.next, false};
    // A level that starts again takes the start of the level as its list shows it.
    case State::Restarting: return {overriding ? overriding->Start() : start, true};
    case State::Unknown: break;
  }
  // No number, which equals none that a caller compares it with.
  return {};
}

void ListReading::Count(uint32_t numId, const FE_LIST& list, uint8_t level, uint32_t number) {
  if (m_restartsTaken.size() < numId) m_restartsTaken.resize(numId);
  m_restartsTaken[numId - 1][level] = true;
  if (m_definitions.size() <= list.definition) m_definitions.resize(list.definition + 1);

  Definition& counted = m_definitions[list.definition];
  // A reader counts the levels that a paragraph passes over in ways that are not worth following.
  for (uint8_t above = counted.depth; above < level; ++above) {
    Level& passed = counted.levels[above];
    // If the first paragraph is at level 2, levels 0 and 1 become unknown.
    if (!counted.started || passed.state == State::Restarting) passed.state = State::Unknown;
  }
  counted.started = true;
  counted.depth = level + 1;
  counted.levels[level] = {State::Counting, number + 1};
  counted.deepest = std::max(counted.deepest.value_or(0), level);
  // Levels below the deepest one used stay fresh, since they have nothing to restart from.
  for (uint8_t deeper = level + 1; deeper <= *counted.deepest; ++deeper) {
    counted.levels[deeper].state = State::Restarting;
  }
}

}  // namespace zq
