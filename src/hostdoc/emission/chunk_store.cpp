#include "hostdoc/emission/chunk_store.h"

#include <algorithm>

namespace zq {

WrittenChunk ChunkStore::Write(const ChunkDraft& draft) {
  const MeasuredChunk measured = MeasureChunk(draft);
  WrittenChunk chunk;
  const MutableByteSpan room = TakeRoom(measured.size, chunk.bytes);
  chunk.pictures = WriteChunk(measured, room);
  return chunk;
}

// A short story has its chunks on their own, and so has a chunk that would waste much of a block.
// A story that is known to be long takes blocks from its first chunk on.
MutableByteSpan ChunkStore::TakeRoom(size_t size, SharedBuffer& holder) {
  m_total += size;
  const bool isShort = std::max(m_total, m_leastTotal) < kBlockSize / 2;
  if (isShort || size > kBlockSize / 8) return holder.SetSize(size);
  if (size > m_rest.Room()) {
    m_block.Release();
    m_rest = ByteWriter(m_block.SetSize(kBlockSize));
  }
  const MutableByteSpan room = m_rest.Take(size);
  holder = m_block.Slice(room);
  return room;
}

}  // namespace zq
