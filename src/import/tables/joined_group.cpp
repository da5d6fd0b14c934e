#include "import/tables/joined_group.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "frame/limits.h"

namespace zq {

void JoinedGroup::Begin(const TableRow& row) {
  m_rowCount = 1;
  m_cellCount = row.cells.size();
  m_columns.resize(m_cellCount + 1);
  std::iota(m_columns.begin(), m_columns.end(), size_t{0});
  m_upperStart = 0;
  m_paddings.clear();
}

bool JoinedGroup::Join(const TableRow& row, std::span<const MergeLink> links) {
  const size_t lowerStart = m_columns.size();
  const size_t oldPaddings = m_paddings.size();
  m_nextColumn = 0;

  MergeLink done;
  for (const MergeLink& link : links) {
    Align({done.upper.end, link.upper.first}, {done.lower.end, link.lower.first},
          &link == links.data() ? Divided::Last : Divided::First);
    Align(link.upper, link.lower, Divided::Last);
    done = link;
  }
  const size_t upperCells = lowerStart - m_upperStart - 1;
  Align({done.upper.end, upperCells}, {done.lower.end, row.cells.size()}, Divided::First);
  m_columns.push_back(m_nextColumn);

  const size_t cellCount = m_cellCount + row.cells.size();
  if ((m_rowCount + 1) * m_nextColumn > cellCount * limits::kMaxJoinedCellGrowth) {
    m_columns.resize(lowerStart);
    m_paddings.resize(oldPaddings);
    return false;
  }
  ++m_rowCount;
  m_cellCount = cellCount;
  m_upperStart = lowerStart;
  return true;
}

size_t JoinedGroup::ColumnsOfUpper(CellSpan cells) const {
  return m_columns[m_upperStart + cells.end] - m_columns[m_upperStart + cells.first];
}

// Gives a stretch of the upper row and one of the lower the same columns.
void JoinedGroup::Align(CellSpan upper, CellSpan lower, Divided divided) {
  const size_t start = m_nextColumn;
  const size_t upperColumns = ColumnsOfUpper(upper);
  const size_t columns = std::max(upperColumns, lower.Count());
  m_nextColumn += columns;

  if (upperColumns < columns) {
    const size_t before = divided == Divided::First ? 1 : upperColumns;
    m_paddings.push_back({m_rowCount, start + before, columns - upperColumns});
  }
  const size_t fillersAfterFirst = divided == Divided::First ? columns - lower.Count() : 0;
  for (size_t index = 0; index < lower.Count(); ++index) {
    m_columns.push_back(start + index + (index == 0 ? 0 : fillersAfterFirst));
  }
}

void JoinedGroup::InsertFillerCells(std::span<TableRow> rows) {
  if (rows.size() < 2) return;
  const size_t columnCount = m_columns.back();

  // From the bottom up: where the columns that the row knew have ended up.
  std::vector<size_t> finalColumn(columnCount);
  std::iota(finalColumn.begin(), finalColumn.end(), size_t{0});
  for (size_t index = rows.size(); index-- > 0;) {
    m_columns.pop_back();
    const std::span<size_t> columns = std::span(m_columns).last(rows[index].cells.size());
    for (size_t& column : columns) column = finalColumn[column];
    FillRow(rows[index], columns, columnCount);
    m_columns.resize(m_columns.size() - columns.size());

    for (; !m_paddings.empty() && m_paddings.back().row == index; m_paddings.pop_back()) {
      const auto first = finalColumn.begin() + static_cast<ptrdiff_t>(m_paddings.back().first);
      finalColumn.erase(first, first + static_cast<ptrdiff_t>(m_paddings.back().count));
    }
  }
  for (size_t index = 1; index < rows.size(); ++index) {
    AlignContinuations(rows[index], rows[index - 1]);
  }
}

void JoinedGroup::FillRow(TableRow& row, std::span<const size_t> columns, size_t columnCount) {
  if (row.cells.size() == columnCount) return;
  std::vector<TableCell> cells = std::exchange(row.cells, {});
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
