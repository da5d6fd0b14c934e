#pragma once

#include <cstdint>

#include "import/tables/cell_formats.h"
#include "import/tables/table_props.h"
#include "import/tables/table_style.h"

namespace zq {

// Which sides of a cell lie on the edge of something larger. A bit for each side of each edge,
// so that a place is put together and compared in a register: flags written one at a time and
// then read as one word, as each cell of a row is compared with the one above it, would stall the
// processor on every cell.
class CellPlace {
 public:
  bool OnTableEdge(CellSide side) const { return Has(kTable, side); }
  // Left and right of its band of columns, top and bottom of that of rows.
  bool OnBandEdge(CellSide side) const { return Has(kBand, side); }
  void SetOnTableEdge(CellSide side, bool on) { Set(kTable, side, on); }
  void SetOnBandEdge(CellSide side, bool on) { Set(kBand, side, on); }

  bool operator==(const CellPlace&) const = default;

 private:
  static constexpr unsigned kTable = 0;
  static constexpr unsigned kBand = 4;  // the first bit of the band's sides

  static uint8_t BitOf(unsigned edge, CellSide side) {
    return static_cast<uint8_t>(1U << (edge + static_cast<unsigned>(side)));
  }
  bool Has(unsigned edge, CellSide side) const { return (m_bits & BitOf(edge, side)) != 0; }
  void Set(unsigned edge, CellSide side, bool on) {
    const uint8_t bit = BitOf(edge, side);
    m_bits = static_cast<uint8_t>((m_bits & ~bit) | (on ? bit : 0));
  }

  uint8_t m_bits = 0;
};

// The border of one side: the cell's own, else that of the parts of the table that it belongs to,
// else the row's, else the style's. `style` may be null, and so is the result when there is none.
const BorderEntry* ResolveCellBorder(CellSide side, CellPlace place, const CellPropsRec& cell,
                                     const RowPropsRec& row, const TableStyle* style);

}  // namespace zq
