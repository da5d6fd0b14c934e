/*
 * Looks up one part's relationships by id or type and turns their targets into part names counted
 * from the package root.
 */
#include "package/part_relationships.h"

#include "frame/bytes.h"
#include "package/links.h"

namespace zq {

const RelationshipRow* PartRelationships::FindPartRelById(std::u16string_view id) const {
  const RelationshipRow* row = m_index ? m_index->FindById(id) : nullptr;
  // A default-made object has neither index nor budget, so a row found means that the budget is
  // there.
  if (row) m_budget->ChargeUse(StringBytes(m_folder) + StringBytes(row->target));
  return row;
}

std::u16string PartRelationships::ResolvePartTarget(std::u16string_view target) const {
  if (target.empty() || target.starts_with(u'/')) return std::u16string(target);
  // Made at its full length at once: every picture resolves its target.
  std::u16string name;
  name.reserve(m_folder.size() + target.size());
  NormalizePartName(name.append(m_folder).append(target));
  return name;
}

std::u16string PartRelationships::FindPartRelByType(RelationshipType type) const {
  // Not charged to the budget, unlike a lookup by id.
  return m_index ? ResolvePartTarget(m_index->FirstInternalTarget(type)) : std::u16string();
}

}  // namespace zq
