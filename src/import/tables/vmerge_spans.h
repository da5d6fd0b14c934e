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
VMergeSpans SplitVMergeSpans(std::span<const TableRow> rows);

}  // namespace zq
