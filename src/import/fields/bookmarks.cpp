#include "import/fields/bookmarks.h"

#include <algorithm>
#include <span>
#include <utility>

#include "frame/hash.h"
#include "hostdoc/host/object_names.h"

namespace zq {

bool BookmarkIds::Contains(int32_t id) const {
  return !m_slots.empty() && m_slots[SlotOf(id)] != 0;
}

void BookmarkIds::Add(int32_t id) {
  constexpr size_t kFirstSlots = 64;
  if (2 * (m_count + 1) > m_slots.size()) {
    std::vector<uint64_t> old = std::exchange(m_slots, {});
    m_slots.resize(std::max(kFirstSlots, 2 * old.size()));
    for (const uint64_t value : old) {
      if (value != 0) m_slots[SlotOf(static_cast<int32_t>(value))] = value;
    }
  }
  m_slots[SlotOf(id)] = SlotValue(id);
  ++m_count;
}

size_t BookmarkIds::SlotOf(int32_t id) const {
  const size_t mask = m_slots.size() - 1;
  // Of a fixed size, so that the hash is laid out in a few steps.
  size_t slot = HashBytes(std::as_bytes(std::span<const int32_t, 1>(&id, 1))) & mask;
  while (m_slots[slot] != 0 && m_slots[slot] != SlotValue(id)) slot = (slot + 1) & mask;
  return slot;
}

void Bookmarks::OnMarkupElement() {
  if (m_sax.Current() == w::bookmarkStart) OnBookmarkStart();
}

void Bookmarks::OnBookmarkStart() {
  std::optional<int32_t> id;
  std::u16string_view name;
  for (const XmlAttribute& attribute : m_sax.Attributes()) {
    if (attribute.id == Attribute::id) id = ParseInt32(attribute.value);
    if (attribute.id == Attribute::name) name = attribute.value;
  }
  if (!id || name.empty() || !Register(*id, name)) return;
  if (m_fieldStack.HasMark() || IsHiddenBookmarkName(name) || m_story.endMarkWritten) return;
  InsertMark(name);
}

// False when the id or the name is taken. The id of a bookmark that is refused for its name stays
// free.
bool Bookmarks::Register(int32_t id, std::u16string_view name) {
  if (m_ids.Contains(id)) return false;
  const size_t known = m_names.Count();
  if (m_names.Intern(name) <= known) return false;
  m_ids.Add(id);
  return true;
}

void Bookmarks::InsertMark(std::u16string_view name) {
  m_text.ApplyCharFormat();
  const CharRun* last = m_story.builder.LastRun();
  const bool atEmptyRun = last && last->length == 0;
  if (atEmptyRun && last->attributes.mark.id != 0) return;

  const MarkRef mark = m_fieldStack.BeginMark(MarkType::Bookmark);
  if (atEmptyRun) {
    m_story.builder.SetLastRunMark(mark);
  } else {
    m_text.ForceCharFormat();
  }
  m_story.builder.AddMark({mark, 0, name});
  m_fieldStack.EndMark();
}

}  // namespace zq
