/*
 * Gathers the edges of a table's cells into one ascending list of distinct boundaries, from which
 * spans are counted and column widths are written.
 */
#include "export/tables/export_grid.h"

#include <algorithm>

namespace zq {
namespace {

std::vector<int32_t> ComputeGrid(const fltexp::FE_TABLE& table) {
  std::vector<int32_t> boundaries;
  boundaries.reserve(table.m_cells.size() + table.Rows());
  for (size_t row = 0; row < table.Rows(); ++row) {
    for (const fltexp::FE_CELL& cell : table.Row(row)) boundaries.push_back(cell.left);
    boundaries.push_back(table.Row(row).back().right);
  }
  std::ranges::sort(boundaries);
  boundaries.erase(std::unique(boundaries.begin(), boundaries.end()), boundaries.end());
  return boundaries;
}

}  // namespace

ExportGrid::ExportGrid(const fltexp::FE_TABLE& table) : m_boundaries(ComputeGrid(table)) {}

size_t ExportGrid::ColumnsBetween(int32_t left, int32_t right) const {
  const auto first = std::ranges::lower_bound(m_boundaries, left);
  // The search for the right edge starts at `first`, so a reversed pair gives 0 and not a negative
  // difference.
  return std::lower_bound(first, m_boundaries.end(), right) - first;
}

void ExportGrid::WriteTableGrid(XmlElementNode tblGrid) const {
  // Boundaries 0, 100 and 250 give two columns, 100 and 150 wide.
  for (size_t index = 1; index < m_boundaries.size(); ++index) {
    tblGrid.AddChildElement(w::gridCol)
        .Set(Attribute::w, int64_t{m_boundaries[index]} - m_boundaries[index - 1]);
  }
}

}  // namespace zq
