#pragma once

#include <span>

#include "import/parts/theme.h"
#include "import/tables/cell_borders.h"
#include "import/tables/cell_formats.h"

namespace zq {

// A row that has been read to its end.
struct RowSource {
  const RowPropsRec& props;
  std::span<const CellPropsRec> cells;
  const TableStyle* style = nullptr;
  CellPlace place;  // its top and its bottom
  uint32_t columnBandSize = 0;
};

// Turns the properties of a row and its cells into cell formats.
class RowFinisher {
 public:
  RowFinisher(Capabilities capabilities, const Theme& theme, CStoryBuilder& builder,
              CellFormats& formats)
      : m_capabilities(capabilities), m_theme(theme), m_builder(builder), m_formats(formats) {}

  void ResolveFormats(TableRow& row, const RowSource& source);

 private:
  void SetBorders(CellFormat& format, const TableCell& cell, const CellPropsRec& props,
                  CellPlace place, const RowSource& source) const;
  void SetShading(CellFormat& format, const TableCell& cell, const CellPropsRec& props);

  Capabilities m_capabilities;
  const Theme& m_theme;
  CStoryBuilder& m_builder;
  CellFormats& m_formats;
};

}  // namespace zq
