/*
 * Divides a group of rows into side-by-side blocks, so that columns merged vertically over all the
 * rows stand apart from the others. Edges of the first row that no cell crosses become cuts, and
 * the cuts bound strips. Cells are assigned to strips and counted, and neighbouring strips are
 * then joined into blocks where possible. The result also gives the block of each cell, row by
 * row. There must be at least one row, and the first must have a cell.
 */
#include "import/tables/vmerge_spans.h"

#include <algorithm>
#include <limits>

namespace zq {
namespace {

struct Strip {
  // The extreme start values let the first cell set both sides through min and max.
  int32_t left = std::numeric_limits<int32_t>::max();
  int32_t right = std::numeric_limits<int32_t>::min();
  size_t cells = 0;
  size_t continuations = 0;
  size_t block = 0;
};

// Indices into ascending edges; `end` is one past the last.
struct EdgeRange {
  size_t first = 0;
  size_t end = 0;
};

size_t CountUpTo(std::span<const int32_t> sorted, int32_t x) {
  return static_cast<size_t>(std::upper_bound(sorted.begin(), sorted.end(), x) - sorted.begin());
}

EdgeRange EdgesCrossed(std::span<const int32_t> edges, const TableCell& cell) {
  const size_t first = CountUpTo(edges, cell.x + kEdgeTolerance - 1);
  // An edge is crossed if it lies at least the tolerance inside the cell. With a tolerance of 10,
  // a cell from 0 to 1000 crosses edges from 10 to 990. std::max gives a very narrow cell an empty
  // range instead of a reversed one.
  return {first, std::max(first, CountUpTo(edges, cell.Right() - kEdgeTolerance))};
}

std::vector<int32_t> FindCuts(std::span<const TableRow> rows) {
  std::vector<int32_t> edges;
  for (const TableCell& cell : rows.front().cells) edges.push_back(cell.x);
  edges.push_back(rows.front().cells.back().Right());
  std::sort(edges.begin(), edges.end());

  // How many more cells cross each edge than the one before it.
  std::vector<int64_t> crossingsAdded(edges.size() + 1, 0);
  for (const TableRow& row : rows) {
    for (const TableCell& cell : row.cells) {
      const EdgeRange crossed = EdgesCrossed(edges, cell);
      // Adding at the start and subtracting past the end makes the running sum below the count of
      // crossings. With edges 0, 1000 and 2000, a cell from 0 to 2000 crosses only the middle one:
      // the sums are 0, 1, 0, and the cuts are 0 and 2000.
      ++crossingsAdded[crossed.first];
      --crossingsAdded[crossed.end];
    }
  }

  std::vector<int32_t> cuts;
  int64_t crossings = 0;
  for (size_t index = 0; index < edges.size(); ++index) {
    crossings += crossingsAdded[index];
    if (crossings == 0) cuts.push_back(edges[index]);
  }
  return cuts;
}

// Strip k lies between cut k - 1 and cut k.
size_t StripHolding(std::span<const int32_t> cuts, int32_t x) { return CountUpTo(cuts, x); }

std::vector<Strip> FindStrips(std::span<const TableRow> rows, std::vector<size_t>& stripOfCell) {
  const std::vector<int32_t> cuts = FindCuts(rows);
  std::vector<Strip> strips(cuts.size() + 1);
  for (const TableRow& row : rows) {
    size_t index = 0;
    for (const TableCell& cell : row.cells) {
      // The middle of the cell decides, so slightly shifted edges do no harm. std::max keeps a
      // row's cells from stepping back to an earlier strip.
      index = std::max(index, StripHolding(cuts, cell.x + cell.width / 2));
      stripOfCell.push_back(index);
      Strip& strip = strips[index];
      // The outermost strips have no cut on their outer side and reach as far as their cells do.
      strip.left = index > 0 ? cuts[index - 1] : std::min(strip.left, cell.x);
      strip.right = index < cuts.size() ? cuts[index] : std::max(strip.right, cell.Right());
      ++strip.cells;
      if (cell.request.Has(MergeRequest::VerticalContinue)) ++strip.continuations;
    }
  }
  return strips;
}

}  // namespace

VMergeSpans SplitVMergeSpans(std::span<const TableRow> rows) {
  VMergeSpans spans;
  std::vector<Strip> strips = FindStrips(rows, spans.blockOfCell);
  const auto isMerged = [&](const Strip& strip) {
    // Counts alone decide: over 3 rows, a merged strip has 3 cells, 2 of them continuations.
    return strip.cells == rows.size() && strip.continuations == rows.size() - 1;
  };

  // Strips stay together where they can, so that their rows keep a common height.
  const bool anyMerged = std::any_of(strips.begin(), strips.end(), isMerged);
  const auto standsAlone = [&](const Strip& strip) {
    // If no strip is merged throughout, those with any continuation are set apart instead.
    return anyMerged ? isMerged(strip) : strip.continuations != 0;
  };
  bool lastBlockTakesMore = false;
  for (Strip& strip : strips) {
    // No cell refers to an empty strip, so its block number is never used.
    if (strip.cells == 0) continue;
    const bool alone = standsAlone(strip);
    if (lastBlockTakesMore && !alone) {
      // Strips that are plain, plain, merged, plain give three blocks: the first two together, the
      // merged one, and the last.
      spans.blocks.back().right = strip.right;
    } else {
      spans.blocks.push_back({strip.left, strip.right, isMerged(strip)});
    }
    strip.block = spans.blocks.size() - 1;
    lastBlockTakesMore = !alone;
  }
  // Until here the list held strip numbers; now they become block numbers.
  for (size_t& index : spans.blockOfCell) index = strips[index].block;
  return spans;
}

}  // namespace zq
