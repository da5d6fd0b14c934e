#pragma once

#include <cstdint>
#include <vector>

#include "import/tables/cell_formats.h"
#include "import/tables/table_model.h"

namespace zq {

// Turns columns into twips: rows are aligned in the room they have, and nested tables are made to
// fit their cells. A row that cannot be is an internal error.
class TableLayouter {
 public:
  explicit TableLayouter(CellFormats& formats) : m_formats(formats) {}

  void Layout(CTbl& root, int32_t availableWidth);

 private:
  void LayoutOutermost(CTbl& table, int32_t room);
  void LayoutNested(CTbl& table, int32_t room);
  bool ScaleGridToRoom(CTbl& table, int32_t room);
  void FindEdges(const CTbl& table);
  void PlaceCells(TableRow& row) const;
  void NarrowRow(TableRow& row, int32_t excess);
  int32_t NarrowCellsEvenly(TableRow& row, int32_t excess) const;

  CellFormats& m_formats;
  std::vector<int64_t> m_edges;  // of the columns of the table in hand, from 0
};

}  // namespace zq
