#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "import/tables/joined_group.h"

namespace zq {

// Vertical merges for hosts that have them: a continuing cell stays, empty and absorbed by the one
// above, and the rows are joined. Where that cannot be, the cells only lose the line between them.
class RowJoiner {
 public:
  explicit RowJoiner(CellFormats& formats) : m_formats(formats), m_group(formats) {}

  // For a tree that is laid out.
  void ResolveVMergeRegions(CTbl& root);

 private:
  // A cell that takes part in a vertical merge, with those that it absorbs horizontally.
  struct MergeRegion {
    CellSpan cells;
    int32_t left = 0;
    int32_t right = 0;
    size_t chainRow = 0;  // where the merge begins
    CellSpan chainCells;
  };

  // Indices of two regions with the same edges, in the row above and in the row in hand.
  struct RegionPair {
    size_t upper = 0;
    size_t lower = 0;
  };

  void ResolveTable(CTbl& table);
  std::span<TableRow> Done() const { return m_rows.first(m_done); }
  void AddRow(TableRow& row);
  void FindRegions(const TableRow& row);
  void PairRegions(TableRow& row);
  void DropPairsThatCannotAlign(TableRow& row);
  bool IsOnlyContinuations(const TableRow& row) const;
  bool JoinGroup(const TableRow& row);
  void Absorb(TableRow& row, RegionPair pair);
  void Separate(TableRow& row, RegionPair pair);
  void ClearSide(TableRow& row, CellSpan cells, CellSide side);
  void CloseGroup();

  CellFormats& m_formats;
  JoinedGroup m_group;

  // Those of the table in hand. The rows that are done move up to the front, and the table is cut
  // after them, so that no row is moved into a new list.
  std::span<TableRow> m_rows;
  size_t m_done = 0;
  size_t m_groupStart = 0;
  uint64_t m_groupLength = 0;  // of its text

  std::vector<MergeRegion> m_upper;
  std::vector<MergeRegion> m_lower;
  std::vector<RegionPair> m_pairs;
  std::vector<MergeLink> m_links;
};

}  // namespace zq
