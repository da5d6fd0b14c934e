#pragma once

#include <optional>
#include <span>

#include "import/tables/cell_formats.h"

namespace zq {

// Vertical merges for hosts that have none: the rows that they tie together become one row, whose
// cells hold nested tables. Rows that cannot be cut into blocks of columns stay, with all their
// text.
class NestedRebuild {
 public:
  explicit NestedRebuild(CellFormats& formats) : m_formats(formats) {}

  // For a tree that is laid out.
  void RebuildVMergesAsNestedTables(CTbl& root);

 private:
  void RebuildTable(CTbl& table);
  std::optional<TableRow> RebuildRun(std::span<TableRow> run);
  void KeepOnlyHead(TableCell& holder);

  CellFormats& m_formats;
};

}  // namespace zq
