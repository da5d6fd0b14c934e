// A table with those nested in it, from when its rows are read until they become the host's.
//
// Merging never edits the story. It only drops and regroups cells, whose ranges stay those of the
// text as it was read; TableText makes the story follow, once for the whole tree.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hostdoc/records/chunk_records.h"
#include "hostdoc/records/formats.h"
#include "import/tables/cell_arena.h"
#include "xml/value_lists.h"

namespace zq {

// What w:hMerge and w:vMerge ask for. MergeState tells what came of it.
enum class MergeRequest : uint8_t {
  HorizontalRestart = 0x1,
  HorizontalContinue = 0x2,
  VerticalRestart = 0x4,
  VerticalContinue = 0x8,
  AnyVertical = 0xC,
};

// The range of a cell or a table that has no text of its own.
inline constexpr TextRange kNoText{1, 0};

struct CTbl;

struct TableCell {
  int32_t Right() const { return x + width; }
  bool IsAbsorbedHorizontally() const { return merge.Has(MergeState::AbsorbedHorizontally); }
  void DropContent();

  TextRange range = kNoText;
  uint32_t gridStart = 0;
  uint32_t gridEnd = 0;  // one past its last column
  int32_t x = 0;         // twips from the left of the table's area, once it is laid out
  int32_t width = 0;
  uint32_t format = 0;  // from CellFormats
  Flags<MergeRequest> request;
  Flags<MergeState> merge;
  std::vector<CTbl> nested;  // in the order of the text
};

// The cells of a row, mostly in the arena of their outermost table.
using CellList = std::vector<TableCell, CellAllocator<TableCell>>;

struct TableRow {
  uint64_t TextLength() const;

  CellList cells;  // one at least
  std::optional<Justification> justification;
  int32_t leftOffset = 0;
  Flags<RowOption> options;
  bool joinedAbove = false;  // then it has as many cells as the row above
};

struct CTbl {
  TextRange range = kNoText;
  std::vector<TableRow> rows;  // one at least
  std::vector<int32_t> grid;   // the widths of the columns, none below 0
};

// Calls `visit(cell, table)` for each table that stands directly in a cell of `parent`.
template <class Visit>
void ForEachNestedTable(CTbl& parent, Visit visit) {
  for (TableRow& row : parent.rows) {
    for (TableCell& cell : row.cells) {
      for (CTbl& table : cell.nested) visit(cell, table);
    }
  }
}

}  // namespace zq
