/*
 * Builds one table while its markup is read: BeginRow, BeginCell and EndCell for each cell,
 * FinishRow, and at the end FinishLevel, which moves the table out. The records held at the first
 * BeginRow are kept in m_rowStart, and later rows are reset to them, so that what one row sets
 * does not reach the next. Row and cell numbers, compared with the counts in TableInfo, decide
 * which parts of the style apply. FinishRow has formats and places worked out before the row moves
 * into the table.
 */
#include "import/tables/open_table.h"

#include <algorithm>
#include <utility>

namespace zq {

using enum TableStylePart;

OpenTable::OpenTable(const TableInfo& info, TableGrid grid, RowFinisher& finisher, CellArena& cells,
                     Position length)
    : m_tableInfo(info), m_grid(std::move(grid)), m_finisher(finisher), m_cells(&cells) {
  m_table.range.first = length + 1;
  m_curRow.cells = CellList(m_cells);
  m_table.rows.reserve(info.rowCount);
}

void OpenTable::ApplyTableStyle(const TableStyle* style) {
  // Has to come before the first BeginRow: what the style puts into m_records later is lost when
  // the next row is reset to m_rowStart.
  m_style = style;
  if (style) style->ApplyTableStyle(m_records);
}

void OpenTable::SetRowTblLook(Flags<TableLook> look) {
  m_records.m_rowProps.look = look;
  if (look.Has(TableLook::NoHorizontalBands)) m_rowBands.Exempt(m_records.m_rowProps.cnf);
}

void OpenTable::BeginRow() {
  if (m_rowStart) {
    m_records = *m_rowStart;
  } else {
    m_rowStart = m_records;
  }
  m_expectedCells = ExpectedCells();
  m_cellProps.clear();
  // FinishRow saves the bands only for a row with cells, so a row without any takes no turn in a
  // band.
  m_rowBands = m_finishedRowBands;
  m_columnBands = Banding(Band1Vert, Band2Vert);

  m_records.m_rowProps.InitFromTable(m_records.m_tableProps);
  AssignRowParts();
  if (m_style) m_style->ApplyRowConditionalFormats(m_records.m_tableProps, m_records.m_rowProps);
}

uint32_t OpenTable::ExpectedCells() const {
  // `lastRow` works as an exclusive end: with groups ending at 2 and 5 and two rows finished, the
  // next row falls into the second group. Past the last group the result is 0, which no cell
  // number equals, so no cell counts as the last column.
  const auto group = std::partition_point(
      m_tableInfo.rowGroups.begin(), m_tableInfo.rowGroups.end(),
      [this](const RowGroup& each) { return each.lastRow <= m_table.rows.size(); });
  return group == m_tableInfo.rowGroups.end() ? 0 : group->cellsPerRow;
}

void OpenTable::AssignRowParts() {
  const Flags<TableLook> look = m_records.m_rowProps.look;
  CnfMask& cnf = m_records.m_rowProps.cnf;
  if (!look.Has(TableLook::NoHorizontalBands)) {
    m_rowBands.Advance(m_rowStart->m_tableProps.rowBandSize, cnf);
  }
  cnf.Set(FirstRow, IsFirstRow() && look.Has(TableLook::FirstRow));
  cnf.Set(LastRow, IsLastRow() && look.Has(TableLook::LastRow));
  if (cnf.Has(FirstRow) || cnf.Has(LastRow)) m_rowBands.Exempt(cnf);
}

TableRow* OpenTable::FinishRow() {
  if (m_curRow.cells.empty()) return nullptr;
  const TablePropsRec& table = m_rowStart->m_tableProps;
  CellPlace place;
  place.SetOnTableEdge(CellSide::Top, IsFirstRow());
  place.SetOnTableEdge(CellSide::Bottom, IsLastRow());
  place.SetOnBandEdge(CellSide::Top, m_rowBands.Count() <= 1);
  place.SetOnBandEdge(CellSide::Bottom, m_rowBands.Count() >= table.rowBandSize);

  m_finisher.ResolveFormats(
      m_curRow,
      {m_records.m_rowProps, m_cellProps, m_rowCellProps, m_style, place, table.columnBandSize},
      m_finishedRow);
  m_grid.PlaceRow(m_records, m_curRow.cells, m_cellProps);
  m_finishedRowBands = m_rowBands;
  // The row takes its cells along, and the empty list that it leaves still draws on the arena. Of
  // the rest, the finisher sets again what each row needs, and the others are only ever set on the
  // table's copy of the row.
  TableRow& row = m_table.rows.emplace_back(std::move(m_curRow));
  m_curRow.cells.clear();
  return &row;
}

void OpenTable::BeginCell(Position length) {
  if (m_curRow.cells.empty()) {
    m_curRow.cells.reserve(m_expectedCells);
    m_rowCellProps = m_rowStart->m_cellProps;
    m_rowCellProps.InheritFromRow(m_records.m_rowProps);
  }
  m_cellProps.push_back(m_rowCellProps);
  m_curRow.cells.emplace_back().range.first = length + 1;

  Require(m_cellCount < m_tableInfo.lastParagraphs.size(), FilterError::Internal);
  // The count runs on through all rows of the table, so this relies on the list having the cells
  // in the order in which they begin.
  m_cell.lastParagraph = m_tableInfo.lastParagraphs[m_cellCount++];
  AssignCellParts();
  if (m_style) ApplyStyleToCell();
}

void OpenTable::AssignCellParts() {
  const Flags<TableLook> look = m_records.m_rowProps.look;
  CnfMask& cnf = CellProps().cnf;
  if (!look.Has(TableLook::NoVerticalBands)) {
    m_columnBands.Advance(m_rowStart->m_tableProps.columnBandSize, cnf);
  }
  // BeginCell has already added the cell, so the size is its number, counted from 1. The only cell
  // of a row that expects one is both first and last column.
  if (m_curRow.cells.size() == 1 && look.Has(TableLook::FirstColumn)) {
    cnf.Set(FirstCol);
    cnf.Set(NwCell, cnf.Has(FirstRow));
    cnf.Set(SwCell, cnf.Has(LastRow));
  }
  if (m_curRow.cells.size() == m_expectedCells && look.Has(TableLook::LastColumn)) {
    cnf.Set(LastCol);
    cnf.Set(NeCell, cnf.Has(FirstRow));
    cnf.Set(SeCell, cnf.Has(LastRow));
  }
  if (cnf.Has(FirstCol) || cnf.Has(LastCol)) m_columnBands.Exempt(cnf);
  CellProps().columnInBand = m_columnBands.Count();
}

void OpenTable::ApplyStyleToCell() {
  const CnfMask cnf = CellProps().cnf;
  m_style->ApplyCellConditionalFormats(CellProps());
  // `m_cell` keeps its formats from cell to cell, across rows too, and is filled again only when
  // the parts differ. `m_cellCnf` starts without a value, so the first cell fills it even if it
  // belongs to no part.
  if (m_cellCnf == cnf) return;
  m_cellCnf = cnf;
  m_cell.styled = true;
  m_style->ApplyTableStyleFormats(m_cell.m_cellParaProps, m_cell.m_cellRunProps);
  m_style->ApplyConditionalParaRunProps(cnf, m_cell.m_cellParaProps, m_cell.m_cellRunProps);
}

void OpenTable::EndCell(Position length) { CurrentCell().range.last = length; }

std::optional<CTbl> OpenTable::FinishLevel(Position length) {
  if (m_table.rows.empty()) return std::nullopt;
  m_table.range.last = length;
  m_table.grid = m_grid.TakeWidths();
  return std::move(m_table);
}

}  // namespace zq
