#include "import/tables/joined_group.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "frame/error.h"
#include "frame/limits.h"

namespace zq {

void JoinedGroup::Begin(const TableRow& row) {
  m_cellCount = row.cells.size();
  m_rowCount = 0;
  JoinedRow& first = NextRow();
  first.columns.resize(m_cellCount);
  std::iota(first.columns.begin(), first.columns.end(), size_t{0});
  first.columnCount = m_cellCount;
  ++m_rowCount;
}

JoinedGroup::JoinedRow& JoinedGroup::NextRow() {
  if (m_rowCount == m_rows.size()) m_rows.emplace_back();
  JoinedRow& next = m_rows[m_rowCount];
  next.columns.clear();
  next.columnCount = 0;
  next.paddings.clear();
  return next;
}

bool JoinedGroup::Join(const TableRow& row, std::span<const MergeLink> links) {
  JoinedRow& joining = NextRow();
  MergeLink done;
  for (const MergeLink& link : links) {
    const bool isFirst = &link == links.data();
    Align({done.upper.end, link.upper.first}, {done.lower.end, link.lower.first},
          isFirst ? Divided::Last : Divided::First, joining);
    Align(link.upper, link.lower, Divided::Last, joining);
    done = link;
  }
  Align({done.upper.end, LastRow().columns.size()}, {done.lower.end, row.cells.size()},
        Divided::First, joining);

  const size_t cellCount = m_cellCount + row.cells.size();
  if ((m_rowCount + 1) * joining.columnCount > cellCount * limits::kMaxJoinedCellGrowth) {
    return false;
  }
  m_cellCount = cellCount;
  ++m_rowCount;
  return true;
}

// Gives a stretch of the row above and one of the row that is joining the same columns.
void JoinedGroup::Align(CellSpan upper, CellSpan lower, Divided divided, JoinedRow& joining) const {
  const JoinedRow& above = LastRow();
  const size_t start = joining.columnCount;
  const size_t upperColumns = above.ColumnOf(upper.end) - above.ColumnOf(upper.first);
  const size_t columns = std::max(upperColumns, lower.Count());
  joining.columnCount += columns;

  if (upperColumns < columns) {
    const size_t before = divided == Divided::First ? 1 : upperColumns;
    joining.paddings.push_back({start + before, columns - upperColumns});
  }
  const size_t fillersAfterFirst = divided == Divided::First ? columns - lower.Count() : 0;
  for (size_t index = 0; index < lower.Count(); ++index) {
    joining.columns.push_back(start + index + (index == 0 ? 0 : fillersAfterFirst));
  }
}

void JoinedGroup::InsertFillerCells(std::span<TableRow> rows) {
  if (rows.size() < 2) return;
  Require(rows.size() == m_rowCount, FilterError::Internal);
  const size_t columnCount = LastRow().columnCount;

  // Each row that joined numbered the columns anew, with those that it gave the rows above among
  // them. So from the last row up, the columns that a row gave are taken out of the numbering
  // before the row above it is filled.
  std::vector<size_t>& finalColumn = m_finalColumns;
  finalColumn.resize(columnCount);
  std::iota(finalColumn.begin(), finalColumn.end(), size_t{0});
  for (size_t index = rows.size(); index-- > 0;) {
    JoinedRow& joined = m_rows[index];
    for (size_t& column : joined.columns) column = finalColumn[column];
    FillRow(rows[index], joined.columns, columnCount);
    // From the right, so that those on the left keep their places.
    for (auto padding = joined.paddings.rbegin(); padding != joined.paddings.rend(); ++padding) {
      const auto first = finalColumn.begin() + static_cast<ptrdiff_t>(padding->first);
      finalColumn.erase(first, first + static_cast<ptrdiff_t>(padding->count));
    }
  }
  for (size_t index = 1; index < rows.size(); ++index) {
    AlignContinuations(rows[index], rows[index - 1]);
  }
}
void JoinedGroup::FillRow(TableRow& row, std::span<const size_t> columns, size_t columnCount) {
  if (row.cells.size() == columnCount) return;
  CellList cells = std::exchange(row.cells, CellList(row.cells.get_allocator()));
  row.cells.reserve(columnCount);
  for (size_t index = 0; index < cells.size(); ++index) {
    // The head of a merge is as wide as all of it, so the cell after it is divided instead.
    const bool isHead = cells[index].merge.Has(MergeState::HorizontalHead);
    row.cells.push_back(std::move(cells[index]));
    const size_t end = index + 1 < cells.size() ? columns[index + 1] : columnCount;
    if (!isHead && row.cells.size() < end) SplitRowCells(row, end - row.cells.size());
  }
}

// Divides the room for text in the row's last cell between it and new cells that it absorbs.
void JoinedGroup::SplitRowCells(TableRow& row, size_t fillers) {
  TableCell& cell = row.cells.back();
  if (cell.IsAbsorbedHorizontally()) {
    m_formats.ClearFormatSides(cell, {CellSide::Left, CellSide::Right});
  } else {
    cell.merge.Set(MergeState::HorizontalHead);
  }

  TableCell filler;
  m_formats.Set(filler, CellFormats::DefaultCellFormat(row));
  m_formats.CopyFormatSides(filler, cell, {CellSide::Top, CellSide::Bottom});
  filler.merge = (cell.merge & MergeState::AbsorbedVertically) | MergeState::AbsorbedHorizontally;

  const int32_t right = cell.Right();
  const int32_t frame = std::clamp(m_formats.FrameWidth(cell), 0, cell.width);
  filler.width = static_cast<int32_t>(static_cast<size_t>(cell.width - frame) / (fillers + 1));
  cell.width = frame + filler.width;
  for (size_t count = 0; count < fillers; ++count) {
    filler.x = row.cells.back().Right();
    row.cells.push_back(filler);
  }
  row.cells.back().width = right - row.cells.back().x;
}

// However its rows were divided, a merged cell has the same inner edges in all of them.
void JoinedGroup::AlignContinuations(TableRow& row, const TableRow& above) {
  for (size_t index = 0; index < row.cells.size(); ++index) {
    TableCell& cell = row.cells[index];
    if (!cell.merge.Has(MergeState::AbsorbedVertically)) continue;
    const TableCell& upper = above.cells[index];
    const bool isHead = cell.merge.Has(MergeState::HorizontalHead);
    cell.x = upper.x;
    cell.width = isHead ? above.cells[index + 1].x - upper.x : upper.width;
    if (cell.IsAbsorbedHorizontally()) {
      m_formats.CopyFormatSides(cell, row.cells[index - 1], {CellSide::Bottom});
    }
  }
}

}  // namespace zq
