#include "package/relationship_index.h"

#include <algorithm>
#include <bit>

#include "frame/numbers.h"

namespace zq {
namespace {

// Nearly every target is longer than the word, and is told by its length alone.
bool IsNullWord(std::u16string_view text) {
  constexpr std::u16string_view kUpper = u"NULL";
  constexpr std::u16string_view kLower = u"null";
  return text.size() == kUpper.size() && (text == kUpper || text == kLower);
}

}  // namespace

void RelationshipRow::SetTarget(std::u16string_view text) {
  target = IsNullWord(text) ? std::u16string_view() : text;
}

RelationshipIndex::RelationshipIndex(const XmlEvents& events) {
  m_sax.ParsePart(events, Handler<&RelationshipIndex::OnRelationshipsRoot>(this));
  m_lastTypeUri = {};
  KeepTexts();
  IndexIds();
}

const RelationshipRow* RelationshipIndex::FindById(std::u16string_view id) const {
  if (m_idsAreDistinct && m_nextGuess < m_rows.size() && m_rows[m_nextGuess].id == id) {
    return &m_rows[m_nextGuess++];
  }
  if (m_rowOfId.empty()) return nullptr;
  const size_t mask = m_rowOfId.size() - 1;
  for (size_t slot = TextHash{}(id)&mask; m_rowOfId[slot] != 0; slot = (slot + 1) & mask) {
    const uint32_t number = m_rowOfId[slot];
    if (m_rows[number - 1].id == id) {
      m_nextGuess = number;
      return &m_rows[number - 1];
    }
  }
  return nullptr;
}

// Views each row's texts where the index keeps them, so that they outlive the part's events.
void RelationshipIndex::KeepTexts() {
  size_t units = 0;
  for (const RelationshipRow& row : m_rows) units += row.id.size() + row.target.size();
  m_texts = std::make_unique_for_overwrite<char16_t[]>(units);
  char16_t* next = m_texts.get();
  const auto keep = [&next](std::u16string_view& text) {
    text.copy(next, text.size());
    text = {next, text.size()};
    next += text.size();
  };
  for (RelationshipRow& row : m_rows) {
    keep(row.id);
    keep(row.target);
  }
}

// Of several rows with one id, the first is found.
void RelationshipIndex::IndexIds() {
  if (m_rows.empty()) return;
  m_rowOfId.assign(std::bit_ceil(2 * m_rows.size()), 0);
  const size_t mask = m_rowOfId.size() - 1;
  const auto count = Narrow<uint32_t>(m_rows.size());
  for (uint32_t number = 1; number <= count; ++number) {
    const std::u16string_view id = m_rows[number - 1].id;
    size_t slot = TextHash{}(id)&mask;
    while (m_rowOfId[slot] != 0 && m_rows[m_rowOfId[slot] - 1].id != id) slot = (slot + 1) & mask;
    if (m_rowOfId[slot] == 0) {
      m_rowOfId[slot] = number;
    } else {
      m_idsAreDistinct = false;
    }
  }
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
  std::u16string_view id;
  std::u16string_view target;
  std::optional<TargetMode> mode = RelationshipRow().mode;
  std::optional<RelationshipType> type;
  for (const XmlAttribute& attribute : m_sax.Attributes()) {
    switch (attribute.id) {
      case Attribute::Id: id = attribute.value; break;
      case Attribute::Target: target = attribute.value; break;
      case Attribute::TargetMode: mode = FindValue<TargetMode>(attribute.value); break;
      case Attribute::Type: type = TypeOf(attribute.value); break;
      default: break;
    }
  }
  if (!type || id.empty()) return;
  // Each field is stored in its place: a row put together beside the list and then copied into it
  // would be read before the processor has written it.
  RelationshipRow& row = m_rows.emplace_back();
  row.id = id;
  row.type = *type;
  row.SetTarget(target);
  row.mode = mode;
}

// A type is a long text, which is compared as memory far faster than it is searched for.
std::optional<RelationshipType> RelationshipIndex::TypeOf(std::u16string_view uri) {
  if (!std::ranges::equal(uri, m_lastTypeUri)) {
    m_lastTypeUri = uri;
    m_lastType = RelTypeFromUri(uri);
  }
  return m_lastType;
}

}  // namespace zq
