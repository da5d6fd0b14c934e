/*
 * Works out the format of each cell in a row that has been read, from its properties, its place in
 * the table and the table's style. ResolveFormats first asks whether the row repeats the one
 * above; if so, a matching cell reuses the format recorded there, and otherwise MakeFormat builds
 * one from borders, margins, shading and what the host is capable of. It then records the row in
 * `above` for the next call, so a table's rows must come in order, each with the same FinishedRow.
 */
#include "import/tables/row_finisher.h"

#include <algorithm>

namespace zq {
namespace {

CellPlace PlaceOf(size_t index, const RowSource& source) {
  const uint32_t columnInBand = source.cells[index].columnInBand;
  CellPlace place = source.place;
  place.SetOnTableEdge(CellSide::Left, index == 0);
  place.SetOnTableEdge(CellSide::Right, index + 1 == source.cells.size());
  // With bands of two columns, column 1 is on the left edge of its band and column 2 on the right;
  // with bands of one, each column is on both.
  place.SetOnBandEdge(CellSide::Left, columnInBand <= 1);
  place.SetOnBandEdge(CellSide::Right, columnInBand >= source.columnBandSize);
  return place;
}

// Without those that have no neighbour to merge with.
Flags<MergeRequest> PossibleMerges(Flags<MergeRequest> request, CellPlace place) {
  if (place.OnTableEdge(CellSide::Top)) request.Clear(MergeRequest::VerticalContinue);
  if (place.OnTableEdge(CellSide::Left)) request.Clear(MergeRequest::HorizontalContinue);
  if (place.OnTableEdge(CellSide::Right)) request.Clear(MergeRequest::HorizontalRestart);
  return request;
}

// The bottom of a continuing cell is not counted as inside, even if the merge goes on below.
// NestedRebuild relies on that: it takes the bottom border of a merged cell from its last row.
bool IsInsideVerticalMerge(const TableCell& cell, CellSide side) {
  return (side == CellSide::Top && cell.request.Has(MergeRequest::VerticalContinue)) ||
         (side == CellSide::Bottom && cell.request.Has(MergeRequest::VerticalRestart));
}

// The host's margin begins where the border ends.
int16_t HostMargin(int32_t margin, int16_t borderWidth = 0) {
  if (margin == CellPropsRec::kUnsetMargin) return 0;
  const auto whole = Saturate<int16_t>(margin);
  // A margin of 100 beside a border of 30 becomes 70; beside a border of 120 it becomes 0 instead
  // of negative.
  return borderWidth == 0 ? whole : static_cast<int16_t>(std::max(whole - borderWidth, 0));
}

void SetMargins(CellFormat& format, const Sides<int32_t>& margins) {
  format.margins = {HostMargin(margins.left, format.borderWidths.left), HostMargin(margins.top),
                    HostMargin(margins.right, format.borderWidths.right),
                    HostMargin(margins.bottom)};
}

CellAlignment HostAlignment(std::optional<CellVerticalAlignment> alignment) {
  if (alignment == CellVerticalAlignment::Bottom) return CellAlignment::Bottom;
  return alignment == CellVerticalAlignment::Center ? CellAlignment::Center : CellAlignment::Top;
}

}  // namespace

void RowFinisher::ResolveFormats(TableRow& row, const RowSource& source, FinishedRow& above) {
  row.justification = source.props.justification;
  row.options = m_formats.RowOptions(source.props.cannotSplit, source.props.header);
  const bool rowRepeats = above.HasPropsOf(source.props) && above.style == source.style &&
                          above.CellsBeganAs(source.cellStart);
  // Cells that this adds have `givesFormat` set, so they never count as repeated: under a row of
  // two cells, the third gets a format of its own.
  above.cells.resize(row.cells.size());

  for (size_t index = 0; index < row.cells.size(); ++index) {
    TableCell& cell = row.cells[index];
    const CellPropsRec& props = source.cells[index];
    const CellPlace place = PlaceOf(index, source);
    cell.request = PossibleMerges(props.request, place);

    FinishedRow::Cell& upper = above.cells[index];
    cell.format = rowRepeats && upper.IsRepeatedBy(props, place)
                      ? upper.format
                      : MakeFormat(row, cell, props, place, source);
    // Needed for a reused format as well, since the call is about this cell's own text. The range
    // must be complete by now, so EndCell comes before.
    if (IsDark(m_formats.Of(cell).shading)) m_builder.WhiteOnDarkShading(cell.range);
    // Only now may the entry be overwritten, as the comparison above still needed the upper cell.
    // It keeps the request as given, not the one that PossibleMerges reduced, because IsRepeatedBy
    // compares it with unreduced ones.
    upper = {props.cnf, props.request, place, props.givesFormat, cell.format};
  }
  above.props = source.props;
  above.cellMargins = source.cellStart.margins;
  above.cellShading = source.cellStart.shading;
  above.style = source.style;
}

uint32_t RowFinisher::MakeFormat(const TableRow& row, const TableCell& cell,
                                 const CellPropsRec& props, CellPlace place,
                                 const RowSource& source) {
  CellFormat format = CellFormats::DefaultCellFormat(row);
  SetBorders(format, cell, props, place, source);
  // Comes after SetBorders, whose left and right widths are taken off the margins.
  SetMargins(format, props.margins);
  SetShading(format, props);
  if (m_capabilities.Has(Capability::CellAlignment)) {
    format.alignment = HostAlignment(props.alignment);
  }
  if (m_capabilities.Has(Capability::RowOptions)) format.rowHeight = source.props.height;
  return m_builder.InternCellFormat(format);
}

void RowFinisher::SetBorders(CellFormat& format, const TableCell& cell, const CellPropsRec& props,
                             CellPlace place, const RowSource& source) const {
  for (const CellSide side : {CellSide::Left, CellSide::Top, CellSide::Right, CellSide::Bottom}) {
    if (!m_capabilities.Has(Capability::VerticalMerges) && IsInsideVerticalMerge(cell, side)) {
      continue;
    }
    const BorderEntry* border = ResolveCellBorder(side, place, props, source.props, source.style);
    const int32_t width = border ? BorderWidthToTwips(*border) : 0;
    SideOf(format.borderWidths, side) = Saturate<int16_t>(width);
    // A missing border has width 0, so this also keeps `border` from being read below when it is
    // null.
    if (width == 0 || !m_capabilities.Has(Capability::CellBorderColors)) continue;
    const Color color = m_theme.ColorOr(border->theme, border->color);
    if (color != kUnsetColor) SideOf(format.borderColors, side) = color;
  }
}

void RowFinisher::SetShading(CellFormat& format, const CellPropsRec& props) const {
  if (props.shading) format.shading = m_theme.EffectiveShadingColor(*props.shading, kNoShading);
}

}  // namespace zq
