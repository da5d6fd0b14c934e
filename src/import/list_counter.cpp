/*
 * Works out the number of each list paragraph, which must be passed to Count in document order.
 * Counters normally belong to the abstract definition, so lists that share one continue each
 * other's count. Restarts are lazy: a paragraph only leaves a restartMark on deeper levels, and
 * CatchUp acts on it when such a level is next used. ResetListCounters clears the lists used so
 * far.
 */
#include "import/list_counter.h"

#include <algorithm>
#include <span>
#include <utility>

namespace zq {
namespace {

// A mark is one more than the shallowest level used since. With lvlRestart 1, a paragraph at level
// 0 (mark 1) restarts this level and one at level 1 (mark 2) does not; lvlRestart 0 turns restarts
// off.
bool RestartsAt(const ListLevelRec& level, uint32_t mark) {
  return level.lvlRestart != 0 && level.lvlRestart >= mark;
}

// Levels that the paragraph jumps over count as if they had had their first paragraph.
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

// For the first paragraph of an overridden level only.
bool ApplyStartOverride(LevelOverrideRec& entry, LevelCounter& counter) {
  if (!entry.startOverride || std::exchange(entry.startApplied, true)) return false;
  counter.value = entry.level ? entry.level->start : *entry.startOverride;
  // With counted cleared, Advance returns the value unchanged: a startOverride of 5 numbers the
  // first paragraph 5 and the next 6.
  counter.counted = counter.skipped = false;
  return true;
}

// Tells whether the level starts over. `shown` is the level with its override, if it has one.
bool CatchUp(AbstractNumRec::Levels& levels, const ListLevelRec& shown) {
  ListLevelRec& level = levels[shown.ilvl];
  // A level that was jumped over has used up its start: reset to 1 by EnterLevel, its next
  // paragraph shows 2.
  if (level.counter.skipped) {
    if (shown.IsNumbered()) {
      level.counter.counted = true;
      level.counter.restartMark = 0;
    }
    for (ListLevelRec& each : std::span(levels).subspan(shown.ilvl)) each.counter.skipped = false;
  }

  const uint32_t mark = std::exchange(level.counter.restartMark, 0);
  // RestartsAt holds for a mark of 0 at any level with a nonzero lvlRestart, so the absence of a
  // mark is tested first.
  if (mark == 0 || !RestartsAt(level, mark)) return false;
  level.counter.counted = false;
  level.counter.value = shown.start;
  return true;
}

int64_t Advance(LevelCounter& counter) {
  if (std::exchange(counter.counted, true)) ++counter.value;
  return counter.value;
}

void MarkDeeperLevels(AbstractNumRec& abstract, uint32_t ilvl) {
  for (uint32_t deeper = ilvl + 1; deeper <= abstract.progress.deepest; ++deeper) {
    LevelCounter& counter = (*abstract.levels)[deeper].counter;
    // The lowest mark wins: after level 0 has left 1, a paragraph at level 1 must not raise it to
    // 2, or a level with lvlRestart 1 would miss its restart.
    if (counter.restartMark == 0 || counter.restartMark > ilvl) counter.restartMark = ilvl + 1;
    counter.skipped = false;
  }
}

}  // namespace

std::optional<ListItem> ListCounter::Count(uint32_t listId, uint32_t ilvl) {
  if (ilvl >= kListLevels) return std::nullopt;
  // Done ahead of the lookup, so even a paragraph of an unknown list ends what this level and the
  // deeper ones held.
  std::fill(m_lastItems.begin() + ilvl, m_lastItems.end(), LastItem{});
  const auto found = m_numbering.nums.find(listId);
  if (found == m_numbering.nums.end()) return std::nullopt;

  NumRec& num = found->second;
  AbstractNumRec* abstract = num.abstract;
  const auto overridden = num.overrides.find(ilvl);
  LevelOverrideRec* entry = overridden == num.overrides.end() ? nullptr : &overridden->second;
  ListLevelRec* own = entry && entry->level ? &*entry->level : nullptr;
  if (!abstract && !own) return std::nullopt;
  if (!std::exchange(num.inUse, true)) m_inUse.push_back(&num);

  // An override changes how a level looks; the count stays with the definition.
  ListLevelRec& counting = abstract ? (*abstract->levels)[ilvl] : *own;
  const ListLevelRec& shown = own ? *own : counting;
  ListItem item{&shown, ParentOf(num, ilvl), num.abstractNumId,
                abstract && abstract->multiLevelText};

  if (abstract) EnterLevel(*abstract, ilvl);
  item.restarts = entry && ApplyStartOverride(*entry, counting.counter);
  // Otherwise CatchUp could act on an old mark and replace the overriding start with shown.start.
  if (item.restarts) counting.counter.restartMark = 0;
  if (abstract && CatchUp(*abstract->levels, shown)) item.restarts = true;
  const bool showsNumber = shown.IsNumbered() && shown.ownPlaceholder;
  if (showsNumber) item.number = Advance(counting.counter);
  if (shown.IsNumbered()) {
    m_lastItems[ilvl] = {item.list, &shown,
                         shown.multiLevel || (ilvl == 0 && item.inMultiLevelList)};
  }

  if (abstract) {
    AbstractNumRec::Progress& progress = abstract->progress;
    progress.lastUsed[ilvl] = &shown;
    if (showsNumber) progress.deepest = std::max(progress.deepest, ilvl);
    MarkDeeperLevels(*abstract, ilvl);
  }
  return item;
}

const ListLevelRec* ListCounter::ParentOf(const NumRec& num, uint32_t ilvl) const {
  if (ilvl == 0) return nullptr;
  // The host counts plain numbers apart from those that show the levels above, so a plain number
  // of another list does not stand in for this list's parent.
  const LastItem& above = m_lastItems[ilvl - 1];
  if (above.level && above.list != num.abstractNumId && above.showsLevelsAbove) return above.level;
  if (!num.abstract) return nullptr;
  if (const ListLevelRec* used = num.abstract->progress.lastUsed[ilvl - 1]) return used;

  // lastUsed has nothing for the level above, so the definition's level stands in, but only for a
  // level that its override replaces.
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
