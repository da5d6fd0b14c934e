#pragma once

#include <span>
#include <vector>

#include "export/tables/table_model.h"
#include "hostdoc/views/host_chunk.h"

namespace zq {

// The tables of one chunk, from all its lists. The host tells how they nest only by their ranges.
class ChunkTables {
 public:
  // In the order in which they begin, a table before those within it; valid until the next call.
  // A table that a section ends in is cut in two. One that is empty, overlaps another or cannot be
  // cut there is an internal error.
  std::span<const fltexp::FE_TABLE> BuildTables(const HostChunk& chunk);

 private:
  void Load(const HostChunk& chunk);
  void BuildTableGroup(std::span<const HostTable> group);
  std::span<fltexp::FE_CELL> LoadTableCells(std::span<const HostCell> cells);
  void Nest();
  void SplitAtSectionBreaks(std::span<const HostSectionBreak> breaks);

  // None of these grows once the next one points into it.
  std::vector<CellFormat> m_cellFormats;
  std::vector<fltexp::FE_CELL> m_cells;
  std::vector<fltexp::FE_TABLE> m_tablePool;
};

}  // namespace zq
