#include "import/lists/list_counter.h"

#include <algorithm>
#include <span>
#include <utility>

namespace zq {
namespace {

// `mark` is the shallowest level, from 1, that has had a paragraph since this level's last one.
bool RestartsAt(const ListLevelRec& level, uint32_t mark) {
  return level.lvlRestart != 0 && level.lvlRestart >= mark;
}

// Levels above that the paragraph jumps over count as if they had had their first paragraph: the
// first time the definition is used, and after a shallower paragraph that restarts them.
void EnterLevel(AbstractNumRec& abstract, uint32_t ilvl) {
  AbstractNumRec::Progress& progress = abstract.progress;
  for (uint32_t above = progress.depth; above < ilvl; ++above) {
    ListLevelRec& level = (*abstract.levels)[above];
    if (!progress.started) {
      level.counter.skipped = true;
    } else if (RestartsAt(level, level.counter.restartMark)) {
      level.counter.restartMark = LevelCounter::kNeverRestarts;
      level.counter.value = level.start;
      level.counter.skipped = true;
    }
  }
  progress.started = true;
  progress.depth = ilvl + 1;
  std::fill(progress.lastUsed.begin() + ilvl, progress.lastUsed.end(), nullptr);
}

// For the first paragraph of an overridden level only. The start it gives also outweighs a restart
// that the levels above ask for, which would go back to the definition's start.
bool ApplyStartOverride(LevelOverrideRec& levelOverride, LevelCounter& counter) {
  if (!levelOverride.startOverride || std::exchange(levelOverride.startApplied, true)) {
    return false;
  }
  // A w:lvl of the override's own brings its own start.
  const int32_t start =
      levelOverride.level ? levelOverride.level->start : *levelOverride.startOverride;
  counter = {.value = start};  // not counted yet, not skipped, no restart due
  return true;
}

// A skipped level stood at its first number in the deeper paragraphs that showed it, so its own
// first paragraph takes the next one. The level and all deeper ones are no longer skipped.
void EndSkip(AbstractNumRec::Levels& levels, uint32_t ilvl, const ListLevelRec& lookLevel) {
  LevelCounter& counter = levels[ilvl].counter;
  if (!counter.skipped) return;
  if (lookLevel.IsNumbered()) {
    counter.counted = true;
    counter.restartMark = 0;
  }
  for (ListLevelRec& each : std::span(levels).subspan(ilvl)) each.counter.skipped = false;
}

// Tells whether the level starts over, because a shallower level that restarts it has had a
// paragraph since this level's last one.
bool RestartIfDue(ListLevelRec& countingLevel, const ListLevelRec& lookLevel) {
  LevelCounter& counter = countingLevel.counter;
  const uint32_t mark = std::exchange(counter.restartMark, 0);
  if (mark == 0 || !RestartsAt(countingLevel, mark)) return false;
  counter.counted = false;
  counter.value = lookLevel.start;
  return true;
}

// The first paragraph takes the number that the counter stands at, each later one the next.
int64_t Advance(LevelCounter& counter) {
  if (std::exchange(counter.counted, true)) ++counter.value;
  return counter.value;
}

// Leaves what the next paragraphs of the definition go by: the level used last, the deepest level
// that has shown a number, and on each level between them the restart mark of this one.
void LeaveLevel(AbstractNumRec& abstract, uint32_t ilvl, const ListLevelRec& lookLevel,
                bool showedNumber) {
  AbstractNumRec::Progress& progress = abstract.progress;
  progress.lastUsed[ilvl] = &lookLevel;
  if (showedNumber) progress.deepest = std::max(progress.deepest, ilvl);
  const uint32_t mark = ilvl + 1;
  for (uint32_t deeper = ilvl + 1; deeper <= progress.deepest; ++deeper) {
    LevelCounter& counter = (*abstract.levels)[deeper].counter;
    counter.restartMark = counter.restartMark == 0 ? mark : std::min(counter.restartMark, mark);
    counter.skipped = false;
  }
}

}  // namespace

std::optional<ListItem> ListCounter::Count(uint32_t listId, uint32_t ilvl) {
  if (ilvl >= kListLevels) return std::nullopt;
  std::fill(m_lastItems.begin() + ilvl, m_lastItems.end(), LastItem{});
  const auto found = m_numbering.nums.find(listId);
  if (found == m_numbering.nums.end()) return std::nullopt;

  NumRec& num = found->second;
  AbstractNumRec* abstract = num.abstract;
  const auto overridden = num.overrides.find(ilvl);
  LevelOverrideRec* levelOverride =
      overridden == num.overrides.end() ? nullptr : &overridden->second;
  ListLevelRec* ownLevel = levelOverride && levelOverride->level ? &*levelOverride->level : nullptr;
  if (!abstract && !ownLevel) return std::nullopt;
  if (!std::exchange(num.inUse, true)) m_inUse.push_back(&num);

  ListLevelRec& countingLevel = abstract ? (*abstract->levels)[ilvl] : *ownLevel;
  const ListLevelRec& lookLevel = ownLevel ? *ownLevel : countingLevel;
  ListItem item{&lookLevel, ParentOf(num, ilvl), num.abstractNumId,
                abstract && abstract->multiLevelText};

  if (abstract) EnterLevel(*abstract, ilvl);
  item.restarts = levelOverride && ApplyStartOverride(*levelOverride, countingLevel.counter);
  if (abstract) {
    EndSkip(*abstract->levels, ilvl, lookLevel);
    if (RestartIfDue(countingLevel, lookLevel)) item.restarts = true;
  }
  const bool showsNumber = lookLevel.IsNumbered() && lookLevel.ownPlaceholder;
  if (showsNumber) item.number = Advance(countingLevel.counter);
  if (lookLevel.IsNumbered()) {
    m_lastItems[ilvl] = {item.abstractNumId, &lookLevel, item.IsMultiLevelNumber()};
  }
  if (abstract) LeaveLevel(*abstract, ilvl, lookLevel, showsNumber);
  return item;
}

const ListLevelRec* ListCounter::ParentOf(const NumRec& num, uint32_t ilvl) const {
  if (ilvl == 0) return nullptr;
  // The host counts plain numbers apart from multi-level ones, so a plain number of another list
  // does not stand in for this list's parent.
  const LastItem& above = m_lastItems[ilvl - 1];
  if (above.lookLevel && above.abstractNumId != num.abstractNumId && above.multiLevelNumber) {
    return above.lookLevel;
  }
  if (!num.abstract) return nullptr;
  if (const ListLevelRec* used = num.abstract->progress.lastUsed[ilvl - 1]) return used;

  const auto overridden = num.overrides.find(ilvl);
  const bool hasOwnLevel = overridden != num.overrides.end() && overridden->second.level;
  return hasOwnLevel ? &(*num.abstract->levels)[ilvl - 1] : nullptr;
}

void ListCounter::ResetListCounters() {
  for (NumRec* num : m_inUse) num->ResetCounters();
  m_inUse.clear();
  m_lastItems = {};
}

}  // namespace zq
