#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "frame/string_pool.h"
#include "import/fields/field_stack.h"
#include "import/story_state.h"
#include "import/text/text_writer.h"
#include "xml/sax_parser.h"

namespace zq {

// The ids of a document's bookmarks. Producers number them from 0, and those below a bound are
// kept as one bit each, which a document of tens of thousands looks up in the cache. The others
// go into an open table with room for at least twice as many, where a node for each would cost an
// allocation. Its hash has a secret, so that a document cannot choose ids that collide.
class BookmarkIds {
 public:
  // Where `id` would go, or nothing when it is there already. The place stays valid until the
  // next call, so that an id is looked up once whether it is then added or not.
  std::optional<size_t> FreeSlotFor(int32_t id);
  void Add(size_t slot, int32_t id);

 private:
  static constexpr uint64_t kUsed = uint64_t{1} << 32;  // marks a slot that holds an id
  static uint64_t SlotValue(int32_t id) { return kUsed | static_cast<uint32_t>(id); }
  // At most 128 KiB of bits, for a document whose only bookmark has the last of these ids.
  static constexpr int32_t kBitIds = 1 << 20;
  static constexpr size_t kBitsPerWord = 64;
  static bool IsBitId(int32_t id) { return id >= 0 && id < kBitIds; }

  std::optional<size_t> FreeBitFor(int32_t id);
  // An id is looked for from the slot of its hash on, up to the first free one.
  size_t SlotOf(int32_t id) const;

  std::vector<uint64_t> m_bits;   // of the ids from 0 to kBitIds; the place of an id is its value
  std::vector<uint64_t> m_slots;  // 0: free
  size_t m_count = 0;             // in the slots
};

// A bookmark reaches the host as a point at its start, so where it ends does not matter.
class Bookmarks {
 public:
  Bookmarks(SaxParser& sax, StoryState& story, FieldStack& fields, TextWriter& text)
      : m_sax(sax), m_story(story), m_fieldStack(fields), m_text(text) {}

  // For whatever a level of content does not read itself. All but the start of a bookmark is
  // dropped with its subtree: tracked changes, permissions, proofing marks and comment ranges.
  void OnMarkupElement();

 private:
  void OnBookmarkStart();
  std::u16string_view Register(int32_t id, std::u16string_view name);
  void InsertMark(std::u16string_view name);  // `name` lives as long as the import

  SaxParser& m_sax;
  StoryState& m_story;
  FieldStack& m_fieldStack;
  TextWriter& m_text;

  // Of the whole document. The marks of its stories refer to the names.
  BookmarkIds m_ids;
  StringPool m_names;
};

}  // namespace zq
