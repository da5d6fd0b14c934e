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
  // What a row asks of the grid. When a row asks what the one before it asked, and the grid has
  // not changed since, widening finds nothing to do: the row gets the same columns.
  struct RowRequest {
    WidthValue tableWidth;
    int32_t gridBefore = 0;
    WidthValue widthBefore;

    bool operator==(const RowRequest&) const = default;
  };
  struct CellRequest {
    bool IsAskedBy(const TableCell& cell, const CellPropsRec& props) const {
      return span == props.gridSpan && width == props.width &&
             startsMerge == cell.request.Has(MergeRequest::HorizontalRestart) &&
             continuesMerge == cell.request.Has(MergeRequest::HorizontalContinue);
    }

    int32_t span = 0;
    WidthValue width;
    bool startsMerge = false;
    bool continuesMerge = false;
    uint32_t gridStart = 0;  // what it was given
    uint32_t gridEnd = 0;
  };

  bool RepeatsLastRow(const TableRecords& records, std::span<const TableCell> cells,
                      std::span<const CellPropsRec> props) const;
  void RememberRow(const TableRecords& records, std::span<const TableCell> cells,
                   std::span<const CellPropsRec> props);
  static RowRequest RequestOf(const TableRecords& records);
  static CellRequest RequestOf(const TableCell& cell, const CellPropsRec& props);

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
  uint64_t m_scalings = 0;

  RowRequest m_lastRow;
  std::vector<CellRequest> m_lastCells;
  bool m_lastRowHolds = false;  // no column was added or scaled since it was placed
};

}  // namespace zq
