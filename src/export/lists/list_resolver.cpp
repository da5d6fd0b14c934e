/*
 * Finds or makes the list for each numbered paragraph or style and returns its id and level.
 * Bullets are placed by look alone. Numbers are counted first, then matched with the list they
 * continue, and finally checked against a reader's count, which may call for a list that restarts.
 * Definitions and lists are appended to two vectors: a list's id is its index plus 1, so 0 can
 * mean none, and references into either vector may dangle once it grows.
 */
#include "export/lists/list_resolver.h"

#include "frame/numbers.h"

namespace zq {
namespace {

using fltexp::FE_LISTDEF;
using fltexp::FE_LISTLEVEL;

bool IsOutline(const FE_LISTLEVEL& level, const ListBlock& list) {
  return !level.IsBullet() && list.flags.Has(ListFlag::MultiLevel);
}

void TakeLevel(FE_LISTDEF& definition, const FE_LISTLEVEL& level) {
  definition.levels[level.look.level] = level;
  // A level other than the first makes the definition multi-level, even if it is no outline.
  if (level.look.level != 0) definition.multiLevel = true;
}

}  // namespace

void ListResolver::Family::Add(uint32_t numId, const LevelLook& look) {
  m_members.push_back({numId, look.level});
  m_byLook.emplace(look, numId);
}

// Looks for a member that has this look already, else for one whose level is still free. With
// `isNew` the caller has to store the level in that member, since the family already records it as
// placed there.
std::optional<ListResolver::Family::Place> ListResolver::Family::FindPlace(const LevelLook& look) {
  if (const auto same = m_byLook.find(look); same != m_byLook.end()) return Place{same->second};
  // The index is a reference, so the search resumes where it ended for this level. Each member is
  // offered to a level once and thus never receives two looks for it.
  for (size_t& index = m_firstFree[look.level]; index < m_members.size();) {
    const Member& member = m_members[index++];
    // The member was created with a look at this level, so the level is taken.
    if (member.firstLevel == look.level) continue;
    m_byLook.emplace(look, member.numId);
    return Place{member.numId, true};
  }
  return std::nullopt;
}

ListReference ListResolver::ResolveListNumbering(const ListSource& source, ListCounters& counters) {
  const std::optional<FE_LISTLEVEL> level = MakeLevel(source);
  if (!level) return {};
  if (level->IsBullet()) return {PlaceBullet(*level), level->look.level};

  const ListBlock& list = source.format.list;
  LevelCounters& own = IsOutline(*level, list) ? counters.outline : counters.plain;
  const ListReference reference{PlaceNumber(*level, list, own), level->look.level};
  // Comes after PlaceNumber, which still needs the list and the passed-over levels as the previous
  // paragraph left them.
  own.EnterList(level->look, reference.numId);
  return reference;
}

// Each call makes a new definition and leaves the counters alone, so the level starts at 1. The
// record keeps the style's address, not a copy.
ListReference ListResolver::ResolveStyleNumbering(const ListSource& source,
                                                  const fltexp::FE_STYLE& style) {
  std::optional<FE_LISTLEVEL> level = MakeLevel(source);
  if (!level) return {};
  level->style = &style;
  return {AddDefinition(*level, IsOutline(*level, source.format.list)), level->look.level};
}

std::optional<FE_LISTLEVEL> ListResolver::MakeLevel(const ListSource& source) {
  std::optional<FE_LISTLEVEL> level = FE_LISTLEVEL::FromParaFormat(source, m_levelTexts);
  if (level && level->IsBullet()) level->fontIndex = m_fonts.SymbolFont();
  return level;
}

uint32_t ListResolver::PlaceBullet(const FE_LISTLEVEL& level) {
  if (const auto place = m_bullets.FindPlace(level.look)) {
    // The definition exists but its level is unused: a bullet at level 1 can move in with one made
    // for level 0.
    if (place->isNew) TakeLevel(DefinitionOf(place->numId), level);
    return place->numId;
  }
  const uint32_t numId = AddDefinition(level, false);
  m_bullets.Add(numId, level.look);
  return numId;
}

uint32_t ListResolver::PlaceNumber(FE_LISTLEVEL level, const ListBlock& list,
                                   LevelCounters& counters) {
  const uint8_t depth = level.look.level;
  // Sets the number that Start() returns from here on, for the new list as well as for the
  // comparison with the reader.
  level.number = counters.Count(level.look, list);
  const uint32_t current = counters.CurrentList(depth);
  // Numbers of another type count by themselves, on from the last list that had one of their type.
  uint32_t counting = 0;
  // A level that was passed over has no list to continue and gets a new definition.
  if (current != 0 && !counters.WasPassedOver(depth)) {
    counting = CountsLike(current, level) ? current : counters.ListOfType(level.look);
  }
  const bool restarts = list.flags.Has(ListFlag::Restart);
  // A restart that looks different begins a list of its own.
  if (counting == 0 || (restarts && !HasLevelLike(counting, level))) {
    return NewNumber(level, list, current, counters);
  }
  return KeepNumber(ContinueList(counting, level), level, restarts);
}

uint32_t ListResolver::NewNumber(const FE_LISTLEVEL& level, const ListBlock& list, uint32_t current,
                                 const LevelCounters& counters) {
  const uint8_t depth = level.look.level;
  const uint32_t numId = AddDefinition(level, IsOutline(level, list));
  // An outline number shows those of the levels above it, so they carry on where they were.
  for (uint8_t above = 0; current != 0 && above < depth; ++above) {
    FE_LISTLEVEL& copy = DefinitionOf(numId).levels[above];
    copy = DefinitionOf(current).levels[above];
    // The copied level starts at its last number: if level 0 had come to 3, the first number below
    // it can show 3 as its parent.
    copy.number = counters.LastNumber(copy.look);
  }
  // No need to ask Expect, as a new definition starts at just this number.
  m_reading.Count(numId, m_lists[numId - 1], depth, level.Start());
  return numId;
}

// An unused level has no type of its own yet, so any number may claim it.
bool ListResolver::CountsLike(uint32_t numId, const FE_LISTLEVEL& level) {
  const FE_LISTLEVEL& defined = DefinitionOf(numId).levels[level.look.level];
  return !defined.inUse || defined.look.type == level.look.type;
}

bool ListResolver::HasLevelLike(uint32_t numId, const FE_LISTLEVEL& level) {
  const FE_LISTLEVEL& defined = DefinitionOf(numId).levels[level.look.level];
  const FE_LISTLEVEL* overriding = m_lists[numId - 1].FindOverride(level.look.level);
  return !defined.inUse || level.SameAs(defined) || (overriding && level.SameAs(*overriding));
}

// Returns a list of the same definition that shows this look: the current one if it fits, the
// first list if the definition itself has the look, else one with an override.
uint32_t ListResolver::ContinueList(uint32_t numId, const FE_LISTLEVEL& level) {
  FE_LISTDEF& definition = DefinitionOf(numId);
  const FE_LISTLEVEL& defined = definition.levels[level.look.level];
  if (!defined.inUse) {
    TakeLevel(definition, level);
    // The first list has no overrides, so it shows the level just taken.
    return definition.firstList;
  }
  const fltexp::FE_LIST& list = m_lists[numId - 1];
  const FE_LISTLEVEL* overriding = list.FindOverride(level.look.level);
  if (level.SameAs(overriding ? *overriding : defined)) return numId;
  return level.SameAs(defined) ? definition.firstList : PlaceOverride(list.definition, level);
}

// Lists of one definition count together, so the numbers go on although their look changes.
uint32_t ListResolver::PlaceOverride(uint32_t definition, FE_LISTLEVEL level) {
  const FE_LISTLEVEL& defined = m_listDefs[definition].levels[level.look.level];
  // Within one type the override keeps the definition's start, so a level that restarts under it
  // begins at the same number.
  if (defined.look.type == level.look.type) level.number = defined.number;
  // The paragraphs that use the override give their own indents.
  level.indents = {};

  Family& family = m_overridingLists[definition];
  std::optional<Family::Place> place = family.FindPlace(level.look);
  if (!place) {
    place = {AddList(definition), true};
    family.Add(place->numId, level.look);
  }
  // A list that already had this look needs no second override; a new one, or one with this level
  // free, does.
  if (place->isNew) m_lists[place->numId - 1].AddOverride(level);
  return place->numId;
}

// Where a reader would not give the paragraph its number, or would count on where the host
// restarts, a list of the same definition restarts the level.
uint32_t ListResolver::KeepNumber(uint32_t numId, const FE_LISTLEVEL& level, bool restarts) {
  const uint8_t depth = level.look.level;
  const fltexp::FE_LIST& list = m_lists[numId - 1];
  const ListReading::Expected expected =
      m_reading.Expect(numId, list, m_listDefs[list.definition], depth);
  // If the reader expects 4 and the host has 4, the list stays. If the host restarts at 4 while
  // the reader merely counts on to 4, a new list is needed. An unknown number never matches.
  const bool kept = expected.number == level.Start() && (expected.restarts || !restarts);
  const uint32_t placed = kept ? numId : RestartList(numId, level);
  // Looked up afresh, because RestartList may have moved the lists and left `list` dangling.
  m_reading.Count(placed, m_lists[placed - 1], depth, level.Start());
  return placed;
}

// The new list keeps the look of the level in the list that it restarts.
uint32_t ListResolver::RestartList(uint32_t numId, const FE_LISTLEVEL& level) {
  const uint8_t depth = level.look.level;
  const fltexp::FE_LIST& restarted = m_lists[numId - 1];
  const FE_LISTLEVEL* look = restarted.FindOverride(depth);
  std::optional<FE_LISTLEVEL> overriding;
  // Copied before AddList, which can move the lists; `restarted` must not be read after that call.
  if (look) overriding = *look;
  const uint32_t restarting = AddList(restarted.definition);
  fltexp::FE_LIST& list = m_lists[restarting - 1];
  // Start() is at least 1, so this cannot be mistaken for the 0 that means no restart.
  list.restartAt[depth] = level.Start();
  if (overriding) {
    overriding->number = level.number;
    list.AddOverride(*overriding);
  }
  return restarting;
}

uint32_t ListResolver::AddDefinition(const FE_LISTLEVEL& level, bool outline) {
  // Takes the definition's index before it is appended, so these two steps must keep their order.
  const uint32_t numId = AddList(Narrow<uint32_t>(m_listDefs.size()));
  FE_LISTDEF& definition = m_listDefs.emplace_back();
  definition.ResetLevels(level.IsBullet(), m_levelTexts);
  definition.firstList = numId;
  definition.outline = definition.multiLevel = outline;
  // Comes after ResetLevels, which would overwrite the level.
  TakeLevel(definition, level);
  return numId;
}

uint32_t ListResolver::AddList(uint32_t definition) {
  m_lists.push_back({definition, {}});
  return Narrow<uint32_t>(m_lists.size());
}

// Needs an id from 1. The reference holds until the next definition is added.
FE_LISTDEF& ListResolver::DefinitionOf(uint32_t numId) {
  return m_listDefs[m_lists[numId - 1].definition];
}

}  // namespace zq
