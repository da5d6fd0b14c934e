#pragma once

#include <map>
#include <vector>

#include "import/styles/style_sheet.h"
#include "import/tables/table_props.h"

namespace zq {

// A table style, arranged for being applied to many rows and cells.
class TableStyle {
 public:
  // What the style says about one part of a table.
  struct Conditional {
    TableStylePart part = TableStylePart::WholeTable;
    const PropertyLists* lists = nullptr;
    BorderSet cellBorders{kInheritedBorder};
  };

  explicit TableStyle(const StyleRecord& style);

  // What holds for the whole table.
  void ApplyTableStyle(TableRecords& records) const;
  void ApplyTableStyleFormats(ParaProps& paraProps, RunProps& runProps) const;
  const BorderSet& TableBorders() const { return m_tableBorders; }

  // What holds for the parts to which a row or a cell belongs.
  void ApplyRowConditionalFormats(TablePropsRec& table, RowPropsRec& row) const;
  void ApplyCellConditionalFormats(CellPropsRec& cell) const;
  void ApplyConditionalParaRunProps(CnfMask cnf, ParaProps& paraProps, RunProps& runProps) const;

  // Later ones override earlier ones. The whole table is not among them.
  const std::vector<Conditional>& Conditionals() const { return m_conditionals; }

 private:
  const StyleRecord& m_style;
  const PropertyLists* m_wholeTable = nullptr;
  BorderSet m_tableBorders{kInheritedBorder};
  std::vector<Conditional> m_conditionals;
};

// The table styles that the document has used so far.
class TableStyles {
 public:
  explicit TableStyles(const StyleSheet& sheet) : m_sheet(sheet) {}

  // Null when no table style has this id.
  const TableStyle* Find(std::u16string_view id);

 private:
  const StyleSheet& m_sheet;
  std::map<uint32_t, TableStyle> m_byNumber;
};

}  // namespace zq
