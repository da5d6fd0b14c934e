#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "export/tables/chunk_tables.h"
#include "export/tables/table_cursor.h"
#include "export/text/paragraph_writer.h"
#include "hostdoc/views/host_chunk.h"
#include "xml/xml_writer.h"

namespace zq {

// Opens and closes the tables, rows and cells of one story while its paragraphs are written. The
// paragraphs lead: whatever the ranges of the cells, each of them has a place to go.
class TableWriter {
 public:
  // `story` is the w:body, w:hdr, w:ftr or w:txbxContent.
  TableWriter(XmlElementNode story, const ParagraphWriter& paragraphs)
      : m_story(story), m_paragraphs(paragraphs) {}

  // Before the first paragraph of each chunk, when no table is open.
  void BuildTables(const HostChunk& chunk) { m_comingTables = m_tables.BuildTables(chunk); }

  // Before each paragraph: opens the tables that begin at `position`, its first character that is
  // not written yet. When a table begins further on in it, returns that table's first character;
  // the text before it then becomes a w:p of its own, and this is called again for the rest.
  std::optional<Position> OpenTablesAt(TextRange paragraph, Position position);

  // After each paragraph that was written to its end: leaves the cells that end at or before
  // `last`, which must be all of them at the end of a chunk. Tells whether a table ended.
  bool AdvanceTableCell(Position last);

  // What receives the next paragraph: the open cell, or else the story.
  XmlElementNode Target() const;

  // The width of the open cell within its margins; nothing outside of tables.
  std::optional<int32_t> CellTextWidth() const;

 private:
  void NoteContent(TableCursor::Content content);
  void LeaveCellsUpTo(Position last);
  // Whether the cell has all its paragraphs once those up to `last` are written.
  static bool IsFinished(const fltexp::FE_CELL& cell, Position last);

  XmlElementNode m_story;
  const ParagraphWriter& m_paragraphs;
  ChunkTables m_tables;
  std::span<const fltexp::FE_TABLE> m_comingTables;
  std::vector<TableCursor> m_tableStack;  // the innermost last
  CellLookMemory m_cellLooks;
};

}  // namespace zq
