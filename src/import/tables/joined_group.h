#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "import/tables/cell_formats.h"
#include "import/tables/table_model.h"

namespace zq {

// Cells of a row by their indices; `end` is one past the last.
struct CellSpan {
  size_t Count() const { return end - first; }

  size_t first = 0;
  size_t end = 0;
};

// A merged cell as it appears in two consecutive rows.
struct MergeLink {
  CellSpan upper;
  CellSpan lower;
};

// Rows that vertical merges join. The host wants them as a matrix, in which a merged cell has the
// same columns in every row; where a row has too few cells, fillers divide one of them.
//
// A row that joins is lined up with the row above it stretch by stretch: the cells before the first
// merged cell, each merged cell, the cells between two of them, and those after the last. In each
// stretch, the row that has fewer columns divides one of its cells: before the first merged cell,
// the cell next to it; in a merged cell, its last cell; after a merged cell, the cell next to it.
// Columns that the row above gains, each row above that gains as well, in the cell that covers
// them.
//
// Columns are only counted as rows join, and each row is filled up once, at the end.
class JoinedGroup {
 public:
  explicit JoinedGroup(CellFormats& formats) : m_formats(formats) {}

  void Begin(const TableRow& row);

  // Lines `row` up with the row that came last. The links are in the order of their cells; before,
  // between and after them either both rows have cells or neither has. False, with nothing changed,
  // when it would take too many fillers.
  bool Join(const TableRow& row, std::span<const MergeLink> links);

  // `rows` are those that began and joined the group.
  void InsertFillerCells(std::span<TableRow> rows);

 private:
  // Columns that the rows above lack.
  struct Padding {
    size_t first = 0;
    size_t count = 0;
  };

  // A row of the group, in the numbering of the columns that held when it joined.
  struct JoinedRow {
    // Where the cell begins; one past the last cell is the end of the row.
    size_t ColumnOf(size_t cell) const {
      return cell < columns.size() ? columns[cell] : columnCount;
    }

    std::vector<size_t> columns;  // of each cell
    size_t columnCount = 0;
    std::vector<Padding> paddings;  // that its joining gave the rows above, from left to right
  };

  // Which cell of a stretch the fillers divide.
  enum class Divided { First, Last };

  // The rows after the group's keep the room that they had in earlier groups.
  JoinedRow& NextRow();
  const JoinedRow& LastRow() const { return m_rows[m_rowCount - 1]; }
  void Align(CellSpan upper, CellSpan lower, Divided divided, JoinedRow& joining) const;
  void FillRow(TableRow& row, std::span<const size_t> columns, size_t columnCount);
  void SplitRowCells(TableRow& row, size_t fillers);
  void AlignContinuations(TableRow& row, const TableRow& above);

  CellFormats& m_formats;
  std::vector<JoinedRow> m_rows;  // those of the group first
  size_t m_rowCount = 0;
  size_t m_cellCount = 0;
  std::vector<size_t> m_finalColumns;  // kept for its room
};

}  // namespace zq
