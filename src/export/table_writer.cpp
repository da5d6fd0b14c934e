/*
 * Leaves the story without tables: none is opened or reported, so the target for paragraphs stays
 * the element given to the constructor.
 */
#include "export/table_writer.h"

namespace zq {

TableWriter::TableWriter(XmlElementNode story, const ParagraphWriter&) : m_target(story) {}

void TableWriter::BuildTables(const HostChunk&) {}

std::optional<Position> TableWriter::OpenTablesAt(TextRange, Position) { return std::nullopt; }

bool TableWriter::AdvanceTableCell(Position) { return false; }

std::optional<int32_t> TableWriter::CellTextWidth() const { return std::nullopt; }

}  // namespace zq
