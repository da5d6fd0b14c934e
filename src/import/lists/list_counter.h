#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "import/lists/numbering.h"

namespace zq {

// A paragraph's place in its list.
struct ListItem {
  // The level as the paragraph's list shows it (see ListCounter).
  const ListLevelRec* lookLevel = nullptr;
  // The level above it, whose number a multi-level one repeats; may be null.
  const ListLevelRec* parent = nullptr;
  // Of the w:abstractNum that the paragraph's w:num names. Lists of one definition count together,
  // so this, not the w:num, tells whether two paragraphs are in one run of numbers.
  uint32_t abstractNumId = 0;
  bool inMultiLevelList = false;
  bool restarts = false;
  int64_t number = 0;

  // The host's multi-level number, which shows the numbers of the levels above. The first level of
  // a list that has such levels takes that kind too, for the deeper ones to follow.
  bool IsMultiLevelNumber() const {
    return lookLevel->multiLevel || (lookLevel->ilvl == 0 && inMultiLevelList);
  }
};

// Counts the paragraphs of every list as the document means them.
//
// Each paragraph involves two records of its level, which must not be mixed up:
// - the counting level, the definition's w:lvl, whose counter every list of the definition moves;
// - the look level, the list's own w:lvl in a w:lvlOverride where it has one, else the counting
//   level. It gives the format, the texts, the properties and the number that a restart goes back
//   to.
// A list whose definition is missing has only override levels; each then counts for itself.
class ListCounter {
 public:
  explicit ListCounter(Numbering& numbering) : m_numbering(numbering) {}

  // Counts one more paragraph; nothing when the list or the level does not exist.
  std::optional<ListItem> Count(uint32_t listId, uint32_t ilvl);

  void ResetListCounters();

 private:
  // The last numbered paragraph of a level, in whatever list.
  struct LastItem {
    uint32_t abstractNumId = 0;
    const ListLevelRec* lookLevel = nullptr;
    bool multiLevelNumber = false;
  };

  const ListLevelRec* ParentOf(const NumRec& num, uint32_t ilvl) const;

  Numbering& m_numbering;
  std::vector<NumRec*> m_inUse;
  std::array<LastItem, kListLevels> m_lastItems{};
};

}  // namespace zq
