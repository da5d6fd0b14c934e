#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "frame/strings.h"
#include "package/package_types.h"
#include "xml/sax_parser.h"
#include "xml/value_lists.h"

namespace zq {

struct RelationshipRow {
  // Some producers write "NULL" for a target that is gone; it is stored as empty.
  void SetTarget(std::u16string_view text);

  std::u16string_view id;  // lives as long as the index, as the target does
  RelationshipType type{};
  std::u16string_view target;
  std::optional<TargetMode> mode = TargetMode::Internal;  // nothing for an unknown text
};

// The rows of one relationships part that have an id and a known type.
class RelationshipIndex {
 public:
  explicit RelationshipIndex(const XmlEvents& events);

  // The first row with this id; null when there is none.
  const RelationshipRow* FindById(std::u16string_view id) const;

  // Of the first row of this type that names a part; empty when there is none.
  std::u16string_view FirstInternalTarget(RelationshipType type) const;

 private:
  void OnRelationshipsRoot();
  void OnRelationship();
  std::optional<RelationshipType> TypeOf(std::u16string_view uri);
  void KeepTexts();
  void IndexIds();

  // The ids and targets of the rows, one after the other. The part's events hold all of its text,
  // several times what the rows need, and they would be kept as long as the package is read.
  std::unique_ptr<char16_t[]> m_texts;
  SaxParser m_sax;
  std::vector<RelationshipRow> m_rows;
  // An open table of row numbers from 1, 0 for a free slot, with room for twice the rows: a part
  // may have thousands, and each would otherwise cost a node of its own. An id is looked for from
  // the slot of its hash on, up to the first free one.
  std::vector<uint32_t> m_rowOfId;
  // Links mostly name their relationships in the order of the part, so the row after the one found
  // last is tried before the table. A slot of a large table is seldom in the cache, and the row
  // after is. Only while no id is given twice is a row with the id the first one.
  bool m_idsAreDistinct = true;
  mutable size_t m_nextGuess = 0;
  // The type of the row before, which most rows share; known only while the part is read.
  std::u16string_view m_lastTypeUri;
  std::optional<RelationshipType> m_lastType;
};

}  // namespace zq
