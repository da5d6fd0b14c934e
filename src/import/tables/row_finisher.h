#pragma once

#include <optional>
#include <span>
#include <vector>

#include "import/parts/theme.h"
#include "import/tables/cell_borders.h"
#include "import/tables/cell_formats.h"

namespace zq {

// A row that has been read to its end.
struct RowSource {
  const RowPropsRec& props;
  std::span<const CellPropsRec> cells;
  const CellPropsRec& cellStart;  // what each of them began with
  const TableStyle* style = nullptr;
  CellPlace place;  // its top and its bottom
  uint32_t columnBandSize = 0;
};

// The last row that a table finished. Rows mostly repeat the one above them: a cell that stands
// where the cell above it stood, in a row of the same properties, and whose own markup gives no
// format, as neither did that of the cell above, gets the same format. A cell takes the margins
// and the shading of its row as they stand when the row's first cell begins, which may be before
// all of the row's properties are read, so those that the cells of the row began with are compared
// too. A cell whose markup gives no format has no others than those and its style's parts.
struct FinishedRow {
  struct Cell {
    // Whether the cell under this one, with properties `below` and place `at`, takes its format. It
    // is compared field by field: a cell put together from them and read as a whole would be read
    // before the processor has written it.
    bool IsRepeatedBy(const CellPropsRec& below, CellPlace at) const {
      return !givesFormat && !below.givesFormat && cnf == below.cnf && request == below.request &&
             place == at;
    }

    CnfMask cnf;
    Flags<MergeRequest> request;
    CellPlace place;
    bool givesFormat = true;
    uint32_t format = 0;  // before merges change it
  };

  // Rows whose own markup had no properties have the same ones when they belong to the same parts
  // of the table, which is much cheaper to compare than all of them.
  bool HasPropsOf(const RowPropsRec& row) const {
    if (!props) return false;
    if (!props->givenByMarkup && !row.givenByMarkup) return props->cnf == row.cnf;
    return *props == row;
  }
  bool CellsBeganAs(const CellPropsRec& cell) const {
    return cellMargins == cell.margins && cellShading == cell.shading;
  }

  std::optional<RowPropsRec> props;  // none before the first row
  Sides<int32_t> cellMargins;        // that its cells began with
  std::optional<ShadingRec> cellShading;
  const TableStyle* style = nullptr;
  std::vector<Cell> cells;
};

// Turns the properties of a row and its cells into cell formats.
class RowFinisher {
 public:
  RowFinisher(Capabilities capabilities, const Theme& theme, CStoryBuilder& builder,
              CellFormats& formats)
      : m_capabilities(capabilities), m_theme(theme), m_builder(builder), m_formats(formats) {}

  // `above` is the row that the table finished before, and becomes this one.
  void ResolveFormats(TableRow& row, const RowSource& source, FinishedRow& above);

 private:
  uint32_t MakeFormat(const TableRow& row, const TableCell& cell, const CellPropsRec& props,
                      CellPlace place, const RowSource& source);
  void SetBorders(CellFormat& format, const TableCell& cell, const CellPropsRec& props,
                  CellPlace place, const RowSource& source) const;
  void SetShading(CellFormat& format, const CellPropsRec& props) const;

  Capabilities m_capabilities;
  const Theme& m_theme;
  CStoryBuilder& m_builder;
  CellFormats& m_formats;
};

}  // namespace zq
