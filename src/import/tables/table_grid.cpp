#include "import/tables/table_grid.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "frame/limits.h"
#include "frame/numbers.h"
#include "import/tables/horizontal_merges.h"

namespace zq {
namespace {

// Half a centimetre, for a column that only a span asks for.
constexpr int32_t kStandardColumnWidth = 283;

}  // namespace

void TableGrid::AddGridColumn(int32_t width) {
  if (ColumnCount() >= limits::kMaxGridColumns) return;
  m_gridSum += m_widths.emplace_back(std::max(width, 0));
  m_spanLimit = std::max(m_spanLimit, ColumnCount());
  m_lastRowHolds = false;
}

void TableGrid::PlaceRow(const TableRecords& records, std::span<TableCell> cells,
                         std::span<const CellPropsRec> props) {
  if (RepeatsLastRow(records, cells, props)) {
    for (size_t index = 0; index < cells.size(); ++index) {
      cells[index].gridStart = m_lastCells[index].gridStart;
      cells[index].gridEnd = m_lastCells[index].gridEnd;
    }
    // What each cell would have paid towards scaling.
    m_scalingCredit += uint64_t{limits::kMaxScaledColumnsPerCell} * cells.size();
    return;
  }

  const uint64_t scalings = m_scalings;
  const uint32_t columns = ColumnCount();
  SetTableWidth(records.m_tableProps.width);

  auto column = static_cast<uint32_t>(std::max(records.m_rowProps.gridBefore, 0));
  int64_t firstSpan = props.front().gridSpan;
  if (column > std::min(ColumnCount(), m_spanLimit)) {
    // A row cannot leave out more columns than there are: its first cell takes them all.
    column = 0;
    firstSpan = ColumnCount();
  }
  if (column != 0 &&
      Widen(0, column, ResolveWidthValue(records.m_rowProps.widthBefore, m_availWidth))) {
    FitGridToWidth();
  }

  for (size_t index = 0; index < cells.size(); ++index) {
    const int64_t span = index == 0 ? firstSpan : props[index].gridSpan;
    cells[index].gridStart = column;
    cells[index].gridEnd = column = Cover(column, span, PreferredWidth(props[index]));
  }
  GrantPreferredWidths(cells, props);

  RememberRow(records, cells, props);
  // Scaling narrows columns that cells have widened, and may come due in the next row. Columns
  // that the row's cells added change where the next row may start.
  m_lastRowHolds = m_scalings == scalings && !m_scalingDue && ColumnCount() == columns;
}

bool TableGrid::RepeatsLastRow(const TableRecords& records, std::span<const TableCell> cells,
                               std::span<const CellPropsRec> props) const {
  if (!m_lastRowHolds || cells.size() != m_lastCells.size() || m_lastRow != RequestOf(records)) {
    return false;
  }
  for (size_t index = 0; index < cells.size(); ++index) {
    if (!m_lastCells[index].IsAskedBy(cells[index], props[index])) return false;
  }
  return true;
}

void TableGrid::RememberRow(const TableRecords& records, std::span<const TableCell> cells,
                            std::span<const CellPropsRec> props) {
  m_lastRow = RequestOf(records);
  m_lastCells.resize(cells.size());
  for (size_t index = 0; index < cells.size(); ++index) {
    m_lastCells[index] = RequestOf(cells[index], props[index]);
  }
}

TableGrid::RowRequest TableGrid::RequestOf(const TableRecords& records) {
  const RowPropsRec& row = records.m_rowProps;
  return {records.m_tableProps.width, row.gridBefore, row.widthBefore};
}

TableGrid::CellRequest TableGrid::RequestOf(const TableCell& cell, const CellPropsRec& props) {
  return {.span = props.gridSpan,
          .width = props.width,
          .startsMerge = cell.request.Has(MergeRequest::HorizontalRestart),
          .continuesMerge = cell.request.Has(MergeRequest::HorizontalContinue),
          .gridStart = cell.gridStart,
          .gridEnd = cell.gridEnd};
}

void TableGrid::SetTableWidth(WidthValue width) {
  m_tableWidth = std::max(ResolveWidthValue(width, m_availWidth), 0);
}

int32_t TableGrid::PreferredWidth(const CellPropsRec& cell) const {
  return ResolveWidthValue(cell.width, m_tableWidth != 0 ? m_tableWidth : m_availWidth);
}

// Makes sure that there are columns for a cell, and tells where they end.
uint32_t TableGrid::Cover(uint32_t start, int64_t span, int32_t preferredWidth) {
  const int64_t first = start;
  const auto end =
      Narrow<uint32_t>(std::max(first + 1, std::min<int64_t>(first + span, m_spanLimit)));
  if (end <= ColumnCount()) return end;

  const auto added = static_cast<int32_t>(end - ColumnCount());
  const int32_t share = start == ColumnCount() ? preferredWidth / added : 0;
  const int32_t width = share > 0 ? share : kStandardColumnWidth;
  m_widths.resize(end, width);
  m_gridSum += int64_t{width} * added;
  return end;
}

void TableGrid::GrantPreferredWidths(std::span<const TableCell> cells,
                                     std::span<const CellPropsRec> props) {
  for (size_t index = 0; index < cells.size(); ++index) {
    // The head of a horizontal merge asks for the width of all of it.
    const size_t last = index + HorizontalContinuations(cells.subspan(index));
    Widen(cells[index].gridStart, cells[last].gridEnd, PreferredWidth(props[index]));
    FitGridToWidth();
  }
}

// Lets the last of these columns grow until they are `width` wide; false if they are already.
bool TableGrid::Widen(uint32_t start, uint32_t end, int32_t width) {
  if (width <= 0) return false;
  const int64_t lack =
      width - std::accumulate(m_widths.begin() + start, m_widths.begin() + end, int64_t{0});
  if (lack <= 0) return false;
  m_widths[end - 1] += static_cast<int32_t>(lack);
  m_gridSum += lack;
  return true;
}

// A very wide grid is not scaled for every cell, but when enough cells have paid for it.
void TableGrid::FitGridToWidth() {
  m_scalingCredit += limits::kMaxScaledColumnsPerCell;
  m_scalingDue = m_tableWidth > 0 && m_gridSum > m_tableWidth;
  if (!m_scalingDue || m_scalingCredit < ColumnCount()) return;
  m_scalingCredit -= ColumnCount();
  Scale();
}

std::vector<int32_t> TableGrid::TakeWidths() {
  if (m_scalingDue) Scale();
  return std::move(m_widths);
}

// The last column makes up for the rounding, and those before it for what it cannot.
void TableGrid::Scale() {
  int32_t rest = m_tableWidth;
  for (int32_t& width : m_widths) {
    const int64_t scaled = (int64_t{width} * m_tableWidth + m_gridSum / 2) / m_gridSum;
    width = static_cast<int32_t>(std::min<int64_t>(scaled, rest));
    rest -= width;
  }
  m_widths.back() += rest;
  m_gridSum = m_tableWidth;
  m_scalingDue = false;
  ++m_scalings;
}

}  // namespace zq
