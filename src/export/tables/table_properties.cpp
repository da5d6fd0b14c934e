/*
 * Writes the markup for a table's properties, its rows and its cells. The constructor derives the
 * grid and the table's default borders and margins from a few cells. The table then states those
 * defaults, and each cell is compared with them, so that it states only the borders and margins
 * that differ. The comparison therefore has to follow what WriteTableProperties wrote. Rows add
 * the gaps that appear when they are narrower than the grid.
 */
#include "export/tables/table_properties.h"

#include <algorithm>
#include <optional>

#include "export/property_values.h"

namespace zq {

using fltexp::FE_CELL;

namespace {

Sides<TableBorder> BordersOf(const FE_CELL& cell) {
  const auto border = [](int16_t width, Color color) {
    // An absent border drops its colour, so that two absent ones compare equal.
    return width > 0 ? TableBorder{TwipsToEighthPoints(width), color} : TableBorder{};
  };
  const auto& widths = cell.format->borderWidths;
  const auto& colors = cell.format->borderColors;
  return {border(widths.left, colors.left), border(widths.top, colors.top),
          border(widths.right, colors.right), border(widths.bottom, colors.bottom)};
}

// The host's side margins begin inside the border, a document's at the edge of the cell.
Sides<int32_t> MarginsOf(const FE_CELL& cell) {
  const auto& margins = cell.format->margins;
  const auto& widths = cell.format->borderWidths;
  // A left margin of 100 with a border of 15 becomes 115.
  return {margins.left + widths.left, margins.top, margins.right + widths.right, margins.bottom};
}

void WriteWidth(XmlElementNode parent, ElementId id, int64_t width,
                WidthType type = WidthType::Dxa) {
  parent.AddChildElement(id).Set(Attribute::w, width).Set(Attribute::type, type);
}

void WriteBorder(XmlElementNode parent, ElementId id, const TableBorder& border,
                 BorderStyle absent) {
  // The table writes an absent border as None and a cell as Nil. A cell must say so, since leaving
  // the side out would let the table's border show.
  if (border.size == 0) {
    parent.AddValChild(id, absent);
  } else {
    WriteSingleBorder(parent, id, border.size, 0, border.color);
  }
}

// Those that differ from `inherited`, or else all.
void WriteMargins(XmlElementNode parent, const Sides<int32_t>& own,
                  const Sides<int32_t>* inherited) {
  const auto write = [&](ElementId id, int32_t Sides<int32_t>::*side) {
    if (!inherited || own.*side != inherited->*side) WriteWidth(parent, id, own.*side);
  };
  // The schema wants the sides in this order, which is not the order of the values in Sides.
  write(w::top, &Sides<int32_t>::top);
  write(w::left, &Sides<int32_t>::left);
  write(w::bottom, &Sides<int32_t>::bottom);
  write(w::right, &Sides<int32_t>::right);
}

std::optional<CellVerticalAlignment> AlignmentOf(const CellFormat& format) {
  switch (format.alignment) {
    case CellAlignment::Top: return CellVerticalAlignment::Top;
    case CellAlignment::Center: return CellVerticalAlignment::Center;
    case CellAlignment::Bottom: return CellVerticalAlignment::Bottom;
    default: return std::nullopt;
  }
}

void WriteLook(XmlElementNode tcPr, const CellLook& look) {
  // The schema fixes the order of the children of w:tcPr, so these steps cannot be rearranged.
  WriteWidth(tcPr, w::tcW, look.width);
  if (look.gridSpan != 1) tcPr.AddValChild(w::gridSpan, look.gridSpan);
  if (look.merge) tcPr.AddValChild(w::vMerge, *look.merge);
  // Most cells take every side from the table, and then hold no w:tcBorders at all.
  const Sides<std::optional<TableBorder>>& borders = look.borders;
  if (borders.top || borders.left || borders.bottom || borders.right) {
    const XmlElementNode tcBorders = tcPr.AddChildElement(w::tcBorders);
    const auto write = [tcBorders](ElementId id, const std::optional<TableBorder>& border) {
      if (border) WriteBorder(tcBorders, id, *border, BorderStyle::Nil);
    };
    write(w::top, borders.top);
    write(w::left, borders.left);
    write(w::bottom, borders.bottom);
    write(w::right, borders.right);
  }
  WriteShading(tcPr, look.shading);
  if (look.margins) {
    WriteMargins(tcPr.AddChildElement(w::tcMar), *look.margins, &look.tableMargins);
  }
  if (look.alignment) tcPr.AddValChild(w::vAlign, *look.alignment);
}

}  // namespace

TableProperties::TableProperties(const fltexp::FE_TABLE& table, CellLookMemory& looks)
    : m_table(table), m_grid(table), m_looks(looks) {
  DeriveBorders();
  // The first cell's margin may be part of the table's indent, so the second is more typical.
  const size_t second = NextWrittenColumn(table.Row(0), 0);
  // When the first row has only one written cell, `second` equals the column count and the first
  // cell serves instead.
  m_cellMargins = MarginsOf(table.m_cells[second < table.m_cols ? second : 0]);
}

void TableProperties::DeriveBorders() {
  const auto& cells = m_table.m_cells;
  const Sides<TableBorder> first = BordersOf(cells.front());
  // The search backwards always finds a cell, because the first of a row is never absorbed. When
  // the last row ends in a merge, it finds the merge's head.
  const Sides<TableBorder> last =
      BordersOf(*std::ranges::find(cells.rbegin(), cells.rend(), false, &FE_CELL::isAbsorbed));
  m_outerBorders = {first.left, first.top, last.right, last.bottom};
  // In a table of one row the first cell's bottom border is an outer one, so no inside border is
  // taken from it.
  if (m_table.Rows() > 1) m_insideH = first.bottom;
  if (m_table.m_cols > 1) m_insideV = first.right;
}

void TableProperties::WriteTableProperties(XmlElementNode tbl) const {
  // A table in the story is indented up to the text of its first cell, a nested one to its edge.
  const int32_t inset = m_table.m_depth == 1 ? MarginsOf(m_table.m_cells.front()).left : 0;
  const XmlElementNode tblPr = tbl.AddChildElement(w::tblPr);
  WriteWidth(tblPr, w::tblW, 0, WidthType::Auto);
  tblPr.AddValChild(w::jc, Justification::Left);
  // With the grid's left edge at -115 and an inset of 115, the indent is 0.
  WriteWidth(tblPr, w::tblInd, int64_t{m_grid.Left()} + inset);
  WriteTableBorders(tblPr.AddChildElement(w::tblBorders));
  // Fixed layout keeps a reader from resizing the columns to fit their content.
  tblPr.AddChildElement(w::tblLayout).Set(Attribute::type, TableLayout::Fixed);
  WriteMargins(tblPr.AddChildElement(w::tblCellMar), m_cellMargins, nullptr);
  m_grid.WriteTableGrid(tbl.AddChildElement(w::tblGrid));
}

void TableProperties::WriteTableBorders(XmlElementNode tblBorders) const {
  const auto write = [tblBorders](ElementId id, const TableBorder& border) {
    WriteBorder(tblBorders, id, border, BorderStyle::None);
  };
  write(w::top, m_outerBorders.top);
  write(w::left, m_outerBorders.left);
  write(w::bottom, m_outerBorders.bottom);
  write(w::right, m_outerBorders.right);
  write(w::insideH, m_insideH);
  write(w::insideV, m_insideV);
}

void TableProperties::WriteRowProperties(XmlElementNode tr, size_t row) const {
  const std::span<const FE_CELL> cells = m_table.Row(row);
  Flags<RowOption> options;
  int16_t height = 0;
  // The host keeps row settings in the cell formats, so they are gathered from all cells of the
  // row, absorbed ones included. The tallest height counts, and a negative one counts as none.
  for (const FE_CELL& cell : cells) {
    options.Set(cell.format->rowOptions);
    height = std::max<int16_t>(height, cell.format->rowHeight);
  }

  const XmlElementNode trPr = tr.AddChildElement(w::trPr);
  // In a grid of 0, 100 and 250, a row that begins at 100 skips one column of width 100 before its
  // first cell. A row that reaches the grid's edge writes nothing on that side.
  const auto writeGap = [&](ElementId columns, ElementId width, int32_t left, int32_t right) {
    if (left == right) return;
    trPr.AddValChild(columns, m_grid.ColumnsBetween(left, right));
    WriteWidth(trPr, width, int64_t{right} - left);
  };
  if (options.Has(RowOption::CannotSplit)) trPr.AddChildElement(w::cantSplit);
  if (options.Has(RowOption::Header)) trPr.AddChildElement(w::tblHeader);
  writeGap(w::gridBefore, w::wBefore, m_grid.Left(), cells.front().left);
  writeGap(w::gridAfter, w::wAfter, cells.back().right, m_grid.Right());
  if (height > 0) trPr.AddValChild(w::trHeight, height).Set(Attribute::hRule, HeightRule::AtLeast);
  trPr.DropIfEmpty();
}

void TableProperties::WriteCellProperties(XmlElementNode tc, size_t row, size_t column) const {
  const CellLook look = LookOf(row, column);
  // WriteLook sees nothing but the look, so whatever the markup depends on must be a part of it,
  // even the table's margins. Otherwise two equal looks could stand for different markup.
  m_looks.Add(tc, w::tcPr, look, [&](XmlElementNode tcPr) { WriteLook(tcPr, look); });
}

CellLook TableProperties::LookOf(size_t row, size_t column) const {
  const std::span<const FE_CELL> cells = m_table.Row(row);
  const FE_CELL& cell = cells[column];
  const size_t next = NextWrittenColumn(cells, column);
  CellLook look;
  look.width = cell.Width();
  // The span runs to the next written cell, since a cell's own right edge need not be in the grid.
  // In a grid of 0, 100 and 250, a cell from 0 to 110 whose neighbour begins at 100 spans one
  // column, where its own edge would give two.
  look.gridSpan =
      m_grid.ColumnsBetween(cell.left, next < cells.size() ? cells[next].left : cell.right);
  look.shading = cell.format->shading;
  look.alignment = AlignmentOf(*cell.format);
  // A cell in the middle of a vertical merge has both marks and must continue; only the topmost
  // one restarts.
  if (cell.continuesAbove || cell.isContinuedBelow) {
    look.merge = cell.continuesAbove ? MergeValue::Continue : MergeValue::Restart;
  }
  const Sides<TableBorder> own = BordersOf(cell);
  const Sides<std::optional<TableBorder>> inherited = InheritedBorders(row, column);
  const auto differing = [](const TableBorder& border, const std::optional<TableBorder>& outer) {
    // An empty `outer` equals no border, so on a joined side the cell states its own, even an
    // absent one.
    return border == outer ? std::nullopt : std::optional(border);
  };
  look.borders = {.left = differing(own.left, inherited.left),
                  .top = differing(own.top, inherited.top),
                  .right = differing(own.right, inherited.right),
                  .bottom = differing(own.bottom, inherited.bottom)};
  // The table's margins are filled in only here, so that cells without margins of their own still
  // have equal looks.
  if (const Sides<int32_t> margins = MarginsOf(cell); margins != m_cellMargins) {
    look.margins = margins;
    look.tableMargins = m_cellMargins;
  }
  return look;
}

// Nothing on a side where a reader joins two tables, since their outer borders do not apply there.
Sides<std::optional<TableBorder>> TableProperties::InheritedBorders(size_t row,
                                                                    size_t column) const {
  const auto outer = [](const TableBorder& border, bool isJoined) {
    return isJoined ? std::nullopt : std::optional(border);
  };
  const bool isBottom = row + 1 == m_table.Rows();
  // A cell merged up to the end of the row counts as rightmost, although its own column is not the
  // last.
  const bool isRightmost = NextWrittenColumn(m_table.Row(row), column) == m_table.m_cols;
  return {.left = column == 0 ? m_outerBorders.left : m_insideV,
          .top = row == 0 ? outer(m_outerBorders.top, m_table.m_continuesPrevious) : m_insideH,
          .right = isRightmost ? m_outerBorders.right : m_insideV,
          .bottom = isBottom ? outer(m_outerBorders.bottom, m_table.m_isContinued) : m_insideH};
}

}  // namespace zq
