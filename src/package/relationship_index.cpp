#include "package/relationship_index.h"

namespace zq {

void RelationshipRow::SetTarget(std::u16string_view text) {
  target = text == u"NULL" || text == u"null" ? std::u16string_view() : text;
}

RelationshipIndex::RelationshipIndex(const XmlEvents& events) : m_events(events) {
  m_sax.ParsePart(events, Handler<&RelationshipIndex::OnRelationshipsRoot>(this));
}

const RelationshipRow* RelationshipIndex::FindById(std::u16string_view id) const {
  const auto found = m_rowOfId.find(id);
  return found != m_rowOfId.end() ? &m_rows[found->second] : nullptr;
}

std::u16string_view RelationshipIndex::FirstInternalTarget(RelationshipType type) const {
  for (const RelationshipRow& row : m_rows) {
    if (row.type == type && row.mode == TargetMode::Internal && !row.target.empty()) {
      return row.target;
    }
  }
  return {};
}

void RelationshipIndex::OnRelationshipsRoot() {
  if (m_sax.Current() != pr::Relationships) return;
  m_sax.PushElementHandler(Handler<&RelationshipIndex::OnRelationship>(this));
}

void RelationshipIndex::OnRelationship() {
  if (m_sax.Current() != pr::Relationship) return;
  RelationshipRow row;
  std::u16string_view id;
  std::optional<RelationshipType> type;
  for (const XmlAttribute& attribute : m_sax.Attributes()) {
    switch (attribute.id) {
      case Attribute::Id: id = attribute.value; break;
      case Attribute::Target: row.SetTarget(attribute.value); break;
      case Attribute::TargetMode: row.mode = FindValue<TargetMode>(attribute.value); break;
      case Attribute::Type: type = RelTypeFromUri(attribute.value); break;
      default: break;
    }
  }
  if (!type || id.empty()) return;
  row.type = *type;
  m_rowOfId.emplace(id, m_rows.size());
  m_rows.push_back(row);
}

}  // namespace zq
