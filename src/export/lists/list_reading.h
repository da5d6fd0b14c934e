#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "export/lists/list_level.h"

namespace zq {

// Counts the numbered paragraphs of a story as a reader of the numbering part will: the lists of
// one definition count together, a level starts again after a paragraph at a level above it, and a
// start override restarts its level at the first paragraph of its list. Where that count is not
// the host's, the lists have to say so.
class ListReading {
 public:
  struct Expected {
    std::optional<uint32_t> number;  // none where a reader's count cannot be told
    bool restarts = false;           // a reader takes the paragraph as a restart by itself
  };

  // A reader counts each story from the start.
  void BeginStory();

  // What the next paragraph at `level` of list `numId` would get.
  Expected Expect(uint32_t numId, const fltexp::FE_LIST& list, const fltexp::FE_LISTDEF& definition,
                  uint8_t level) const;
  void Count(uint32_t numId, const fltexp::FE_LIST& list, uint8_t level, uint32_t number);

 private:
  enum class State : uint8_t { Fresh, Counting, Restarting, Unknown };
  struct Level {
    State state = State::Fresh;
    uint32_t next = 0;  // while counting
  };
  struct Definition {
    std::array<Level, kListLevels> levels{};
    bool started = false;
    uint8_t depth = 0;  // the level of the last paragraph, from 1
    std::optional<uint8_t> deepest;
  };

  // Both grow as far as they are used, by the definition's index and by numId - 1.
  std::vector<Definition> m_definitions;
  std::vector<std::array<bool, kListLevels>> m_restartsTaken;
};

}  // namespace zq
