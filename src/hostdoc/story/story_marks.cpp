#include "hostdoc/story/story_marks.h"

#include <algorithm>

#include "frame/strings.h"

namespace zq {

namespace {

// The first entry whose id is not below `id`.
template <class Entries>
auto FirstNotBelow(Entries& entries, uint32_t id) {
  if (entries.empty() || entries.back().mark.id < id) return entries.end();
  return std::ranges::lower_bound(entries, id, {},
                                  [](const StoredMark& each) { return each.mark.id; });
}

}  // namespace

void MarkBuffer::AddMarkIfAbsent(const MarkSpec& spec) {
  const auto at = FirstNotBelow(m_entries, spec.mark.id);
  if (at != m_entries.end() && at->mark.id == spec.mark.id) return;
  const std::u16string_view text = spec.textLasts ? spec.text : m_texts.Store(spec.text);
  m_entries.insert(at, {spec.mark, spec.value, text});
  if (spec.mark.type == MarkType::Bookmark) m_unindexedBookmarks.push_back(spec.mark.id);
}

const StoredMark* MarkBuffer::Find(uint32_t id) const {
  // Ids are unique and in order, so an entry stands at most as far from the first as its id is
  // from the first id, and exactly that far while no id was left out: nearly always.
  if (!m_entries.empty() && id >= m_entries.front().mark.id) {
    const size_t place = id - m_entries.front().mark.id;
    if (place < m_entries.size() && m_entries[place].mark.id == id) return &m_entries[place];
  }
  const auto entry = FirstNotBelow(m_entries, id);
  return entry != m_entries.end() && entry->mark.id == id ? &*entry : nullptr;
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
