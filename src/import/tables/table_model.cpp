/*
 * Empties a cell of its text range and nested tables together, and sums the text of a row's cells.
 */
#include "import/tables/table_model.h"

namespace zq {

void TableCell::DropContent() {
  range = kNoText;
  nested.clear();
}

uint64_t TableRow::TextLength() const {
  uint64_t length = 0;
  for (const TableCell& cell : cells) length += cell.range.Length();
  return length;
}

}  // namespace zq
