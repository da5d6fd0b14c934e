/*
 * Works out which cells of a table are merged. A host cell counts as absorbed only when its range
 * is empty. MarkMergedCells widens the head of each horizontal merge; BuildTableRows then matches
 * those edges with the row above, going downwards so that a format passes through a merge of
 * several rows.
 */
#include "export/tables/table_model.h"

#include <algorithm>

#include "frame/numbers.h"

namespace zq {

using fltexp::FE_CELL;
using fltexp::FE_TABLE;

namespace {

void MergeWithinRow(std::span<FE_CELL> row) {
  row.front().isAbsorbed = false;
  FE_CELL* head = &row.front();
  for (FE_CELL& cell : row) {
    // When cells end at 100, 200 and 300 and the second is absorbed, the first ends at 200
    // afterwards.
    if (!cell.isAbsorbed) head = &cell;
    head->right = cell.right;
  }
}

// Gives the cells of `above` that lie to the right of those which `cell` continues.
std::span<FE_CELL> ContinueFrom(std::span<FE_CELL> above, FE_CELL& cell) {
  const auto first = std::ranges::find(above, cell.left, &FE_CELL::left);
  const auto last = std::ranges::find(first, above.end(), cell.right, &FE_CELL::right);
  Require(last != above.end(), FilterError::Internal);
  std::for_each(first, last + 1, [](FE_CELL& upper) { upper.isContinuedBelow = true; });
  // A cell that continues several cells above keeps its own format, as there is no single one to
  // take.
  if (first == last) cell.format = first->format;
  return {last + 1, above.end()};
}

void MergeWithRowAbove(std::span<FE_CELL> row, std::span<FE_CELL> above) {
  for (FE_CELL& cell : row) {
    if (cell.continuesAbove && !cell.isAbsorbed) above = ContinueFrom(above, cell);
  }
}

}  // namespace

// A cell with text stands for itself whatever its merge state, or the text would be lost.
FE_CELL::FE_CELL(const HostCell& host, const CellFormat& cellFormat)
    : range{host.first, host.last},
      format(&cellFormat),
      left(host.x),
      right(Saturate<int32_t>(int64_t{host.x} + host.width)),
      isAbsorbed(range.Empty() && host.merge.Has(MergeState::AbsorbedHorizontally)),
      continuesAbove(range.Empty() && host.merge.Has(MergeState::AbsorbedVertically)) {}

int32_t FE_CELL::Width() const { return std::max(Saturate<int32_t>(int64_t{right} - left), 0); }

void MarkMergedCells(const FE_TABLE& table) {
  // The first row has nothing above it to continue.
  for (FE_CELL& cell : table.Row(0)) cell.continuesAbove = false;
  for (size_t row = 0; row < table.Rows(); ++row) MergeWithinRow(table.Row(row));
}

void BuildTableRows(const FE_TABLE& table) {
  for (size_t row = 1; row < table.Rows(); ++row) {
    MergeWithRowAbove(table.Row(row), table.Row(row - 1));
  }
}

size_t NextWrittenColumn(std::span<const FE_CELL> row, size_t column) {
  // The search starts after `column`, which must itself lie within the row.
  return std::ranges::find(row.begin() + column + 1, row.end(), false, &FE_CELL::isAbsorbed) -
         row.begin();
}

}  // namespace zq
