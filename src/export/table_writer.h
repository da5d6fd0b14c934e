#pragma once

#include <cstdint>
#include <optional>

#include "export/paragraph_writer.h"
#include "hostdoc/host_chunk.h"
#include "xml/xml_writer.h"

namespace zq {

// Opens and closes the tables, rows and cells of one story while its paragraphs are written.
class TableWriter {
 public:
  // `story` is the w:body, w:hdr, w:ftr or w:txbxContent.
  TableWriter(XmlElementNode story, const ParagraphWriter& paragraphs);

  // Before the first paragraph of each chunk. No table is open afterwards.
  void BuildTables(const HostChunk& chunk);

  // Before each paragraph: opens the tables that begin at `position`, its first character that is
  // not written yet. When a table begins further on in it, returns that table's first character;
  // the text before it then becomes a w:p of its own, and this is called again for the rest.
  std::optional<Position> OpenTablesAt(TextRange paragraph, Position position);

  // After each paragraph that was written to its end, `last`: leaves the cell if that ends here
  // too. Tells whether a table ended.
  bool AdvanceTableCell(Position last);

  // What receives the next paragraph: the open cell, or else the story.
  XmlElementNode Target() const { return m_target; }

  // The width of the open cell within its margins; nothing outside of tables.
  std::optional<int32_t> CellTextWidth() const;

 private:
  XmlElementNode m_target;
};

}  // namespace zq
