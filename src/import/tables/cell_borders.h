#pragma once

#include "import/tables/cell_formats.h"
#include "import/tables/table_props.h"
#include "import/tables/table_style.h"

namespace zq {

// Which sides of a cell lie on the edge of something larger.
struct CellPlace {
  Sides<bool> onTableEdge;
  Sides<bool> onBandEdge;  // left and right of its band of columns, top and bottom of that of rows

  bool operator==(const CellPlace&) const = default;
};

// The border of one side: the cell's own, else that of the parts of the table that it belongs to,
// else the row's, else the style's. `style` may be null, and so is the result when there is none.
const BorderEntry* ResolveCellBorder(CellSide side, CellPlace place, const CellPropsRec& cell,
                                     const RowPropsRec& row, const TableStyle* style);

}  // namespace zq
