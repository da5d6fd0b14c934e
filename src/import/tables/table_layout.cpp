#include "import/tables/table_layout.h"

#include <algorithm>

#include "frame/limits.h"
#include "frame/numbers.h"

namespace zq {
namespace {

// A few of these add up without overflow.
int32_t Bounded(int64_t twips) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(twips, -limits::kMaxTableExtent, limits::kMaxTableExtent));
}

// Before the row is moved to its offset. Columns that it leaves out at its start count.
int32_t RowWidth(const TableRow& row) { return row.cells.back().Right(); }

// Most rows stay where they are, and the cells of a large table are not in the cache.
void MoveRow(TableRow& row, int32_t distance) {
  if (distance == 0) return;
  for (TableCell& cell : row.cells) cell.x += distance;
}

int32_t OutermostOffset(const TableRow& row, int32_t room) {
  if (row.justification == Justification::Left) return Bounded(row.leftOffset);
  const int32_t spare = std::max(room - RowWidth(row), 0);
  if (row.justification == Justification::Center) return spare / 2;
  return row.justification == Justification::Right ? spare : 0;
}

int32_t NestedOffset(const TableRow& row, int32_t room) {
  const int32_t spare = room - RowWidth(row);
  if (row.justification == Justification::Center) return spare / 2;
  if (row.justification == Justification::Right) return spare;
  return std::min(Bounded(row.leftOffset), spare);
}

void WidenMergeHeads(TableRow& row) {
  TableCell* head = &row.cells.front();
  for (TableCell& cell : row.cells) {
    if (cell.IsAbsorbedHorizontally()) {
      head->width += cell.width;
    } else {
      head = &cell;
    }
  }
}

}  // namespace

void TableLayouter::Layout(CTbl& root, int32_t availableWidth) {
  LayoutOutermost(root, Bounded(availableWidth));
  std::vector<CTbl*> parents{&root};
  while (!parents.empty()) {
    CTbl& parent = *parents.back();
    parents.pop_back();
    ForEachNestedTable(parent, [&](const TableCell& cell, CTbl& table) {
      LayoutNested(table, Bounded(cell.width - m_formats.FrameWidth(cell)));
      parents.push_back(&table);
    });
  }
}

void TableLayouter::LayoutOutermost(CTbl& table, int32_t room) {
  FindEdges(table);
  int32_t leftmost = 0;
  for (TableRow& row : table.rows) {
    PlaceCells(row);
    row.leftOffset = OutermostOffset(row, room);
    leftmost = std::min(leftmost, row.leftOffset);
    // While the row's cells are in the cache. The last cell, which gives the row's width, is
    // never widened: nothing follows it to absorb.
    WidenMergeHeads(row);
  }
  // The host lets no cell start left of the text.
  for (TableRow& row : table.rows) MoveRow(row, row.leftOffset - leftmost);
}

void TableLayouter::LayoutNested(CTbl& table, int32_t room) {
  const bool scaled = ScaleGridToRoom(table, room);
  for (TableRow& row : table.rows) {
    PlaceCells(row);
    for (TableCell& cell : row.cells) {
      if (scaled && m_formats.FrameWidth(cell) > cell.width) {
        m_formats.ClearFormatSides(cell, {CellSide::Left, CellSide::Right});
      }
    }
    if (RowWidth(row) > room) {
      NarrowRow(row, RowWidth(row) - room);
    } else {
      MoveRow(row, NestedOffset(row, room));
    }
    WidenMergeHeads(row);
  }
}

// False when the rows fit, and when their indents leave no room to scale to.
bool TableLayouter::ScaleGridToRoom(CTbl& table, int32_t room) {
  FindEdges(table);
  int64_t limit = room;
  int64_t widest = 0;
  for (const TableRow& row : table.rows) {
    const int64_t indent = std::max(row.leftOffset, 0);
    const int64_t reach = indent + m_edges[row.cells.back().gridEnd];
    if (reach <= limit) continue;
    widest = std::max(widest, reach);
    limit = std::min(limit, room - indent);
    if (limit <= 1) break;
  }
  if (widest == 0 || limit <= 0) return false;

  for (int32_t& width : table.grid) width = Saturate<int32_t>(width * limit / widest);
  FindEdges(table);
  return true;
}

void TableLayouter::FindEdges(const CTbl& table) {
  m_edges.assign(1, 0);
  for (const int32_t width : table.grid) m_edges.push_back(m_edges.back() + width);
}

void TableLayouter::PlaceCells(TableRow& row) const {
  for (TableCell& cell : row.cells) {
    cell.x = Bounded(m_edges[cell.gridStart]);
    cell.width = Bounded(m_edges[cell.gridEnd]) - cell.x;
  }
}

void TableLayouter::NarrowRow(TableRow& row, int32_t excess) {
  for (TableCell& cell : row.cells) {
    const Sides<I16> margins = m_formats.Of(cell).margins;
    if (margins.left != 0 || margins.right != 0) {
      m_formats.ClearFormatSides(cell, {CellSide::Left, CellSide::Right});
    }
  }

  if (const int32_t rest = NarrowCellsEvenly(row, excess); rest > 0) {
    // A lone cell can still give what its borders take.
    TableCell& cell = row.cells.front();
    Require(row.cells.size() == 1 && cell.width > rest, FilterError::Internal);
    cell.width -= rest;
    m_formats.ClearBorders(cell, {CellSide::Left, CellSide::Right});
  }

  int32_t x = 0;
  for (TableCell& cell : row.cells) {
    cell.x = x;
    x += cell.width;
  }
}

// Tells how much of the excess is left.
int32_t TableLayouter::NarrowCellsEvenly(TableRow& row, int32_t excess) const {
  for (size_t pass = 0; pass < limits::kMaxNarrowingPasses; ++pass) {
    const int32_t before = excess;
    const int32_t share = excess / Saturate<int32_t>(row.cells.size()) + 1;
    for (TableCell& cell : row.cells) {
      if (cell.width - m_formats.BorderWidth(cell) <= share) continue;
      cell.width -= share;
      excess -= share;
      if (excess <= 0) return 0;
    }
    if (excess == before) break;
  }
  return excess;
}

}  // namespace zq
