/*
 * Turns the host's lists of tables into one ordered pool, with merges, nesting and section cuts
 * worked out. Loading comes first, then nesting by range, then the cuts, which apply only to
 * outermost tables and so need the depths. Tables hold spans into the cell vector and cells point
 * to their formats, so each of these vectors must be settled before the next refers to it. The
 * result is a view of the pool itself.
 */
#include "export/tables/chunk_tables.h"

#include <algorithm>
#include <utility>

#include "frame/error.h"
#include "frame/limits.h"

namespace zq {

using fltexp::FE_CELL;
using fltexp::FE_TABLE;

namespace {

size_t CountCells(const HostChunk& chunk) {
  size_t count = 0;
  for (const TableList list : kTableLists) {
    for (const HostTable& table : chunk.Tables(list)) count += table.cells.size();
  }
  return count;
}

// Of two tables with the same range, neither comes first.
bool BeginsBefore(const FE_TABLE& a, const FE_TABLE& b) {
  // At the same start the longer table comes first, so 10 to 50 precedes the 10 to 20 that it
  // holds.
  return a.m_firstPos != b.m_firstPos ? a.m_firstPos < b.m_firstPos : a.m_lastPos > b.m_lastPos;
}

// The last row that begins at `start`, or the count of rows when all begin before it.
size_t FindSplitRow(const FE_TABLE& table, Position start) {
  const auto startOf = [&table](size_t index) { return table.Row(index).front().range.first; };
  // Row 0 is passed over, so the upper part keeps at least one row. With rows that begin at 10,
  // 21, 21 and 30, a start of 21 gives row 2.
  size_t row = 1;
  while (row < table.Rows() && startOf(row) < start) ++row;
  if (row == table.Rows()) return row;
  Require(startOf(row) == start, FilterError::Internal);
  while (row + 1 < table.Rows() && startOf(row + 1) == start) ++row;
  return row;
}

// Takes the rows before `row` out of the table.
FE_TABLE CutUpperRows(FE_TABLE& table, size_t row) {
  Require(std::ranges::none_of(table.Row(row), &FE_CELL::continuesAbove), FilterError::Internal);
  // The copy shares the cells, so the cut only divides the span. The lower part's new start must
  // be set before the upper part's end is derived from it.
  FE_TABLE upper = table;
  upper.m_cells = table.m_cells.first(row * table.m_cols);
  table.m_cells = table.m_cells.subspan(upper.m_cells.size());
  table.m_firstPos = table.m_cells.front().range.first;
  upper.m_lastPos = table.m_firstPos - 1;
  // The lower part continues the upper one. Neither keeps the whole table's ties to the tables
  // before and after it.
  upper.m_continuesPrevious = false;
  upper.m_isContinued = false;
  table.m_continuesPrevious = true;
  table.m_isContinued = false;
  return upper;
}

// Leaves `table` what follows the last of `sectionEnds`, which ascend.
void SplitTable(FE_TABLE& table, std::span<const Position> sectionEnds,
                std::vector<FE_TABLE>& upperParts) {
  // A table from 10 to 50 with section ends at 20 and 50 is cut once, before 21; an end at its
  // last position needs no cut.
  for (auto end = std::ranges::lower_bound(sectionEnds, table.m_firstPos);
       end != sectionEnds.end() && *end < table.m_lastPos; ++end) {
    Require(table.Rows() > 1, FilterError::Internal);
    const size_t row = FindSplitRow(table, *end + 1);
    // A section that ends within the last row ends after the table.
    if (row == table.Rows()) return;
    upperParts.push_back(CutUpperRows(table, row));
  }
}

}  // namespace

std::span<const FE_TABLE> ChunkTables::BuildTables(const HostChunk& chunk) {
  Load(chunk);
  if (m_tablePool.empty()) return {};
  Nest();
  SplitAtSectionBreaks(chunk.SectionBreaks());
  return m_tablePool;
}

void ChunkTables::Load(const HostChunk& chunk) {
  m_tablePool.clear();
  m_cells.clear();
  // Tables keep spans into this vector, so it must not reallocate while they are loaded.
  m_cells.reserve(CountCells(chunk));
  m_cellFormats.clear();
  for (size_t number = 1; number <= chunk.CellFormatCount(); ++number) {
    m_cellFormats.push_back(chunk.CellFormatOf(number));
  }
  for (const TableList list : kTableLists) BuildTableGroup(chunk.Tables(list));
}

void ChunkTables::BuildTableGroup(std::span<const HostTable> group) {
  for (const HostTable& host : group) {
    Require(!host.cells.empty(), FilterError::Internal);
    FE_TABLE& table = m_tablePool.emplace_back();
    table.m_cells = LoadTableCells(host.cells);
    table.m_cols = host.columns;
    table.m_firstPos = host.cells.front().first;
    table.m_lastPos = host.cells.back().last;
    Require(table.m_firstPos != 0 && table.m_firstPos <= table.m_lastPos, FilterError::Internal);
    // Horizontal merges come first: tying a row to the one above compares the right edges that
    // they widen.
    MarkMergedCells(table);
    BuildTableRows(table);
  }
}

std::span<FE_CELL> ChunkTables::LoadTableCells(std::span<const HostCell> cells) {
  for (const HostCell& cell : cells) m_cells.emplace_back(cell, m_cellFormats[cell.format - 1]);
  return std::span(m_cells).last(cells.size());
}

void ChunkTables::Nest() {
  // Tables with the same range keep the order in which they were loaded, and the later one nests
  // in the earlier.
  std::ranges::stable_sort(m_tablePool, BeginsBefore);
  std::vector<FE_TABLE*> around;
  for (FE_TABLE& table : m_tablePool) {
    FE_TABLE* previous = nullptr;  // on the same level
    // The last table popped is the outermost of those that have ended, and so the neighbour on
    // this level: after 10 to 40 with 20 to 40 inside it, a table at 41 continues the first.
    for (; !around.empty() && around.back()->m_lastPos < table.m_firstPos; around.pop_back()) {
      previous = around.back();
    }
    if (previous && previous->m_lastPos + 1 == table.m_firstPos) {
      previous->m_isContinued = table.m_continuesPrevious = true;
    }
    Require(around.empty() || table.m_lastPos <= around.back()->m_lastPos, FilterError::Internal);
    around.push_back(&table);
    table.m_depth = around.size();
    Require(table.m_depth <= limits::kMaxTableDepth, FilterError::Internal);
  }
}

void ChunkTables::SplitAtSectionBreaks(std::span<const HostSectionBreak> breaks) {
  std::vector<Position> sectionEnds;
  for (const HostSectionBreak& entry : breaks) sectionEnds.push_back(entry.last);
  std::ranges::sort(sectionEnds);
  sectionEnds.erase(std::unique(sectionEnds.begin(), sectionEnds.end()), sectionEnds.end());

  std::vector<FE_TABLE> upperParts;
  for (FE_TABLE& table : m_tablePool) {
    // The upper parts are collected aside, as adding them to the pool here would invalidate the
    // loop.
    if (table.m_depth == 1) SplitTable(table, sectionEnds, upperParts);
  }
  if (upperParts.empty()) return;
  m_tablePool.insert(m_tablePool.end(), upperParts.begin(), upperParts.end());
  // A lower part may begin where a nested table does; the depth then puts the outer one first.
  std::ranges::stable_sort(m_tablePool, {}, [](const FE_TABLE& table) {
    return std::pair(table.m_firstPos, table.m_depth);
  });
}

}  // namespace zq
