#pragma once

#include <span>
#include <vector>

#include "hostdoc/story/story_builder.h"
#include "import/tables/table_model.h"

namespace zq {

// Makes a host table of each row, or of each group of joined rows.
class TableEmitter {
 public:
  explicit TableEmitter(CStoryBuilder& builder) : m_builder(builder) {}

  // The tables nested in a group follow it at once.
  void Emit(const CTbl& root);

 private:
  void EmitTable(const CTbl& table);
  void AddEntry(std::span<const TableRow> group);

  CStoryBuilder& m_builder;
  std::vector<CellEntry> m_cells;
};

}  // namespace zq
