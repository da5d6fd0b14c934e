#include "import/fields/bookmarks.h"

#include <algorithm>
#include <bit>
#include <span>
#include <utility>

#include "frame/hash.h"
#include "hostdoc/host/object_names.h"

namespace zq {

std::optional<size_t> BookmarkIds::FreeSlotFor(int32_t id) {
  if (IsBitId(id)) return FreeBitFor(id);
  // The table grows before the lookup, so that adding needs no second one.
  constexpr size_t kFirstSlots = 64;
  if (2 * (m_count + 1) > m_slots.size()) {
    std::vector<uint64_t> old = std::exchange(m_slots, {});
    m_slots.resize(std::max(kFirstSlots, 2 * old.size()));
    for (const uint64_t value : old) {
      if (value != 0) m_slots[SlotOf(static_cast<int32_t>(value))] = value;
    }
  }
  const size_t slot = SlotOf(id);
  if (m_slots[slot] != 0) return std::nullopt;
  return slot;
}

std::optional<size_t> BookmarkIds::FreeBitFor(int32_t id) {
  const auto place = static_cast<size_t>(id);
  const size_t word = place / kBitsPerWord;
  if (word >= m_bits.size()) m_bits.resize(std::bit_ceil(word + 1), 0);
  if ((m_bits[word] >> (place % kBitsPerWord) & 1) != 0) return std::nullopt;
  return place;
}

void BookmarkIds::Add(size_t slot, int32_t id) {
  if (IsBitId(id)) {
    m_bits[slot / kBitsPerWord] |= uint64_t{1} << (slot % kBitsPerWord);
    return;
  }
  m_slots[slot] = SlotValue(id);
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
  if (!id || name.empty()) return;
  name = Register(*id, name);
  if (name.empty() || m_fieldStack.HasMark() || IsHiddenBookmarkName(name)) return;
  if (m_story.endMarkWritten) return;
  InsertMark(name);
}

// Returns the name as the document keeps it, or nothing when the id or the name is taken. The id of
// a bookmark that is refused for its name stays free.
std::u16string_view Bookmarks::Register(int32_t id, std::u16string_view name) {
  const std::optional<size_t> slot = m_ids.FreeSlotFor(id);
  if (!slot) return {};
  const size_t known = m_names.Count();
  const uint32_t nameId = m_names.Intern(name);
  if (nameId <= known) return {};
  m_ids.Add(*slot, id);
  return m_names.Text(nameId);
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
  m_story.builder.AddMark({.mark = mark, .text = name, .textLasts = true});
  m_fieldStack.EndMark();
}

}  // namespace zq
