// Cells that w:hMerge unites. The text of all but the first is given up.
#pragma once

#include <span>

#include "import/tables/cell_formats.h"
#include "import/tables/table_model.h"

namespace zq {

// How many cells continue a merge that the first of `cells` starts.
size_t HorizontalContinuations(std::span<const TableCell> cells);

// The continuing cells stay, empty and absorbed by the first.
void ExpandHMergeRow(TableRow& row, CellFormats& formats);

// For hosts without merged cells: the first takes over the columns of the others.
void CollapseHMergeRow(TableRow& row, CellFormats& formats);

}  // namespace zq
