#include "export/tables/table_cursor.h"

namespace zq {

TableCursor::TableCursor(const fltexp::FE_TABLE& table, XmlElementNode parent,
                         const ParagraphWriter& paragraphs, CellLookMemory& looks)
    : m_table(table), m_paragraphs(paragraphs), m_properties(table, looks) {
  WriteTableStart(parent);
}

bool TableCursor::NextCell() {
  if (m_lastContent == Content::Nothing) m_paragraphs.WriteDefaultParagraph(m_tc);
  // The host needs no paragraph after a table that ends its cell, and the one that the markup needs
  // takes no more room than the paragraph before it, rather than the document's default spacing.
  if (m_lastContent == Content::Table) m_paragraphs.WriteLikeCurrent(m_tc);

  m_col = NextWrittenColumn(m_table.Row(m_row), m_col);
  if (m_col < m_table.m_cols) {
    WriteTableCell();
    return true;
  }
  if (++m_row == m_table.Rows()) return false;
  WriteTableRow();
  return true;
}

void TableCursor::WriteTableStart(XmlElementNode parent) {
  m_tbl = parent.AddChildElement(w::tbl);
  m_properties.WriteTableProperties(m_tbl);
  WriteTableRow();
}

void TableCursor::WriteTableRow() {
  m_tr = m_tbl.AddChildElement(w::tr);
  m_properties.WriteRowProperties(m_tr, m_row);
  m_col = 0;
  WriteTableCell();
}

void TableCursor::WriteTableCell() {
  m_tc = m_tr.AddChildElement(w::tc);
  m_properties.WriteCellProperties(m_tc, m_row, m_col);
  m_lastContent = Content::Nothing;
}

}  // namespace zq
