#include "import/tables/row_joiner.h"

#include <utility>

namespace zq {

void RowJoiner::ResolveVMergeRegions(CTbl& root) {
  std::vector<CTbl*> pending{&root};
  while (!pending.empty()) {
    CTbl& table = *pending.back();
    pending.pop_back();
    ResolveTable(table);
    ForEachNestedTable(table, [&](const TableCell&, CTbl& nested) { pending.push_back(&nested); });
  }
}

void RowJoiner::ResolveTable(CTbl& table) {
  m_rows = table.rows;
  m_done = 0;
  m_upper.clear();
  m_groupStart = 0;
  for (TableRow& row : table.rows) AddRow(row);
  CloseGroup();
  table.rows.erase(table.rows.begin() + static_cast<ptrdiff_t>(m_done), table.rows.end());
}

// A row that is not kept stays where it is, to be overwritten or cut off.
void RowJoiner::AddRow(TableRow& row) {
  FindRegions(row);
  PairRegions(row);
  DropPairsThatCannotAlign(row);

  // The host has no row without text.
  if (IsOnlyContinuations(row)) {
    for (const RegionPair pair : m_pairs) Absorb(row, pair);
    return;
  }

  row.joinedAbove = JoinGroup(row);
  if (row.joinedAbove) {
    for (const RegionPair pair : m_pairs) Absorb(row, pair);
  } else {
    for (const RegionPair pair : m_pairs) Separate(row, pair);
    CloseGroup();
    m_group.Begin(row);
  }
  m_groupLength += row.TextLength();
  if (&row != &m_rows[m_done]) m_rows[m_done] = std::move(row);
  ++m_done;
  std::swap(m_upper, m_lower);
}

void RowJoiner::FindRegions(const TableRow& row) {
  m_lower.clear();
  for (CellSpan cells; cells.end < row.cells.size();) {
    cells = {cells.end, cells.end + 1};
    while (cells.end < row.cells.size() && row.cells[cells.end].IsAbsorbedHorizontally()) {
      ++cells.end;
    }
    const TableCell& head = row.cells[cells.first];
    if (head.request.Has(MergeRequest::AnyVertical)) {
      m_lower.push_back({cells, head.x, head.Right(), m_done, cells});
    }
  }
}

void RowJoiner::PairRegions(TableRow& row) {
  m_pairs.clear();
  size_t upper = 0;
  for (size_t lower = 0; lower < m_lower.size(); ++lower) {
    const MergeRegion& region = m_lower[lower];
    if (!row.cells[region.cells.first].request.Has(MergeRequest::VerticalContinue)) continue;

    const std::pair edges(region.left, region.right);
    const auto upperEdges = [&] { return std::pair(m_upper[upper].left, m_upper[upper].right); };
    while (upper < m_upper.size() && upperEdges() < edges) ++upper;
    if (upper < m_upper.size() && upperEdges() == edges) {
      m_pairs.push_back({upper++, lower});
    } else {
      ClearSide(row, region.cells, CellSide::Top);
    }
  }
}

// Fillers need a cell to divide. So beside a merged cell, one row cannot have cells where the other
// has none.
void RowJoiner::DropPairsThatCannotAlign(TableRow& row) {
  MergeLink kept;
  std::erase_if(m_pairs, [&](RegionPair pair) {
    const MergeLink link{m_upper[pair.upper].cells, m_lower[pair.lower].cells};
    const bool sameBefore =
        (link.upper.first == kept.upper.end) == (link.lower.first == kept.lower.end);
    const bool sameAfter =
        (link.upper.end == Done().back().cells.size()) == (link.lower.end == row.cells.size());
    if (sameBefore && sameAfter) {
      kept = link;
      return false;
    }
    Separate(row, pair);
    return true;
  });
}

bool RowJoiner::IsOnlyContinuations(const TableRow& row) const {
  size_t cells = 0;
  for (const RegionPair pair : m_pairs) cells += m_lower[pair.lower].cells.Count();
  return cells == row.cells.size();
}

bool RowJoiner::JoinGroup(const TableRow& row) {
  // A group is never divided between chunks.
  if (m_pairs.empty() || m_groupLength + row.TextLength() >= kMaxChunkLength) return false;
  m_links.clear();
  for (const RegionPair pair : m_pairs) {
    m_links.push_back({m_upper[pair.upper].cells, m_lower[pair.lower].cells});
  }
  return m_group.Join(row, m_links);
}

void RowJoiner::Absorb(TableRow& row, RegionPair pair) {
  const MergeRegion& upper = m_upper[pair.upper];
  MergeRegion& lower = m_lower[pair.lower];
  lower.chainRow = upper.chainRow;
  lower.chainCells = upper.chainCells;

  TableCell& head = m_rows[upper.chainRow].cells[upper.chainCells.first];
  m_formats.CopyFormatSides(head, row.cells[lower.cells.first], {CellSide::Bottom});
  for (size_t index = lower.cells.first; index < lower.cells.end; ++index) {
    row.cells[index].merge.Set(MergeState::AbsorbedVertically);
    row.cells[index].DropContent();
  }
}

void RowJoiner::Separate(TableRow& row, RegionPair pair) {
  const MergeRegion& upper = m_upper[pair.upper];
  ClearSide(row, m_lower[pair.lower].cells, CellSide::Top);
  ClearSide(Done().back(), upper.cells, CellSide::Bottom);
  ClearSide(m_rows[upper.chainRow], upper.chainCells, CellSide::Bottom);
}

void RowJoiner::ClearSide(TableRow& row, CellSpan cells, CellSide side) {
  for (size_t index = cells.first; index < cells.end; ++index) {
    m_formats.ClearFormatSides(row.cells[index], {side});
  }
}

void RowJoiner::CloseGroup() {
  m_group.InsertFillerCells(Done().subspan(m_groupStart));
  m_groupStart = m_done;
  m_groupLength = 0;
}

}  // namespace zq
