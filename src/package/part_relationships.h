#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "frame/repetition_budget.h"
#include "package/relationship_index.h"

namespace zq {

// The relationships of one part, with the folder from which its relative targets are read. A story
// looks up its pictures, links and headers in those of the part that holds it. A copy lasts as long
// as the index and the budget it was made from.
class PartRelationships {
 public:
  // Of a part that has none.
  PartRelationships() = default;
  // `folder` begins and ends with '/'. Every row found by id is charged to `budget`, since each use
  // works through the target again.
  PartRelationships(const RelationshipIndex& index, std::u16string folder, RepetitionBudget& budget)
      : m_index(&index), m_folder(std::move(folder)), m_budget(&budget) {}

  // Null when there is no relationship with this id.
  const RelationshipRow* FindPartRelById(std::u16string_view id) const;

  // The part that a target names: relative to the folder of this part unless it begins with '/'.
  std::u16string ResolvePartTarget(std::u16string_view target) const;

  // The name of the first part that is related to in this way; empty when there is none.
  std::u16string FindPartRelByType(RelationshipType type) const;

 private:
  const RelationshipIndex* m_index = nullptr;
  std::u16string m_folder = u"/";
  RepetitionBudget* m_budget = nullptr;
};

}  // namespace zq
