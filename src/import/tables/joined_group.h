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
  // Columns that the rows above `row` lack.
  struct Padding {
    size_t row = 0;
    size_t first = 0;
    size_t count = 0;
  };

  // Which cell of a stretch the fillers divide.
  enum class Divided { First, Last };

  size_t ColumnsOfUpper(CellSpan cells) const;
  void Align(CellSpan upper, CellSpan lower, Divided divided);
  void FillRow(TableRow& row, std::span<const size_t> columns, size_t columnCount);
  void SplitRowCells(TableRow& row, size_t fillers);
  void AlignContinuations(TableRow& row, const TableRow& above);

  CellFormats& m_formats;
  size_t m_rowCount = 0;
  size_t m_cellCount = 0;

  // The column of each cell, row after row, as it was when the row joined. After a row's cells
  // comes the number of columns.
  std::vector<size_t> m_columns;
  size_t m_upperStart = 0;  // where the last row begins in there
  std::vector<Padding> m_paddings;
  size_t m_nextColumn = 0;  // of the row that is joining
};

}  // namespace zq
