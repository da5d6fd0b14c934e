#include "import/tables/nested_rebuild.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "frame/limits.h"
#include "import/tables/vmerge_spans.h"

namespace zq {
namespace {

bool Continues(const TableCell& cell) { return cell.request.Has(MergeRequest::VerticalContinue); }

// A table that was read has the range of its text; one that is made here gets it only later.
bool IsRebuilt(const CTbl& table) { return table.range == kNoText; }

// Withdraws the requests to continue what is not there. False when none is left.
bool LinkToRowAbove(TableRow& row, const TableRow& above) {
  bool linked = false;
  auto upper = above.cells.begin();
  for (TableCell& cell : row.cells) {
    if (!Continues(cell)) continue;
    while (upper != above.cells.end() && upper->x <= cell.x - kEdgeTolerance) ++upper;
    if (upper != above.cells.end() && upper->request.Has(MergeRequest::AnyVertical) &&
        IsSameEdge(upper->x, cell.x) && IsSameEdge(upper->Right(), cell.Right())) {
      linked = true;
      ++upper;
    } else {
      cell.request.Clear(MergeRequest::VerticalContinue);
    }
  }
  return linked;
}

// The rows from the first on that merges tie together, as far as one row of a chunk can hold them.
std::span<TableRow> TakeRun(std::span<TableRow> rows) {
  for (TableCell& cell : rows.front().cells) {
    if (Continues(cell)) cell.request = MergeRequest::VerticalRestart;
  }
  uint64_t length = rows.front().TextLength();
  size_t count = 1;
  for (; count < rows.size() && LinkToRowAbove(rows[count], rows[count - 1]); ++count) {
    length += rows[count].TextLength();
    if (length >= kMaxChunkLength) break;
  }
  return rows.first(count);
}

// A nested table counts from the left of its cell.
void FitIntoBlock(TableCell& cell, const VMergeSpan& block) {
  const int32_t left = IsSameEdge(cell.x, block.left) ? block.left : cell.x;
  const int32_t right = IsSameEdge(cell.Right(), block.right) ? block.right : cell.Right();
  cell.x = left - block.left;
  cell.width = std::max(right - left, 0);
}

void DistributeCells(std::span<TableRow> run, const VMergeSpans& spans, TableRow& rebuilt) {
  auto block = spans.blockOfCell.begin();
  for (TableRow& row : run) {
    const CTbl* previous = nullptr;
    for (TableCell& cell : row.cells) {
      CTbl& table = rebuilt.cells[*block].nested.front();
      if (&table != std::exchange(previous, &table)) {
        table.rows.emplace_back().options = row.options;
      }
      FitIntoBlock(cell, spans.blocks[*block++]);
      table.rows.back().cells.push_back(std::move(cell));
    }
    row = {};
  }
}

}  // namespace

void NestedRebuild::RebuildVMergesAsNestedTables(CTbl& root) {
  struct Pending {
    CTbl* table = nullptr;
    size_t addedLevels = 0;  // between it and the root
    size_t rebuilds = 0;     // that its cells have been through
  };

  std::vector<Pending> pending{{&root, 0, 0}};
  while (!pending.empty()) {
    const Pending parent = pending.back();
    pending.pop_back();
    if (parent.addedLevels < limits::kMaxRebuiltLevels && parent.rebuilds < limits::kMaxRebuilds) {
      RebuildTable(*parent.table);
    }
    ForEachNestedTable(*parent.table, [&](const TableCell&, CTbl& table) {
      pending.push_back(IsRebuilt(table)
                            ? Pending{&table, parent.addedLevels + 1, parent.rebuilds + 1}
                            : Pending{&table, parent.addedLevels, 0});
    });
  }
}

void NestedRebuild::RebuildTable(CTbl& table) {
  std::vector<TableRow> rows;
  for (std::span<TableRow> rest = table.rows; !rest.empty();) {
    const std::span<TableRow> run = TakeRun(rest);
    rest = rest.subspan(run.size());
    if (std::optional<TableRow> rebuilt = RebuildRun(run)) {
      rows.push_back(std::move(*rebuilt));
    } else {
      std::move(run.begin(), run.end(), std::back_inserter(rows));
    }
  }
  table.rows = std::move(rows);
}

std::optional<TableRow> NestedRebuild::RebuildRun(std::span<TableRow> run) {
  if (run.size() == 1) return std::nullopt;
  const VMergeSpans spans = SplitVMergeSpans(run);
  if (spans.blocks.size() == 1 && !spans.blocks.front().merged) return std::nullopt;

  TableRow rebuilt;
  rebuilt.options = run.front().options;
  rebuilt.cells.reserve(spans.blocks.size());
  for (const VMergeSpan& block : spans.blocks) {
    TableCell& holder = rebuilt.cells.emplace_back();
    holder.x = block.left;
    holder.width = std::max(block.right - block.left, 0);
    holder.nested.emplace_back();
    m_formats.Set(holder, CellFormats::DefaultCellFormat(rebuilt));
  }
  DistributeCells(run, spans, rebuilt);
  for (size_t index = 0; index < spans.blocks.size(); ++index) {
    if (spans.blocks[index].merged) KeepOnlyHead(rebuilt.cells[index]);
  }
  return rebuilt;
}

// The head is only as high as its text, so the cell that holds it shows the merged cell's frame.
void NestedRebuild::KeepOnlyHead(TableCell& holder) {
  std::vector<TableRow>& rows = holder.nested.front().rows;
  CellFormat format = m_formats.Of(rows.front().cells.front());
  const CellFormat& last = m_formats.Of(rows.back().cells.front());
  format.borderWidths.bottom = last.borderWidths.bottom;
  format.margins = {};
  format.rowHeight = 0;
  m_formats.Set(holder, format);
  rows.resize(1);
}

}  // namespace zq
