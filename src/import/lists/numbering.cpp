/*
 * Completes the list definitions once they are read, links each list to its definition, and sets
 * counters back to their starts. Lists of one definition point to the same record and so share its
 * counters.
 */
#include "import/lists/numbering.h"

namespace zq {
namespace {

void AnalyzeMultiLevelText(AbstractNumRec& abstract, StringPool& strings) {
  for (ListLevelRec& level : *abstract.levels) {
    if (!level.multiLevel) continue;
    abstract.multiLevelText = true;
    level.AnalyzeMultiLevelText(strings);
  }
}

// A definition without levels takes those of the first one with the same template code.
void InheritLevels(AbstractNumRec& abstract,
                   const std::map<uint32_t, const AbstractNumRec*>& templates) {
  const auto found = templates.find(abstract.tmpl);
  if (found == templates.end()) return;
  // A copy, so that each definition counts for itself. The texts are analyzed by then and need no
  // second pass.
  abstract.levels = std::make_unique<AbstractNumRec::Levels>(*found->second->levels);
  abstract.multiLevelText = found->second->multiLevelText;
}

}  // namespace

void AbstractNumRec::ResetCounters() {
  progress = {};
  // Needs levels, which NumRec::abstract guarantees by staying null without them.
  for (ListLevelRec& level : *levels) level.ResetCounter();
}

bool NumRec::AddLevelOverride(uint32_t ilvl) {
  return ilvl < kListLevels && overrides.try_emplace(ilvl).second;
}

void NumRec::ResetCounters() {
  inUse = false;
  // Lists that share a definition may reset it repeatedly, with the same result.
  if (abstract) abstract->ResetCounters();
  for (auto& [ilvl, entry] : overrides) {
    // Lets the override's start apply again at the next first paragraph.
    entry.startApplied = false;
    if (entry.level) entry.level->ResetCounter();
  }
}

void Numbering::OnNumberingEnd(StringPool& strings) {
  std::map<uint32_t, const AbstractNumRec*> templates;
  for (auto& [id, abstract] : abstracts) {
    if (!abstract.levels) continue;
    AnalyzeMultiLevelText(abstract, strings);
    // Keeps the first entry, which is the lowest id, as the map is ordered.
    templates.try_emplace(abstract.tmpl, &abstract);
  }
  for (auto& [id, num] : nums) {
    const auto found = abstracts.find(num.abstractNumId);
    if (found == abstracts.end()) continue;
    AbstractNumRec& abstract = found->second;
    if (!abstract.levels) InheritLevels(abstract, templates);
    if (abstract.levels) num.abstract = &abstract;
  }
}

}  // namespace zq
