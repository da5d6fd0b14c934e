#include "import/tables/vmerge_spans.h"

#include <algorithm>
#include <limits>

namespace zq {
namespace {

// What lies between two neighbouring cuts, or beyond the outermost.
struct Strip {
  int32_t left = std::numeric_limits<int32_t>::max();
  int32_t right = std::numeric_limits<int32_t>::min();
  size_t cells = 0;
  size_t continuations = 0;
  size_t block = 0;
};

size_t CountUpTo(std::span<const int32_t> sorted, int32_t x) {
  return static_cast<size_t>(std::upper_bound(sorted.begin(), sorted.end(), x) - sorted.begin());
}

// The edges of the first row that run through no cell of another.
std::vector<int32_t> FindCuts(std::span<const TableRow> rows) {
  std::vector<int32_t> edges;
  for (const TableCell& cell : rows.front().cells) edges.push_back(cell.x);
  edges.push_back(rows.front().cells.back().Right());
  std::sort(edges.begin(), edges.end());

  // How many more cells lie across each edge than across the one before.
  std::vector<int64_t> steps(edges.size() + 1, 0);
  for (const TableRow& row : rows) {
    for (const TableCell& cell : row.cells) {
      const size_t first = CountUpTo(edges, cell.x + kEdgeTolerance - 1);
      ++steps[first];
      --steps[std::max(first, CountUpTo(edges, cell.Right() - kEdgeTolerance))];
    }
  }

  std::vector<int32_t> cuts;
  int64_t across = 0;
  for (size_t index = 0; index < edges.size(); ++index) {
    across += steps[index];
    if (across == 0) cuts.push_back(edges[index]);
  }
  return cuts;
}

std::vector<Strip> FindStrips(std::span<const TableRow> rows, std::vector<size_t>& stripOfCell) {
  const std::vector<int32_t> cuts = FindCuts(rows);
  std::vector<Strip> strips(cuts.size() + 1);
  for (const TableRow& row : rows) {
    size_t index = 0;
    for (const TableCell& cell : row.cells) {
      index = std::max(index, CountUpTo(cuts, cell.x + cell.width / 2));
      stripOfCell.push_back(index);
      Strip& strip = strips[index];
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
    return strip.cells == rows.size() && strip.continuations == rows.size() - 1;
  };

  // Strips stay together where they can, so that their rows keep a common height. But merges that
  // only overlap have to be parted, or none of them would ever fill a block.
  const bool anyMerged = std::any_of(strips.begin(), strips.end(), isMerged);
  bool mayExtend = false;
  for (Strip& strip : strips) {
    if (strip.cells == 0) continue;
    const bool standsAlone = anyMerged ? isMerged(strip) : strip.continuations != 0;
    if (mayExtend && !standsAlone) {
      spans.blocks.back().right = strip.right;
    } else {
      spans.blocks.push_back({strip.left, strip.right, isMerged(strip)});
    }
    strip.block = spans.blocks.size() - 1;
    mayExtend = !standsAlone;
  }
  for (size_t& index : spans.blockOfCell) index = strips[index].block;
  return spans;
}

}  // namespace zq
