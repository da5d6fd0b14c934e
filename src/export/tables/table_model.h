// A host table as the export sees it: with the merges of its cells worked out.
#pragma once

#include <cstdint>
#include <span>

#include "hostdoc/records/chunk_records.h"
#include "hostdoc/records/formats.h"

namespace zq {
namespace fltexp {

struct FE_CELL {
  FE_CELL(const HostCell& host, const CellFormat& cellFormat);

  int32_t Width() const;

  TextRange range;
  const CellFormat* format = nullptr;
  int32_t left = 0;         // twips
  int32_t right = 0;        // of the last cell that it absorbs, if any
  bool isAbsorbed = false;  // by a cell to its left; the first of a row never is
  bool continuesAbove = false;
  bool isContinuedBelow = false;
};

// It has a row and a column at least, and does not own its cells.
struct FE_TABLE {
  size_t Rows() const { return m_cells.size() / m_cols; }
  std::span<FE_CELL> Row(size_t row) const { return m_cells.subspan(row * m_cols, m_cols); }

  std::span<FE_CELL> m_cells;  // row by row
  size_t m_cols = 0;
  Position m_firstPos = 0;
  Position m_lastPos = 0;
  size_t m_depth = 1;  // 1 in the story itself

  // No paragraph separates the two, so a reader shows them as one.
  bool m_continuesPrevious = false;
  bool m_isContinued = false;
};

}  // namespace fltexp

// Keeps those merges that the host asks for and a table can have.
void MarkMergedCells(const fltexp::FE_TABLE& table);

// Then ties each row to the one above. A cell that continues another takes its format; one that
// does not line up with the row above is an internal error.
void BuildTableRows(const fltexp::FE_TABLE& table);

// The first column after `column` whose cell is not absorbed, or else the length of the row.
size_t NextWrittenColumn(std::span<const fltexp::FE_CELL> row, size_t column);

}  // namespace zq
