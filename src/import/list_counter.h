#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "import/numbering.h"

namespace zq {

// A paragraph's place in its list.
struct ListItem {
  const ListLevelRec* level = nullptr;
  // The level above it, whose number a multi-level one repeats; may be null.
  const ListLevelRec* parent = nullptr;
  uint32_t list = 0;  // the same for all lists that count together
  bool inMultiLevelList = false;
  bool restarts = false;
  int64_t number = 0;
};

// Counts the paragraphs of every list as the document means them.
class ListCounter {
 public:
  explicit ListCounter(Numbering& numbering) : m_numbering(numbering) {}

  // Counts one more paragraph; nothing when the list or the level does not exist.
  std::optional<ListItem> Count(uint32_t listId, uint32_t ilvl);

  void ResetListCounters();

 private:
  // The last numbered paragraph of a level, in whatever list.
  struct LastItem {
    uint32_t list = 0;
    const ListLevelRec* level = nullptr;
    bool showsLevelsAbove = false;
  };

  const ListLevelRec* ParentOf(const NumRec& num, uint32_t ilvl) const;

  Numbering& m_numbering;
  std::vector<NumRec*> m_inUse;
  std::array<LastItem, kListLevels> m_lastItems{};
};

}  // namespace zq
