#include "export/tables/table_writer.h"

#include "frame/numbers.h"

namespace zq {

std::optional<Position> TableWriter::OpenTablesAt(TextRange paragraph, Position position) {
  while (!m_comingTables.empty()) {
    const fltexp::FE_TABLE& table = m_comingTables.front();
    // A table that ends within a paragraph keeps all of it, and the next one has to wait.
    if (table.m_firstPos > paragraph.last || table.m_depth <= m_tableStack.size()) break;
    if (table.m_firstPos > position) return table.m_firstPos;

    m_comingTables = m_comingTables.subspan(1);
    NoteContent(TableCursor::Content::Table);
    m_tableStack.emplace_back(table, Target(), m_paragraphs, m_cellLooks);
    LeaveCellsUpTo(position - 1);
  }
  return std::nullopt;
}

bool TableWriter::AdvanceTableCell(Position last) {
  const size_t wereOpen = m_tableStack.size();
  NoteContent(TableCursor::Content::Paragraph);
  LeaveCellsUpTo(last);
  return m_tableStack.size() < wereOpen;
}

XmlElementNode TableWriter::Target() const {
  return m_tableStack.empty() ? m_story : m_tableStack.back().CellElement();
}

std::optional<int32_t> TableWriter::CellTextWidth() const {
  if (m_tableStack.empty()) return std::nullopt;
  const fltexp::FE_CELL& cell = m_tableStack.back().Cell();
  const auto& margins = cell.format->margins;
  return Saturate<int32_t>(int64_t{cell.Width()} - margins.left - margins.right);
}

void TableWriter::NoteContent(TableCursor::Content content) {
  if (!m_tableStack.empty()) m_tableStack.back().NoteContent(content);
}

// A cell is left once the paragraph that ends it has been written. A cell without text, such as one
// that continues a merge from above, has no such paragraph: it is left as soon as it is reached,
// with an empty paragraph of its own. A table that ends hands on to the cell that holds it, which
// is then judged the same way, so a nested table that ends its cell closes that too.
void TableWriter::LeaveCellsUpTo(Position last) {
  while (!m_tableStack.empty() && IsFinished(m_tableStack.back().Cell(), last)) {
    const bool tableEnds = !m_tableStack.back().NextCell();
    if (tableEnds) m_tableStack.pop_back();
  }
}

bool TableWriter::IsFinished(const fltexp::FE_CELL& cell, Position last) {
  return cell.range.Empty() || cell.range.last <= last;
}

}  // namespace zq
