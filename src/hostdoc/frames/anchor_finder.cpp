/*
 * Finds the paragraph and the innermost cell of an anchor. The constructor sorts the usable cells
 * by their start; FindCell then opens and closes them on a stack as the positions rise, and never
 * goes back.
 */
#include "hostdoc/frames/anchor_finder.h"

#include <algorithm>

namespace zq {

AnchorFinder::AnchorFinder(const HostChunk& chunk) : m_chunk(chunk) {
  std::span<const HostTable> tables = chunk.Tables(TableList::Main);
  // The second list is looked at only if the main one has no tables at all.
  if (tables.empty()) tables = chunk.Tables(TableList::SecondExtra);
  for (const HostTable& table : tables) {
    for (const HostCell& cell : table.cells) {
      if (cell.first != 0 && cell.first <= cell.last) m_cells.push_back(&cell);
    }
  }
  // A table stands before those nested in it.
  std::stable_sort(m_cells.begin(), m_cells.end(),
                   [](const HostCell* a, const HostCell* b) { return a->first < b->first; });
}

AnchorPlace AnchorFinder::Find(Position position) {
  const std::span<const HostParagraph> paragraphs = m_chunk.Paragraphs();
  // The last paragraph is left out of the search, so that a position beyond them all still finds
  // it. The chunk needs at least one paragraph.
  const HostParagraph& paragraph =
      *std::partition_point(paragraphs.begin(), paragraphs.end() - 1,
                            [&](const HostParagraph& each) { return each.last < position; });
  const HostParaFormat format = m_chunk.ParaFormat(paragraph.format);
  return {paragraph.first, format.leftIndent, format.rightIndent, FindCell(paragraph.first)};
}

std::optional<AnchorCell> AnchorFinder::FindCell(Position position) {
  for (; m_nextCell < m_cells.size() && m_cells[m_nextCell]->first <= position; ++m_nextCell) {
    const HostCell* cell = m_cells[m_nextCell];
    CloseCellsBefore(cell->first);
    // Closing the ended cells first leaves the enclosing one on top. A cell at 200 within one at
    // 1000 gets 1200.
    const int64_t outerX = m_openCells.empty() ? 0 : m_openCells.back().x;
    m_openCells.push_back({cell, outerX + cell->x});
  }
  CloseCellsBefore(position);
  if (m_openCells.empty()) return std::nullopt;

  const auto [cell, x] = m_openCells.back();
  return AnchorCell{cell->first, x, cell->width, m_chunk.CellFormatOf(cell->format)};
}

void AnchorFinder::CloseCellsBefore(Position position) {
  while (!m_openCells.empty() && m_openCells.back().cell->last < position) m_openCells.pop_back();
}

}  // namespace zq
