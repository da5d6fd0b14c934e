// Cuts rows that vertical merges tie together into blocks of columns.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "import/tables/table_model.h"

namespace zq {

// Edges less than this many twips apart are meant to be one.
inline constexpr int32_t kEdgeTolerance = 6;

inline bool IsSameEdge(int32_t a, int32_t b) { return std::abs(a - b) < kEdgeTolerance; }

struct VMergeSpan {
  int32_t left = 0;
  int32_t right = 0;
  bool merged = false;  // it is one merged cell, from the first row to the last
};

struct VMergeSpans {
  std::vector<VMergeSpan> blocks;   // from left to right; no cell lies in two
  std::vector<size_t> blockOfCell;  // row after row
};

// In `rows`, exactly the cells that are merged with the one above ask to continue a merge.
//
// The blocks are found in two steps.
//
// Cuts: the edges of the first row's cells, its right end among them, that no cell of `rows`
// crosses. A cell crosses the edges that lie inside it, each at least the tolerance away from both
// of its sides; an edge closer to a side is taken for that side.
//
// Strips: the room between two neighbouring cuts, and beyond the outermost ones. A cell lies in the
// strip that holds its middle, or in that of the cell before it when that lies further right. A
// strip that holds one cell of each row, all continuing a merge but the first, is one merged cell:
// it becomes a block of its own, and each run of the other strips that hold cells becomes one
// block. When no strip is one merged cell, each strip that holds a continuation stands alone
// instead, so that merges that only overlap are parted.
VMergeSpans SplitVMergeSpans(std::span<const TableRow> rows);

}  // namespace zq
