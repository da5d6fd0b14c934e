// Marks tie fields, links and bookmarks to text: runs carry an id, and entries say what it means.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/text_blocks.h"
#include "hostdoc/records/chunk_records.h"

namespace zq {

// What a run says about the mark it carries.
struct MarkRef {
  uint32_t id = 0;  // 0: none
  MarkType type = MarkType::None;

  bool operator==(const MarkRef&) const = default;
};

struct MarkSpec {
  MarkRef mark;
  uint32_t value = 0;
  std::u16string_view text;  // stored with a NUL after it; empty: no data at all
  // The text lives as long as the import, so that the buffer need not copy it.
  bool textLasts = false;
};

// A MarkSpec as its buffer keeps it.
struct StoredMark {
  MarkRef mark;
  uint32_t value = 0;
  std::u16string_view text;  // lives as long as the buffer
};

// Mark entries by id. It may hold entries that no run carries; those are never emitted.
class MarkBuffer {
 public:
  void AddMarkIfAbsent(const MarkSpec& spec);

  // Null when there is none.
  const StoredMark* Find(uint32_t id) const;

  // The id of the oldest bookmark of this name, in whatever case its letters A to Z are. No later
  // search finds that bookmark again.
  std::optional<uint32_t> TakeBookmark(std::u16string_view name);

 private:
  // Ids are handed out in order, so that entries are nearly always added at the end and a story
  // of thousands of marks allocates nothing for each.
  std::vector<StoredMark> m_entries;  // by id
  TextBlocks m_texts;
  // Few documents ever search by name, so bookmarks are indexed only when one does.
  std::vector<uint32_t> m_unindexedBookmarks;
  std::multimap<std::u16string, uint32_t> m_bookmarks;
};

}  // namespace zq
