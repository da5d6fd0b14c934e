/*
 * Resolves the horizontal merges that the cells of a row request. ExpandHMergeRow keeps the
 * absorbed cells and marks them, while CollapseHMergeRow builds on it and then removes them,
 * widening the head.
 */
#include "import/tables/horizontal_merges.h"

#include <algorithm>

namespace zq {

// Needs at least one cell. Restart, continue, continue, restart gives 2: the second restart begins
// a merge of its own.
size_t HorizontalContinuations(std::span<const TableCell> cells) {
  if (!cells.front().request.Has(MergeRequest::HorizontalRestart)) return 0;
  const auto end = std::find_if(cells.begin() + 1, cells.end(), [](const TableCell& cell) {
    return !cell.request.Has(MergeRequest::HorizontalContinue) ||
           cell.request.Has(MergeRequest::HorizontalRestart);
  });
  return static_cast<size_t>(end - cells.begin()) - 1;
}

namespace {

// Most rows merge nothing, and are passed over at a glance.
bool StartsHorizontalMerge(const TableRow& row) {
  return std::any_of(row.cells.begin(), row.cells.end(), [](const TableCell& cell) {
    return cell.request.Has(MergeRequest::HorizontalRestart);
  });
}

}  // namespace

void ExpandHMergeRow(TableRow& row, CellFormats& formats) {
  if (!StartsHorizontalMerge(row)) return;
  for (size_t index = 0; index < row.cells.size(); ++index) {
    const std::span<TableCell> rest = std::span(row.cells).subspan(index);
    const std::span<TableCell> absorbed = rest.subspan(1, HorizontalContinuations(rest));
    if (absorbed.empty()) continue;

    rest.front().merge.Set(MergeState::HorizontalHead);
    // The merged cell ends where its last part did, so it takes that cell's right border and
    // margin.
    formats.CopyFormatSides(rest.front(), absorbed.back(), {CellSide::Right});
    for (TableCell& cell : absorbed) {
      cell.merge.Set(MergeState::AbsorbedHorizontally);
      cell.DropContent();
    }
  }
}

void CollapseHMergeRow(TableRow& row, CellFormats& formats) {
  if (!StartsHorizontalMerge(row)) return;
  ExpandHMergeRow(row, formats);
  // The row has a cell, or the check above would have returned, and the first is never absorbed.
  TableCell* head = &row.cells.front();
  for (TableCell& cell : row.cells) {
    if (!cell.IsAbsorbedHorizontally()) head = &cell;
    // Cells ending at 1, 2 and 3 that merge leave one that ends at 3.
    head->gridEnd = cell.gridEnd;
    head->merge.Clear(MergeState::HorizontalHead);
  }
  std::erase_if(row.cells, [](const TableCell& cell) { return cell.IsAbsorbedHorizontally(); });
}

}  // namespace zq
