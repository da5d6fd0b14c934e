/*
 * Follows a table's markup downwards through handlers for table, row and cell. At each level the
 * start method first opens the level in the import context, then installs a handler for the
 * children and one of the context's for the end. Properties elements go to the properties reader,
 * and what else a cell holds goes to the caller's handler.
 */
#include "import/tables/table_reader.h"

namespace zq {

void TableReader::OnTableStart(ElementHandler blockContent) {
  const TableInfo* info = m_prescan.FindTableInfo(m_sax.ElementIndex());
  // The prescan should have met this table already, so a miss counts as an internal error, not as
  // bad input.
  Require(info != nullptr, FilterError::Internal);
  // One handler serves all depths: a nested table replaces it, and the outer cells that follow go
  // on with the new one.
  m_blockContent = blockContent;
  m_tables.BeginTable(*info);
  m_sax.SetElementHandlers(Handler<&TableReader::OnTableChild>(this),
                           Handler<&TableImportContext::OnTableEnd>(&m_tables));
}

void TableReader::OnTableChild() {
  switch (m_sax.Current()) {
    case w::tblGrid:
      m_sax.PushElementHandler(Handler<&TablePropsReader::OnTblGridChild>(&m_props));
      break;
    case w::tblPr:
      // Once a row has begun, a further tblPr is left unread.
      if (m_tables.Current().RowsHaveBegun()) break;
      m_sax.PushElementHandler(Handler<&TablePropsReader::OnTblPrChild>(&m_props));
      break;
    default: OnTableContentChild(); break;
  }
}

void TableReader::OnTableContentChild() {
  if (m_sax.Current() == w::tr) {
    OnRowStart();
  } else if (!m_rows.EnterWrapper()) {
    // Reached by elements that are neither a row nor a wrapper around rows.
    m_bookmarks.OnMarkupElement();
  }
}

void TableReader::OnRowStart() {
  m_tables.Current().BeginRow();
  m_sax.SetElementHandlers(Handler<&TableReader::OnRowChild>(this),
                           Handler<&TableImportContext::OnRowEnd>(&m_tables));
}

void TableReader::OnRowChild() {
  switch (m_sax.Current()) {
    case w::tblPrEx:
      m_sax.PushElementHandler(Handler<&TablePropsReader::OnTblPrExChild>(&m_props));
      break;
    case w::trPr:
      m_sax.PushElementHandler(Handler<&TablePropsReader::OnTrPrChild>(&m_props));
      break;
    default: OnRowCellChild(); break;
  }
}

void TableReader::OnRowCellChild() {
  if (m_sax.Current() == w::tc) {
    OnCellStart();
  } else if (!m_cells.EnterWrapper()) {
    m_bookmarks.OnMarkupElement();
  }
}

void TableReader::OnCellStart() {
  m_tables.BeginCell();
  m_sax.SetElementHandlers(Handler<&TableReader::OnCellChild>(this),
                           Handler<&TableImportContext::OnCellEnd>(&m_tables));
}

void TableReader::OnCellChild() {
  if (m_sax.Current() == w::tcPr) {
    m_sax.PushElementHandler(Handler<&TablePropsReader::OnTcPrChild>(&m_props));
  } else {
    m_blockContent();
  }
}

}  // namespace zq
