#pragma once

#include <cstdint>

#include "export/tables/table_model.h"
#include "export/tables/table_properties.h"
#include "export/text/paragraph_writer.h"
#include "xml/xml_writer.h"

namespace zq {

// A w:tbl that is being written, with one open cell. Every cell that it leaves ends with a w:p.
class TableCursor {
 public:
  enum class Content : uint8_t { Nothing, Paragraph, Table };

  // Writes the start of the table, up to the content of its first cell.
  TableCursor(const fltexp::FE_TABLE& table, XmlElementNode parent,
              const ParagraphWriter& paragraphs, CellLookMemory& looks);

  const fltexp::FE_CELL& Cell() const { return m_table.Row(m_row)[m_col]; }
  XmlElementNode CellElement() const { return m_tc; }

  // Tells what the open cell ends with from now on.
  void NoteContent(Content content) { m_lastContent = content; }

  // Leaves the open cell, after a paragraph if it has none or ends with a table, and opens the next
  // one that is written: in this row, past those that a merge absorbs, or else in the next row.
  // False when it was the last one.
  bool NextCell();

 private:
  void WriteTableStart(XmlElementNode parent);
  void WriteTableRow();
  void WriteTableCell();

  const fltexp::FE_TABLE& m_table;
  const ParagraphWriter& m_paragraphs;
  TableProperties m_properties;
  XmlElementNode m_tbl;
  XmlElementNode m_tr;
  XmlElementNode m_tc;
  size_t m_row = 0;
  size_t m_col = 0;
  Content m_lastContent = Content::Nothing;
};

}  // namespace zq
