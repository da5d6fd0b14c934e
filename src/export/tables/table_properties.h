#pragma once

#include <cstdint>
#include <optional>

#include "export/tables/export_grid.h"
#include "export/tables/table_model.h"
#include "xml/markup_memory.h"
#include "xml/xml_writer.h"

namespace zq {

struct TableBorder {
  bool operator==(const TableBorder&) const = default;

  uint32_t size = 0;  // eighths of a point; 0: no border, and no colour
  Color color = 0;
};

// All that the w:tcPr of a cell says.
struct CellLook {
  bool operator==(const CellLook&) const = default;

  int64_t width = 0;
  size_t gridSpan = 1;
  std::optional<MergeValue> merge;
  Sides<std::optional<TableBorder>> borders;  // those that differ from the table's
  Color shading = 0;
  std::optional<Sides<int32_t>> margins;  // when any differs from the table's
  Sides<int32_t> tableMargins;            // then
  std::optional<CellVerticalAlignment> alignment;
};

// Most cells of a story look like one of a few others.
using CellLookMemory = MarkupMemory<CellLook, 8>;

// Writes the properties of one table, its rows and its cells. The host formats only cells, so the
// table takes its borders and margins from some of them, and each cell tells how it differs.
class TableProperties {
 public:
  TableProperties(const fltexp::FE_TABLE& table, CellLookMemory& looks);

  // With the grid.
  void WriteTableProperties(XmlElementNode tbl) const;
  void WriteRowProperties(XmlElementNode tr, size_t row) const;
  void WriteCellProperties(XmlElementNode tc, size_t row, size_t column) const;

 private:
  void DeriveBorders();
  void WriteTableBorders(XmlElementNode tblBorders) const;
  Sides<std::optional<TableBorder>> InheritedBorders(size_t row, size_t column) const;
  CellLook LookOf(size_t row, size_t column) const;

  const fltexp::FE_TABLE& m_table;
  ExportGrid m_grid;
  Sides<TableBorder> m_outerBorders;
  TableBorder m_insideH;
  TableBorder m_insideV;
  Sides<int32_t> m_cellMargins;
  CellLookMemory& m_looks;
};

}  // namespace zq
