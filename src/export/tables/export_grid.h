#pragma once

#include <cstdint>
#include <vector>

#include "export/tables/table_model.h"
#include "xml/xml_writer.h"

namespace zq {

// The columns that the cells of all rows cut a table into. The host places each cell for itself.
class ExportGrid {
 public:
  explicit ExportGrid(const fltexp::FE_TABLE& table);

  int32_t Left() const { return m_boundaries.front(); }
  int32_t Right() const { return m_boundaries.back(); }

  // Each is the left edge of a cell or the right edge of a row. 0 when they are in reverse.
  size_t ColumnsBetween(int32_t left, int32_t right) const;

  void WriteTableGrid(XmlElementNode tblGrid) const;

 private:
  std::vector<int32_t> m_boundaries;  // ascending
};

}  // namespace zq
