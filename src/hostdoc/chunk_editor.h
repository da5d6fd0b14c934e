#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "frame/bytes.h"
#include "frame/shared_buffer.h"
#include "hostdoc/chunk_writer.h"
#include "hostdoc/host_chunk.h"

namespace zq {

// Adds objects to a chunk that the import has emitted. The chunk is taken apart once and written
// once, so an insertion never moves the data of other objects. Whatever would overflow a 16-bit
// position or count fails with Internal.
class ChunkEditor {
 public:
  // Copies all that it needs.
  explicit ChunkEditor(const HostChunk& chunk);

  // Inserts a kObjectChar for the object and gives its position: `position`, or that of the
  // terminating character if that is less. Objects that are anchored after it move along.
  Position InsertChunkParagraph(Position position, const HostInlineHeader& header, ByteVector data,
                                uint16_t nameId);

  // False, and nothing happens, for an object without data.
  bool InsertChunkAnchoredObject(const HostObjectHeader& header, ByteVector data);

  // The id of `text` among the chunk's strings, to which it is added if need be; 0 for no text.
  uint16_t MergeChunkStrings(std::u16string_view text);

  SharedBuffer Write() const { return WriteChunk(m_draft); }

 private:
  void GrowRunAt(Position position);

  ChunkDraft m_draft;
};

}  // namespace zq
