#include "import/tables/table_emitter.h"

#include <algorithm>

#include "frame/numbers.h"

namespace zq {

namespace {

struct EntryCount {
  size_t tables = 0;
  size_t cells = 0;
};

// At most as many as there will be.
void CountEntries(const CTbl& table, EntryCount& count) {
  for (const TableRow& row : table.rows) {
    if (!row.joinedAbove) ++count.tables;
    count.cells += row.cells.size();
    for (const TableCell& cell : row.cells) {
      for (const CTbl& nested : cell.nested) CountEntries(nested, count);
    }
  }
}

}  // namespace

void TableEmitter::Emit(const CTbl& root) {
  EntryCount count;
  CountEntries(root, count);
  m_builder.ReserveTableEntries(count.tables, count.cells);
  EmitTable(root);
}

void TableEmitter::EmitTable(const CTbl& table) {
  for (auto row = table.rows.begin(); row != table.rows.end(); ++row) {
    if (!row->joinedAbove) {
      AddEntry({row, std::find_if(row + 1, table.rows.end(),
                                  [](const TableRow& each) { return !each.joinedAbove; })});
    }
    for (const TableCell& cell : row->cells) {
      for (const CTbl& nested : cell.nested) EmitTable(nested);
    }
  }
}

void TableEmitter::AddEntry(std::span<const TableRow> group) {
  m_cells.clear();
  for (const TableRow& row : group) {
    // Each field is stored in its place: an entry put together beside the list and then copied
    // into it would be read before the processor has written it.
    for (const TableCell& cell : row.cells) {
      CellEntry& entry = m_cells.emplace_back();
      entry.range = cell.range;
      entry.x = cell.x;
      entry.width = cell.width;
      entry.format = cell.format;
      entry.merge = cell.merge;
    }
  }
  m_builder.AddTableEntry(Narrow<uint32_t>(group.front().cells.size()), m_cells);
}

}  // namespace zq
