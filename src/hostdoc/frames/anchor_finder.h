#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hostdoc/views/host_chunk.h"

namespace zq {

struct AnchorCell {
  Position first = 0;
  int64_t x = 0;  // twips, with the offsets of the cells around it
  int32_t width = 0;
  CellFormat format;
};

// The paragraph that holds an anchor, and the innermost cell around it.
struct AnchorPlace {
  Position paragraphStart = 0;
  int32_t leftIndent = 0;
  int32_t rightIndent = 0;
  std::optional<AnchorCell> cell;
};

// Finds the places of all anchors of a chunk in one sweep over its cells.
class AnchorFinder {
 public:
  explicit AnchorFinder(const HostChunk& chunk);

  // The positions must not decrease from call to call.
  AnchorPlace Find(Position position);

 private:
  struct OpenCell {
    const HostCell* cell = nullptr;
    int64_t x = 0;
  };

  std::optional<AnchorCell> FindCell(Position position);
  void CloseCellsBefore(Position position);

  const HostChunk& m_chunk;
  std::vector<const HostCell*> m_cells;  // by their start, a cell before those nested in it
  size_t m_nextCell = 0;
  std::vector<OpenCell> m_openCells;
};

}  // namespace zq
