#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "import/lists/list_level.h"

namespace zq {

// One w:abstractNum.
struct AbstractNumRec {
  using Levels = std::array<ListLevelRec, kListLevels>;

  uint32_t tmpl = 0;
  std::unique_ptr<Levels> levels;  // none without a w:lvl of its own or of its template
  bool multiLevelText = false;     // some level shows the number of a higher one

  // The state of the count, which all lists of this definition share.
  struct Progress {
    bool started = false;
    uint32_t depth = 0;    // the level of the last paragraph, from 1
    uint32_t deepest = 0;  // the deepest level that has had a number, from 0
    std::array<const ListLevelRec*, kListLevels> lastUsed{};
  } progress;

  void ResetCounters();
};

// One w:lvlOverride.
struct LevelOverrideRec {
  std::optional<ListLevelRec> level;
  std::optional<int32_t> startOverride;
  bool startApplied = false;
};

// One w:num.
struct NumRec {
  uint32_t abstractNumId = 0;
  AbstractNumRec* abstract = nullptr;  // null unless it has levels
  std::map<uint32_t, LevelOverrideRec> overrides;
  bool inUse = false;  // its counters have moved

  // False when there is no such level, or it is overridden already.
  bool AddLevelOverride(uint32_t ilvl);

  void ResetCounters();
};

// The list definitions of the document, by their ids.
struct Numbering {
  std::map<uint32_t, AbstractNumRec> abstracts;
  std::map<uint32_t, NumRec> nums;
  // Kept apart from the levels, of which any number of definitions may take a copy.
  std::deque<TokenList> tokenLists;

  // Completes the definitions once all are read, and links the lists to them.
  void OnNumberingEnd(StringPool& strings);
};

}  // namespace zq
