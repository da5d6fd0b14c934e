#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "import/current_format.h"
#include "import/tables/banding.h"
#include "import/tables/row_finisher.h"
#include "import/tables/table_grid.h"
#include "import/text/prescan.h"

namespace zq {

// One w:tbl while it is being read. Positions are lengths of the story's text at that moment.
class OpenTable {
 public:
  OpenTable(const TableInfo& info, TableGrid grid, RowFinisher& finisher, CellArena& cells,
            Position length);

  TableGrid& Grid() { return m_grid; }

  // Those being filled. What they hold at the first row is what every row starts from.
  TableRecords& Records() { return m_records; }
  bool RowsHaveBegun() const { return m_rowStart.has_value(); }
  void ApplyTableStyle(const TableStyle* style);
  void SetRowTblLook(Flags<TableLook> look);

  void BeginRow();
  // Null for a row without cells, which counts for nothing.
  TableRow* FinishRow();
  // The properties of the finished row's first cell.
  const CellPropsRec& FirstCellProps() const { return m_cellProps.front(); }

  void BeginCell(Position length);
  TableCell& CurrentCell() { return m_curRow.cells.back(); }
  // Those being filled, in the place where the row keeps them.
  CellPropsRec& CellProps() { return m_cellProps.back(); }
  const OpenCell& CellContext() const { return m_cell; }
  void EndCell(Position length);

  // Nothing for a table without rows.
  std::optional<CTbl> FinishLevel(Position length);

 private:
  bool IsFirstRow() const { return m_table.rows.empty(); }
  bool IsLastRow() const { return m_table.rows.size() + 1 == m_tableInfo.rowCount; }
  uint32_t ExpectedCells() const;
  void AssignRowParts();
  void AssignCellParts();
  void ApplyStyleToCell();

  const TableInfo& m_tableInfo;
  TableGrid m_grid;
  RowFinisher& m_finisher;
  CellAllocator<TableCell> m_cells;
  const TableStyle* m_style = nullptr;
  CTbl m_table;
  size_t m_cellCount = 0;

  TableRecords m_records;
  std::optional<TableRecords> m_rowStart;
  Banding m_rowBands{TableStylePart::Band1Horz, TableStylePart::Band2Horz};
  Banding m_finishedRowBands = m_rowBands;

  TableRow m_curRow;
  CellPropsRec m_rowCellProps;            // what every cell of the row starts from
  std::vector<CellPropsRec> m_cellProps;  // of each cell of the row, from when it begins
  FinishedRow m_finishedRow;
  uint32_t m_expectedCells = 0;
  Banding m_columnBands{TableStylePart::Band1Vert, TableStylePart::Band2Vert};

  OpenCell m_cell;
  std::optional<CnfMask> m_cellCnf;  // for which `m_cell` has its formats
};

}  // namespace zq
