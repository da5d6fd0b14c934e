#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "hostdoc/objects/draw_object.h"
#include "hostdoc/records/chunk_records.h"
#include "hostdoc/records/formats.h"
#include "hostdoc/story/intern_table.h"
#include "hostdoc/story/run_list.h"
#include "hostdoc/story/story_marks.h"
#include "hostdoc/story/story_record.h"

namespace zq {

// The most characters, the terminating one included, that a chunk can number.
inline constexpr Position kMaxChunkLength = std::numeric_limits<uint16_t>::max();

// Ends a range that takes in all that follows, even what stands after the last character.
inline constexpr Position kBeyondStory = std::numeric_limits<Position>::max();

struct ParagraphRec {
  TextRange range;
  uint32_t format = 0;
  uint16_t style = 0;
};

struct CellEntry {
  TextRange range;  // may be empty; {0, 0} for a filler that has no place in the text
  int32_t x = 0;    // twips
  int32_t width = 0;
  uint32_t format = 0;  // from InternCellFormat
  Flags<MergeState> merge;
};

// One row, or rows that are joined by vertical merges: it is never divided between chunks.
struct TableEntry {
  uint32_t rows = 0;
  uint32_t columns = 0;
  size_t firstCell = 0;
  TextRange range;  // of all its cells
};

// What a story consists of. The lists are in the order of the text, a table before those nested in
// it. Formats and marks that have fallen out of use stay; emission leaves them out.
struct StoryContent {
  Position Length() const { return static_cast<Position>(m_text.size()); }

  std::span<const CellEntry> CellsOf(const TableEntry& table) const {
    return std::span(m_cellEntries).subspan(table.firstCell, size_t{table.rows} * table.columns);
  }

  // The paragraph that holds `position`, and all after it.
  std::span<const ParagraphRec> ParagraphsFrom(Position position) const;

  // The last position that a chunk starting at `first` can hold, so that its terminating character
  // still has a number and its runs can be counted.
  Position ChunkReach(Position first) const;

  std::u16string m_text;
  std::vector<ParagraphRec> m_paragraphs;
  RunList m_runs;
  std::vector<DrawObject> m_objects;
  std::vector<FrameAnchor> m_frameAnchors;
  std::vector<TableEntry> m_tableEntries;
  std::vector<CellEntry> m_cellEntries;

  InternTable<HostParaFormat> m_paraFormats;
  InternTable<FontRecord> m_fonts;
  InternTable<CellFormat> m_cellFormats;
  MarkBuffer marks;
};

// The format of the paragraph that holds only the terminating character, after one of `format`.
HostParaFormat FinalParagraphFormat(HostParaFormat format);

}  // namespace zq
