#pragma once

#include <span>
#include <vector>

#include "import/sections/sections.h"
#include "import/story_state.h"
#include "import/tables/table_model.h"

namespace zq {

// Edits the story on behalf of its tables, and keeps the ends of sections with their paragraphs.
class TableText final : private DeletionObserver {
 public:
  TableText(StoryState& story, Sections& sections) : m_story(story), m_sections(sections) {
    m_story.builder.SetDeletionObserver(this);
  }
  ~TableText() { m_story.builder.SetDeletionObserver(nullptr); }
  TableText(const TableText&) = delete;
  TableText& operator=(const TableText&) = delete;

  // Leaves of the table's text, with which the story ends, what its cells still hold, in their
  // order. Every range in the tree is that of the new text afterwards.
  void FollowCells(CTbl& root);

 private:
  void PlaceTable(CTbl& table);
  void PlaceCell(TableCell& cell);
  void Keep(TextRange range);
  void OnRangesDeleted(std::span<const TextRange> ranges) override;

  StoryState& m_story;
  Sections& m_sections;
  std::vector<TextRange> m_kept;  // in the old positions and the new order
  Position m_next = 0;            // where the next of them will stand
};

}  // namespace zq
