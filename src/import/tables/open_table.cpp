#include "import/tables/open_table.h"

#include <algorithm>
#include <utility>

namespace zq {

using enum TableStylePart;

OpenTable::OpenTable(const TableInfo& info, TableGrid grid, RowFinisher& finisher, Position length)
    : m_info(info), m_grid(std::move(grid)), m_finisher(finisher) {
  m_table.range.first = length + 1;
  m_table.rows.reserve(info.rowCount);
}

void OpenTable::ApplyTableStyle(const TableStyle* style) {
  m_style = style;
  if (style) style->ApplyTableStyle(m_records);
}

void OpenTable::SetRowTblLook(Flags<TableLook> look) {
  m_records.row.look = look;
  if (look.Has(TableLook::NoHorizontalBands)) m_rowBands.Exempt(m_records.row.cnf);
}

void OpenTable::BeginRow() {
  if (m_rowStart) {
    m_records = *m_rowStart;
  } else {
    m_rowStart = m_records;
  }
  m_expectedCells = ExpectedCells();
  m_finishedCells.clear();
  m_rowBands = m_finishedRowBands;
  m_columnBands = Banding(Band1Vert, Band2Vert);

  m_records.row.InitFromTable(m_records.table);
  AssignRowParts();
  if (m_style) m_style->ApplyRowConditionalFormats(m_records.table, m_records.row);
}

uint32_t OpenTable::ExpectedCells() const {
  const auto group = std::partition_point(
      m_info.rowGroups.begin(), m_info.rowGroups.end(),
      [this](const RowGroup& each) { return each.lastRow <= m_table.rows.size(); });
  return group == m_info.rowGroups.end() ? 0 : group->cellsPerRow;
}

void OpenTable::AssignRowParts() {
  const Flags<TableLook> look = m_records.row.look;
  CnfMask& cnf = m_records.row.cnf;
  if (!look.Has(TableLook::NoHorizontalBands)) {
    m_rowBands.Advance(m_rowStart->table.rowBandSize, cnf);
  }
  cnf.Set(FirstRow, IsFirstRow() && look.Has(TableLook::FirstRow));
  cnf.Set(LastRow, IsLastRow() && look.Has(TableLook::LastRow));
  if (cnf.Has(FirstRow) || cnf.Has(LastRow)) m_rowBands.Exempt(cnf);
}

TableRow* OpenTable::FinishRow() {
  if (m_row.cells.empty()) return nullptr;
  const TablePropsRec& table = m_rowStart->table;
  CellPlace place;
  place.onTableEdge.top = IsFirstRow();
  place.onTableEdge.bottom = IsLastRow();
  place.onBandEdge.top = m_rowBands.Count() <= 1;
  place.onBandEdge.bottom = m_rowBands.Count() >= table.rowBandSize;

  m_finisher.ResolveFormats(m_row,
                            {m_records.row, m_finishedCells, m_style, place, table.columnBandSize});
  m_grid.PlaceRow(m_records, m_row.cells, m_finishedCells);
  m_finishedRowBands = m_rowBands;
  return &m_table.rows.emplace_back(std::exchange(m_row, {}));
}

void OpenTable::BeginCell(Position length) {
  if (m_row.cells.empty()) {
    m_row.cells.reserve(m_expectedCells);
    m_rowCellProps = m_rowStart->cell;
    m_rowCellProps.InheritFromRow(m_records.row);
  }
  m_records.cell = m_rowCellProps;
  m_row.cells.emplace_back().range.first = length + 1;

  Require(m_cellCount < m_info.lastParagraphs.size(), FilterError::Internal);
  m_cell.lastParagraph = m_info.lastParagraphs[m_cellCount++];
  AssignCellParts();
  if (m_style) ApplyStyleToCell();
}

void OpenTable::AssignCellParts() {
  const Flags<TableLook> look = m_records.row.look;
  CnfMask& cnf = m_records.cell.cnf;
  if (!look.Has(TableLook::NoVerticalBands)) {
    m_columnBands.Advance(m_rowStart->table.columnBandSize, cnf);
  }
  if (m_row.cells.size() == 1 && look.Has(TableLook::FirstColumn)) {
    cnf.Set(FirstCol);
    cnf.Set(NwCell, cnf.Has(FirstRow));
    cnf.Set(SwCell, cnf.Has(LastRow));
  }
  if (m_row.cells.size() == m_expectedCells && look.Has(TableLook::LastColumn)) {
    cnf.Set(LastCol);
    cnf.Set(NeCell, cnf.Has(FirstRow));
    cnf.Set(SeCell, cnf.Has(LastRow));
  }
  if (cnf.Has(FirstCol) || cnf.Has(LastCol)) m_columnBands.Exempt(cnf);
  m_records.cell.columnInBand = m_columnBands.Count();
}

void OpenTable::ApplyStyleToCell() {
  const CnfMask cnf = m_records.cell.cnf;
  m_style->ApplyCellConditionalFormats(m_records.cell);
  if (m_cellCnf == cnf) return;
  m_cellCnf = cnf;
  m_cell.styled = true;
  m_style->ApplyTableStyleFormats(m_cell.paraProps, m_cell.runProps);
  m_style->ApplyConditionalParaRunProps(cnf, m_cell.paraProps, m_cell.runProps);
}

void OpenTable::EndCell(Position length) {
  CurrentCell().range.last = length;
  m_finishedCells.push_back(m_records.cell);
}

std::optional<CTbl> OpenTable::FinishLevel(Position length) {
  if (m_table.rows.empty()) return std::nullopt;
  m_table.range.last = length;
  m_table.grid = m_grid.TakeWidths();
  return std::move(m_table);
}

}  // namespace zq
