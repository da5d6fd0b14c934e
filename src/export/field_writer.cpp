/*
 * Accepts a story's marks and writes nothing for them, so SuppressesResult keeps its initial
 * false.
 */
#include "export/field_writer.h"

namespace zq {

FieldWriter::FieldWriter(const RunWriter&, const DocumentPath&, uint32_t&) {}

void FieldWriter::CollectFieldRecords(const HostChunk&) {}

void FieldWriter::WriteFieldOrBookmark(XmlElementNode, uint16_t, MarkType) {}

void FieldWriter::WriteFieldEnd(XmlElementNode) {}

}  // namespace zq
