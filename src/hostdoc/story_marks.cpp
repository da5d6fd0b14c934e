/*
 * Keeps mark entries by id and finds bookmarks by name through an index that each search first
 * brings up to date.
 */
#include "hostdoc/story_marks.h"

#include "frame/strings.h"

namespace zq {
namespace {

std::u16string NameKey(std::u16string_view name) {
  std::u16string key(name);
  AsciiLowerInPlace(key);
  return key;
}

}  // namespace

void MarkBuffer::AddMarkIfAbsent(const MarkSpec& spec) {
  // An id already present keeps its first entry and is not queued for indexing again.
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
    if (auto key = BookmarkKey(id)) m_bookmarks.emplace(std::move(*key), id);
  }
  m_unindexedBookmarks.clear();

  const std::u16string key = NameKey(name);
  // Equal keys stand in the order they were indexed, so the oldest bookmark comes first.
  auto match = m_bookmarks.lower_bound(key);
  while (match != m_bookmarks.end() && match->first == key) {
    const uint32_t id = match->second;
    // Erased before it is checked, so neither an outdated index entry nor the one returned is met
    // by a later search.
    match = m_bookmarks.erase(match);
    // The entry may have been removed since it was indexed, and its id given to another.
    if (BookmarkKey(id) == key) return id;
  }
  return std::nullopt;
}

std::optional<std::u16string> MarkBuffer::BookmarkKey(uint32_t id) const {
  const StoredMark* entry = Find(id);
  // Bookmarks without text get no key, so an empty name finds nothing.
  if (!entry || entry->mark.type != MarkType::Bookmark || entry->text.empty()) return std::nullopt;
  return NameKey(entry->text);
}

}  // namespace zq
