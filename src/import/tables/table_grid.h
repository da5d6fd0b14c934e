#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "import/tables/table_props.h"

namespace zq {

// The columns of a table while its rows are read: cells add to them and widen them. Ranges of
// columns end one past their last, and widths are in twips.
class TableGrid {
 public:
  // Spans may take the grid to `spanLimit` columns. Percentages refer to `availableWidth`.
  TableGrid(uint32_t spanLimit, int32_t availableWidth)
      : m_spanLimit(spanLimit), m_availWidth(availableWidth) {}

  void AddGridColumn(int32_t width);

  // Gives each cell its columns. There is a record in `props` for each.
  void PlaceRow(const TableRecords& records, std::span<TableCell> cells,
                std::span<const CellPropsRec> props);

  std::vector<int32_t> TakeWidths();

 private:
  uint32_t ColumnCount() const { return static_cast<uint32_t>(m_widths.size()); }
  void SetTableWidth(WidthValue width);
  int32_t PreferredWidth(const CellPropsRec& cell) const;

  uint32_t Cover(uint32_t start, int64_t span, int32_t preferredWidth);
  void GrantPreferredWidths(std::span<const TableCell> cells, std::span<const CellPropsRec> props);
  bool Widen(uint32_t start, uint32_t end, int32_t width);
  void FitGridToWidth();
  void Scale();

  std::vector<int32_t> m_widths;
  int64_t m_gridSum = 0;
  uint32_t m_spanLimit = 0;
  int32_t m_availWidth = 0;
  int32_t m_tableWidth = 0;      // 0: as wide as its columns
  uint64_t m_scalingCredit = 0;  // columns
  bool m_scalingDue = false;
};

}  // namespace zq
