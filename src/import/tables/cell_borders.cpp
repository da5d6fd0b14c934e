/*
 * Finds the border that applies to one side of a cell by asking the cell, the conditional parts of
 * the style, the row and the table style in turn. The result points into the cell, row or style
 * passed in and lives no longer than they do. Beyond the cell itself, a side that is not on the
 * outer edge takes insideH or insideV.
 */
#include "import/tables/cell_borders.h"

namespace zq {
namespace {

bool IsUpright(CellSide side) { return side == CellSide::Left || side == CellSide::Right; }

const BorderEntry& EntryOf(const BorderSet& borders, CellSide side, bool outer) {
  if (!outer) return IsUpright(side) ? borders.insideV : borders.insideH;
  switch (side) {
    case CellSide::Left: return borders.left;
    case CellSide::Top: return borders.top;
    case CellSide::Right: return borders.right;
    case CellSide::Bottom: break;
  }
  return borders.bottom;
}

// "none" lets the table's border show; only "nil" takes it away.
bool Overrides(const BorderEntry& entry) {
  return !entry.IsInherited() && entry.style != BorderStyle::None;
}

// In a first row, the left side of the second cell is inside the part and takes insideV, while its
// bottom is on the row's edge and takes bottom.
bool IsOnEdgeOf(TableStylePart part, CellSide side, CellPlace place) {
  if (place.OnTableEdge(side)) return true;
  switch (part) {
    case TableStylePart::Band1Horz:
    case TableStylePart::Band2Horz: return !IsUpright(side) && place.OnBandEdge(side);
    case TableStylePart::Band1Vert:
    case TableStylePart::Band2Vert: return IsUpright(side) && place.OnBandEdge(side);
    case TableStylePart::FirstRow:
    case TableStylePart::LastRow: return !IsUpright(side);
    case TableStylePart::FirstCol:
    case TableStylePart::LastCol: return IsUpright(side);
    default: return true;
  }
}

const BorderEntry* ConditionalBorder(CellSide side, CellPlace place, CnfMask cnf,
                                     const TableStyle& style) {
  const BorderEntry* chosen = nullptr;
  for (const TableStyle::Conditional& conditional : style.Conditionals()) {
    if (!cnf.Has(conditional.part)) continue;
    const BorderEntry& offer =
        EntryOf(conditional.cellBorders, side, IsOnEdgeOf(conditional.part, side, place));
    // The loop goes on after a match, so the last matching part wins and the order of
    // Conditionals() is the precedence.
    if (!offer.IsInherited()) chosen = &offer;
  }
  return chosen;
}

}  // namespace

const BorderEntry* ResolveCellBorder(CellSide side, CellPlace place, const CellPropsRec& cell,
                                     const RowPropsRec& row, const TableStyle* style) {
  const BorderEntry* own = &EntryOf(cell.borders, side, true);
  // A cell's own "none" is not inherited, so it skips the conditional parts and goes straight on
  // to the row and the table.
  if (own->IsInherited() && style) own = ConditionalBorder(side, place, cell.cnf, *style);
  if (own && Overrides(*own)) return own;

  const bool outer = place.OnTableEdge(side);
  const BorderEntry& ofRow = EntryOf(row.borders, side, outer);
  if (!ofRow.IsInherited()) return &ofRow;
  return style ? &EntryOf(style->TableBorders(), side, outer) : nullptr;
}

}  // namespace zq
