#include "hostdoc/story/story_marks.h"

#include "frame/strings.h"

namespace zq {

void MarkBuffer::AddMarkIfAbsent(const MarkSpec& spec) {
  const auto [entry, isNew] = m_entries.try_emplace(spec.mark.id);
  if (!isNew) return;
  entry->second = {spec.mark, spec.value, std::u16string(spec.text)};
  if (spec.mark.type == MarkType::Bookmark) m_unindexedBookmarks.push_back(spec.mark.id);
}

const StoredMark* MarkBuffer::Find(uint32_t id) const {
  const auto entry = m_entries.find(id);
  return entry == m_entries.end() ? nullptr : &entry->second;
}

std::optional<uint32_t> MarkBuffer::TakeBookmark(std::u16string_view name) {
  for (const uint32_t id : m_unindexedBookmarks) {
    m_bookmarks.emplace(AsciiLowerText(Find(id)->text), id);
  }
  m_unindexedBookmarks.clear();

  const std::u16string key = AsciiLowerText(name);
  const auto match = m_bookmarks.lower_bound(key);
  if (match == m_bookmarks.end() || match->first != key) return std::nullopt;
  return m_bookmarks.extract(match).mapped();
}

}  // namespace zq
