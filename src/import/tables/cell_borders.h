#pragma once

#include <bit>
#include <cstdint>

#include "import/tables/cell_formats.h"
#include "import/tables/table_props.h"
#include "import/tables/table_style.h"

namespace zq {

// Which sides of a cell lie on the edge of something larger.
struct CellPlace {
  Sides<bool> onTableEdge;
  Sides<bool> onBandEdge;  // left and right of its band of columns, top and bottom of that of rows

  // Each cell of a row is compared with the one above it, and all the sides at once cost less
  // than one after the other.
  bool operator==(const CellPlace& other) const {
    return std::bit_cast<uint64_t>(*this) == std::bit_cast<uint64_t>(other);
  }
};
static_assert(sizeof(CellPlace) == sizeof(uint64_t));

// The border of one side: the cell's own, else that of the parts of the table that it belongs to,
// else the row's, else the style's. `style` may be null, and so is the result when there is none.
const BorderEntry* ResolveCellBorder(CellSide side, CellPlace place, const CellPropsRec& cell,
                                     const RowPropsRec& row, const TableStyle* style);

}  // namespace zq
