#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "export/tables/export_grid.h"
#include "export/tables/table_model.h"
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

// Most cells of a story look like one of a few others, and copying the markup of such a w:tcPr
// takes a fraction of writing it. A look is written in full the first two times that it comes
// among the last few, and its markup taken the second time, so that cells that all differ lose
// little. It remembers work, and so changes nothing of what is written.
class CellLookMemory {
 public:
  // Adds the w:tcPr of `look` to `tc`, by copying or else by `write` (XmlElementNode tcPr).
  void AddProperties(XmlElementNode tc, const CellLook& look, const auto& write) {
    const size_t depth = tc.Depth() + 1;
    Entry* entry = Find(look, depth);
    if (entry && entry->markup) {
      tc.AddCopy(w::tcPr, *entry->markup);
      return;
    }
    if (!entry) Remember(look, depth);
    const XmlElementNode tcPr = tc.AddChildElement(w::tcPr);
    write(tcPr);
    if (entry) entry->markup = tcPr.Markup();
  }

 private:
  static constexpr size_t kRemembered = 8;

  struct Entry {
    CellLook look;
    size_t depth = 0;
    std::optional<std::string> markup;
  };

  Entry* Find(const CellLook& look, size_t depth);
  void Remember(const CellLook& look, size_t depth);

  std::array<std::optional<Entry>, kRemembered> m_entries;
  size_t m_next = 0;  // the entry to be replaced next
};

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
