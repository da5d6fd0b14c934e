/*
 * Computes and edits cell formats, which cells refer to by index. Each edit copies the format,
 * changes the sides asked for and has Set intern the result, so other cells with the old format
 * are unaffected.
 */
#include "import/tables/cell_formats.h"

namespace zq {
namespace {

// Leaves the margin alone, which is all that sets ClearBorders apart from ClearFormatSides.
void ClearBorder(CellFormat& format, CellSide side) {
  SideOf(format.borderWidths, side) = 0;
  SideOf(format.borderColors, side) = kAutoColor;
}

}  // namespace

Flags<RowOption> CellFormats::RowOptions(bool cannotSplit, bool header) const {
  // A host without row options gets MaySplit even for a row that asks to stay whole. One without
  // header rows is given neither Header nor NoHeader.
  const bool staysWhole = cannotSplit && m_capabilities.Has(Capability::RowOptions);
  Flags<RowOption> options = staysWhole ? RowOption::CannotSplit : RowOption::MaySplit;
  if (m_capabilities.Has(Capability::HeaderRows)) {
    options.Set(header ? RowOption::Header : RowOption::NoHeader);
  }
  return options;
}

CellFormat CellFormats::DefaultCellFormat(const TableRow& row) {
  CellFormat format;
  format.shading = kNoShading;
  format.rowOptions = row.options;
  format.borderColors = {kAutoColor, kAutoColor, kAutoColor, kAutoColor};
  return format;
}

int32_t CellFormats::BorderWidth(const TableCell& cell) const {
  const Sides<I16>& widths = Of(cell).borderWidths;
  return widths.left + widths.right;
}

int32_t CellFormats::FrameWidth(const TableCell& cell) const {
  const Sides<I16>& margins = Of(cell).margins;
  return BorderWidth(cell) + margins.left + margins.right;
}

void CellFormats::ClearFormatSides(TableCell& cell, SideList sides) {
  CellFormat format = Of(cell);
  for (const CellSide side : sides) {
    ClearBorder(format, side);
    SideOf(format.margins, side) = 0;
  }
  Set(cell, format);
}

void CellFormats::ClearBorders(TableCell& cell, SideList sides) {
  CellFormat format = Of(cell);
  for (const CellSide side : sides) ClearBorder(format, side);
  Set(cell, format);
}

void CellFormats::CopyFormatSides(TableCell& cell, const TableCell& source, SideList sides) {
  // The same index means the same format, so there is nothing to copy and no need to intern.
  if (cell.format == source.format) return;
  CellFormat format = Of(cell);
  CellFormat from = Of(source);
  for (const CellSide side : sides) {
    SideOf(format.borderWidths, side) = SideOf(from.borderWidths, side);
    SideOf(format.borderColors, side) = SideOf(from.borderColors, side);
    SideOf(format.margins, side) = SideOf(from.margins, side);
  }
  // Stored once after the loop, so that half-edited formats are not interned.
  Set(cell, format);
}

}  // namespace zq
